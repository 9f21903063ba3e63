#include "save/json_writer.h"

#include "platform/json.h"
#include "platform/utf8.h"

#include <charconv>

void JsonWriter::BeforeValue() {
    if (needsComma_) text_.push_back(',');
    needsComma_ = true;
}

JsonWriter& JsonWriter::BeginObject() {
    BeforeValue();
    text_.push_back('{');
    needsComma_ = false;
    return *this;
}

JsonWriter& JsonWriter::EndObject() {
    text_.push_back('}');
    needsComma_ = true;
    return *this;
}

JsonWriter& JsonWriter::BeginArray() {
    BeforeValue();
    text_.push_back('[');
    needsComma_ = false;
    return *this;
}

JsonWriter& JsonWriter::EndArray() {
    text_.push_back(']');
    needsComma_ = true;
    return *this;
}

JsonWriter& JsonWriter::Key(std::string_view key) {
    String(key);
    text_.push_back(':');
    needsComma_ = false;
    return *this;
}

JsonWriter& JsonWriter::Int(long long value) {
    BeforeValue();
    char buffer[24];
    text_.append(buffer, std::to_chars(buffer, buffer + sizeof buffer, value).ptr);
    return *this;
}

JsonWriter& JsonWriter::Bool(bool value) {
    BeforeValue();
    text_ += value ? "true" : "false";
    return *this;
}

JsonWriter& JsonWriter::String(std::string_view value) {
    BeforeValue();
    const std::size_t start = text_.size();
    text_.push_back('"');
    std::size_t plain = 0;  // start of the run of bytes that need no escape
    for (std::size_t i = 0; i < value.size(); ++i) {
        const auto c = static_cast<unsigned char>(value[i]);
        if (c >= 0x80) {
            const eng::Utf8::Decoded d = eng::Utf8::DecodeAt(value, i);
            if (!d.valid) {
                // Bad UTF-8 is rare (a stray byte in stored text); the tree writer's replacement rules apply.
                text_.resize(start);
                text_ += eng::DumpJson(eng::Json(std::string(value)));
                return *this;
            }
            i += d.length - 1;
            continue;
        }
        if (c >= 0x20 && c != '"' && c != '\\') continue;
        text_.append(value.substr(plain, i - plain));
        plain = i + 1;
        switch (c) {
            case '"': text_ += "\\\""; break;
            case '\\': text_ += "\\\\"; break;
            case '\b': text_ += "\\b"; break;
            case '\f': text_ += "\\f"; break;
            case '\n': text_ += "\\n"; break;
            case '\r': text_ += "\\r"; break;
            case '\t': text_ += "\\t"; break;
            default: {
                static constexpr char kHex[] = "0123456789abcdef";
                text_ += "\\u00";
                text_.push_back(kHex[c >> 4]);
                text_.push_back(kHex[c & 0xF]);
            }
        }
    }
    text_.append(value.substr(plain));
    text_.push_back('"');
    return *this;
}

JsonWriter& JsonWriter::IntList(std::span<const int> values) {
    BeginArray();
    for (int v : values) Int(v);
    return EndArray();
}
