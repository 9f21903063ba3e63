#include "save/json_fields.h"

#include <cfloat>
#include <climits>
#include <cmath>

bool ReadInt(const eng::Json& value, int& out) {
    // A whole number past what an int holds reads as the nearest int: the field's own range check then
    // holds it to what the game keeps, with a log line, instead of one such number costing the whole record.
    if (value.is_number_unsigned()) {
        const auto n = value.get<std::uint64_t>();
        out = n > static_cast<std::uint64_t>(INT_MAX) ? INT_MAX : static_cast<int>(n);
        return true;
    }
    if (value.is_number_integer()) {
        const auto n = value.get<std::int64_t>();
        out = n < INT_MIN ? INT_MIN : n > INT_MAX ? INT_MAX : static_cast<int>(n);
        return true;
    }
    // Another writer may spell a whole number as 3.0.
    if (value.is_number_float()) {
        const double d = value.get<double>();
        if (!std::isfinite(d) || std::floor(d) != d) return false;
        out = d < INT_MIN ? INT_MIN : d > INT_MAX ? INT_MAX : static_cast<int>(d);
        return true;
    }
    return false;
}

FieldReader::FieldReader(const eng::Json& object, std::string path, std::string& error)
    : object_(object), path_(std::move(path)), error_(error) {
    // Failing here clears ok_, so Field never searches a value that is not an object.
    if (!object_.is_object()) Fail(path_.empty() ? "the record" : path_, "an object");
}

// Path "dataGameModes[2]" and key "currentScore" join with a dot; at the root the key stands
// alone.
std::string FieldReader::PathOf(const char* key) const { return path_.empty() ? key : path_ + "." + key; }

bool FieldReader::Fail(const std::string& path, const char* expected) {
    if (ok_) error_ = path + ": expected " + expected;
    ok_ = false;
    return false;
}

const eng::Json* FieldReader::Field(const char* key) {
    if (!ok_) return nullptr;
    auto it = object_.find(key);
    return it == object_.end() ? nullptr : &*it;
}

FieldReader& FieldReader::Int(const char* key, int& out) {
    const eng::Json* value = Field(key);
    if (value && !ReadInt(*value, out)) Fail(PathOf(key), "an int");
    return *this;
}

FieldReader& FieldReader::Float(const char* key, float& out) {
    const eng::Json* value = Field(key);
    if (!value) return *this;
    if (!value->is_number()) {
        Fail(PathOf(key), "a number");
        return *this;
    }
    // A number past what a float holds reads as the nearest float, as an int field does; the field's own
    // range check then holds it.
    const double d = value->get<double>();
    out = d > FLT_MAX ? FLT_MAX : d < -FLT_MAX ? -FLT_MAX : static_cast<float>(d);
    return *this;
}

FieldReader& FieldReader::Bool(const char* key, bool& out) {
    const eng::Json* value = Field(key);
    if (!value) return *this;
    if (!value->is_boolean()) {
        Fail(PathOf(key), "true or false");
    } else {
        out = value->get<bool>();
    }
    return *this;
}

FieldReader& FieldReader::String(const char* key, std::string& out) {
    const eng::Json* value = Field(key);
    if (!value) return *this;
    if (!value->is_string()) {
        Fail(PathOf(key), "a string");
    } else {
        out = value->get<std::string>();
    }
    return *this;
}

FieldReader& FieldReader::IntList(const char* key, std::vector<int>& out) {
    const eng::Json* value = Field(key);
    // ReadIntList has already written the error, perhaps with an element's index; Fail would
    // overwrite it with the field's path, so only ok_ is cleared.
    if (value && !ReadIntList(*value, PathOf(key), out, error_)) ok_ = false;
    return *this;
}

bool FieldReader::ReadIntList(const eng::Json& value, const std::string& path, std::vector<int>& out,
                              std::string& error) {
    if (!value.is_array()) {
        error = path + ": expected a list of ints";
        return false;
    }
    // Filled aside and moved out only when complete, so a bad element leaves out unchanged.
    std::vector<int> list(value.size());
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (!ReadInt(value[i], list[i])) {
            error = path + "[" + std::to_string(i) + "]: expected an int";
            return false;
        }
    }
    out = std::move(list);
    return true;
}
