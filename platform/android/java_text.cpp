#include "platform/android/java_text.h"

#include "platform/utf8.h"

namespace android_host {

std::optional<std::u16string> Utf16FromUtf8(std::string_view text) {
    std::u16string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const eng::Utf8::Decoded d = eng::Utf8::DecodeAt(text, i);
        if (!d.valid) return std::nullopt;
        if (d.codepoint < 0x10000) {
            out.push_back(static_cast<char16_t>(d.codepoint));
        } else {
            const char32_t v = d.codepoint - 0x10000;
            out.push_back(static_cast<char16_t>(0xD800 + (v >> 10)));
            out.push_back(static_cast<char16_t>(0xDC00 + (v & 0x3FF)));
        }
        i += d.length;
    }
    return out;
}

namespace {

bool IsHigh(char16_t u) { return u >= 0xD800 && u <= 0xDBFF; }
bool IsLow(char16_t u) { return u >= 0xDC00 && u <= 0xDFFF; }

// The UTF-8 bytes of one character of the text starting at `i`, and how many units it took.
std::size_t AppendCharacter(std::string& out, std::u16string_view text, std::size_t i) {
    const char16_t u = text[i];
    if (IsHigh(u) && i + 1 < text.size() && IsLow(text[i + 1])) {
        eng::Utf8::Append(out, 0x10000 + ((char32_t(u) - 0xD800) << 10) + (char32_t(text[i + 1]) - 0xDC00));
        return 2;
    }
    if (IsHigh(u) || IsLow(u)) {
        // Written as if it were a character; the result is deliberately not valid UTF-8.
        out.push_back(static_cast<char>(0xE0 | (u >> 12)));
        out.push_back(static_cast<char>(0x80 | ((u >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (u & 0x3F)));
        return 1;
    }
    eng::Utf8::Append(out, u);
    return 1;
}

}  // namespace

std::string Utf8FromUtf16(std::u16string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) i += AppendCharacter(out, text, i);
    return out;
}

std::string BoundedUtf8FromUtf16(std::u16string_view text, std::size_t fullLength, std::size_t maxBytes) {
    std::string out;
    std::size_t i = 0;
    while (i < text.size()) {
        // A pair split by the end of what was read is cut before it, not written as a lone surrogate.
        if (IsHigh(text[i]) && i + 1 == text.size() && text.size() < fullLength) break;
        std::string character;
        const std::size_t units = AppendCharacter(character, text, i);
        if (out.size() + character.size() > maxBytes) break;
        out += character;
        i += units;
    }
    if (i < fullLength) out += "... [cut from " + std::to_string(fullLength) + " UTF-16 units]";
    return out;
}

}  // namespace android_host
