/*
 * Builds JSON by appending straight to one text buffer. The needsComma_ flag is shared by the
 * methods: a value writes a comma if it is set and then sets it, an opening bracket or a key
 * clears it, and a closing bracket sets it. Nesting is not checked, so callers must pair each
 * Begin with its End and write a Key before each value in an object.
 */
#include "save/json_writer.h"

#include "platform/json.h"
#include "platform/utf8.h"

#include <array>
#include <charconv>

// In {"a":1,"b":2} the brace clears the flag, so "a" gets no comma; its colon clears it again for
// 1, and 1 leaves it set, which puts the comma before "b".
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
    // Set even after an empty object, because the object is itself a value that a following
    // sibling must be separated from.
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
    // String writes any comma due and escapes the key; the flag it sets is cleared below so that
    // no comma follows the colon.
    String(key);
    text_.push_back(':');
    needsComma_ = false;
    return *this;
}

JsonWriter& JsonWriter::Int(long long value) {
    BeforeValue();
    char buffer[24];
    // The longest value, the lowest 64-bit integer, takes 20 characters with its sign, so the
    // buffer suffices and the error code needs no check.
    text_.append(buffer, std::to_chars(buffer, buffer + sizeof buffer, value).ptr);
    return *this;
}

JsonWriter& JsonWriter::Bool(bool value) {
    BeforeValue();
    text_ += value ? "true" : "false";
    return *this;
}

namespace {
// What a byte needs in a JSON string: nothing, an escape, or a look at the UTF-8 sequence it starts.
enum class ByteKind : unsigned char { Plain, Escape, Multibyte };
constexpr auto kByteKinds = [] {
    std::array<ByteKind, 256> kinds{};
    for (int c = 0; c < 256; ++c)
        kinds[c] = c >= 0x80 ? ByteKind::Multibyte : (c < 0x20 || c == '"' || c == '\\') ? ByteKind::Escape : ByteKind::Plain;
    return kinds;
}();
}  // namespace

JsonWriter& JsonWriter::String(std::string_view value) {
    BeforeValue();
    // Taken after the comma, so that the bad UTF-8 path can cut off the partial string and keep
    // the separator.
    const std::size_t start = text_.size();
    // Saved texts nest escaped copies of each other, so a tenth more room is usually enough.
    text_.reserve(start + value.size() + value.size() / 8 + 2);
    text_.push_back('"');
    std::size_t plain = 0;  // start of the run of bytes that need no escape
    for (std::size_t i = 0; i < value.size(); ++i) {
        const auto c = static_cast<unsigned char>(value[i]);
        const ByteKind kind = kByteKinds[c];
        if (kind == ByteKind::Plain) continue;
        if (kind == ByteKind::Multibyte) {
            const eng::Utf8::Decoded d = eng::Utf8::DecodeAt(value, i);
            if (!d.valid) {
                // Bad UTF-8 is rare (a stray byte in stored text); the tree writer's replacement rules apply.
                text_.resize(start);
                text_ += eng::DumpJson(eng::Json(std::string(value)));
                return *this;
            }
            // The loop's own increment adds the last step: a three-byte sequence moves i by 2 here
            // and 1 there. Its bytes stay in the plain run and are copied unchanged.
            i += d.length - 1;
            continue;
        }
        // The pending run goes out before the escape, and the next run starts after this byte. For
        // a"b this copies a, the escaped quote follows, and the append after the loop copies b.
        text_.append(value.data() + plain, i - plain);
        plain = i + 1;
        text_.push_back('\\');
        switch (c) {
            case '"': text_.push_back('"'); break;
            case '\\': text_.push_back('\\'); break;
            case '\b': text_.push_back('b'); break;
            case '\f': text_.push_back('f'); break;
            case '\n': text_.push_back('n'); break;
            case '\r': text_.push_back('r'); break;
            case '\t': text_.push_back('t'); break;
            default: {
                static constexpr char kHex[] = "0123456789abcdef";
                text_ += "u00";
                // Two hex digits are enough, as only control bytes below 0x20 get here: 0x1F ends
                // in 1f.
                text_.push_back(kHex[c >> 4]);
                text_.push_back(kHex[c & 0xF]);
            }
        }
    }
    text_.append(value.data() + plain, value.size() - plain);
    text_.push_back('"');
    return *this;
}

JsonWriter& JsonWriter::IntList(std::span<const int> values) {
    BeginArray();
    for (int v : values) Int(v);
    return EndArray();
}
