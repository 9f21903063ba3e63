#pragma once
// Writes JSON text straight into a string, in the compact form eng::DumpJson gives the same tree (no white
// space, keys in the order written, strings escaped the same way), without building the tree first. The
// saved game is written after every placement; building and freeing its tree cost ten times the writing.
#include <span>
#include <string>
#include <string_view>

class JsonWriter {
public:
    JsonWriter& BeginObject();
    JsonWriter& EndObject();
    JsonWriter& BeginArray();
    JsonWriter& EndArray();
    JsonWriter& Key(std::string_view key);
    JsonWriter& Int(long long value);
    JsonWriter& Bool(bool value);
    JsonWriter& String(std::string_view value);
    JsonWriter& IntList(std::span<const int> values);

    const std::string& Text() const { return text_; }
    std::string Take() { return std::move(text_); }

private:
    void BeforeValue();
    std::string text_;
    bool needsComma_ = false;
};
