#pragma once
// Reading saved records field by field. A missing key keeps the field's default; a present key of the wrong
// type stops the read with an error naming the field, e.g. "dataGameModes[2].currentScore: expected an int".
#include "platform/json.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

class FieldReader {
public:
    // `object` must outlive the reader. When it is not an object the reader fails at once.
    FieldReader(const eng::Json& object, std::string path, std::string& error);
    bool Ok() const { return ok_; }

    FieldReader& Int(const char* key, int& out);
    FieldReader& Float(const char* key, float& out);
    FieldReader& Bool(const char* key, bool& out);
    FieldReader& String(const char* key, std::string& out);
    FieldReader& IntList(const char* key, std::vector<int>& out);
    template <std::size_t N>
    FieldReader& IntArray(const char* key, std::array<int, N>& out);
    // Each element is read with the overload ReadRecord(const Json&, const std::string& path, T&, std::string&).
    template <typename T>
    FieldReader& Records(const char* key, std::vector<T>& out);

    // The same checks for a value that is not in an object (an element of a list, a whole document).
    static bool ReadIntList(const eng::Json& value, const std::string& path, std::vector<int>& out, std::string& error);
    template <std::size_t N>
    static bool ReadIntArray(const eng::Json& value, const std::string& path, std::array<int, N>& out,
                             std::string& error);
    template <typename T>
    static bool ReadRecords(const eng::Json& value, const std::string& path, std::vector<T>& out, std::string& error);

private:
    const eng::Json* Field(const char* key);
    bool Fail(const std::string& path, const char* expected);
    std::string PathOf(const char* key) const;

    const eng::Json& object_;
    std::string path_;
    std::string& error_;
    bool ok_ = true;
};

// A whole JSON number as an int, the nearest int when it lies beyond their range; false for anything else.
bool ReadInt(const eng::Json& value, int& out);

template <std::size_t N>
bool FieldReader::ReadIntArray(const eng::Json& value, const std::string& path, std::array<int, N>& out,
                               std::string& error) {
    std::vector<int> list;
    if (!ReadIntList(value, path, list, error)) return false;
    if (list.size() != N) {
        error = path + ": expected a list of " + std::to_string(N) + " ints";
        return false;
    }
    std::copy(list.begin(), list.end(), out.begin());
    return true;
}

template <typename T>
bool FieldReader::ReadRecords(const eng::Json& value, const std::string& path, std::vector<T>& out,
                              std::string& error) {
    if (!value.is_array()) {
        error = path + ": expected a list";
        return false;
    }
    std::vector<T> records(value.size());
    for (std::size_t i = 0; i < records.size(); ++i) {
        if (!ReadRecord(value[i], path + "[" + std::to_string(i) + "]", records[i], error)) return false;
    }
    out = std::move(records);
    return true;
}

template <std::size_t N>
FieldReader& FieldReader::IntArray(const char* key, std::array<int, N>& out) {
    const eng::Json* value = Field(key);
    if (value && !ReadIntArray(*value, PathOf(key), out, error_)) ok_ = false;
    return *this;
}

template <typename T>
FieldReader& FieldReader::Records(const char* key, std::vector<T>& out) {
    const eng::Json* value = Field(key);
    if (value && !ReadRecords(*value, PathOf(key), out, error_)) ok_ = false;
    return *this;
}
