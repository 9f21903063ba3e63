/*
 * Converts between UTF-8 bytes and code points, and steps through text by character. Every reading
 * function goes through DecodeAt and advances by the length it reports, so they agree on where
 * characters begin, even in broken text. Encoding runs through Append, which swaps unencodable
 * values for U+FFFD. No state is kept between calls.
 */
#include "platform/utf8.h"

namespace eng::Utf8 {

Decoded DecodeAt(std::string_view text, std::size_t offset) {
    auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(offset);
    if (lead < 0x80) return {lead, 1, true};
    std::size_t length;
    char32_t cp;
    char32_t minimum;
    if ((lead & 0xE0) == 0xC0) {
        // The minimum exposes overlong forms: C0 80 has the right bit pattern but decodes to 0,
        // below 0x80, so it is rejected.
        length = 2, cp = lead & 0x1F, minimum = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3, cp = lead & 0x0F, minimum = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4, cp = lead & 0x07, minimum = 0x10000;
    } else {
        return {kReplacement, 1, false};
    }
    if (offset + length > text.size()) return {kReplacement, 1, false};
    for (std::size_t i = 1; i < length; ++i) {
        const unsigned char next = byte(offset + i);
        // Failure consumes only the lead byte, so decoding resumes at the very next one: E2 41
        // gives U+FFFD and then 'A'.
        if ((next & 0xC0) != 0x80) return {kReplacement, 1, false};
        // Each continuation byte adds six low bits: E2 82 AC goes 0x2, 0x82, 0x20AC.
        cp = (cp << 6) | (next & 0x3F);
    }
    // Overlong forms, surrogates and values past the last plane are not characters.
    if (cp < minimum || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return {kReplacement, 1, false};
    return {cp, length, true};
}

std::u32string Decode(std::string_view text) {
    std::u32string out;
    // A code point takes at least one byte, so the byte count is an upper bound.
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        Decoded d = DecodeAt(text, i);
        out.push_back(d.codepoint);
        i += d.length;
    }
    return out;
}

void Append(std::string& out, char32_t cp) {
    // The replacement then takes the three-byte branch below and is written as EF BF BD.
    if (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) cp = kReplacement;
    if (cp < 0x80) {
        out.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else if (cp < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
}

std::string Encode(std::u32string_view text) {
    std::string out;
    // Only a lower bound: the string grows further when a character needs several bytes.
    out.reserve(text.size());
    for (char32_t cp : text) Append(out, cp);
    return out;
}

std::size_t CountCodePoints(std::string_view text) {
    std::size_t count = 0;
    for (std::size_t i = 0; i < text.size(); i += DecodeAt(text, i).length) ++count;
    return count;
}

std::size_t PreviousStart(std::string_view text, std::size_t end) {
    if (end == 0) return 0;
    // A valid sequence is at most four bytes: look for a lead byte whose sequence ends exactly at `end`.
    for (std::size_t back = 1; back <= 4 && back <= end; ++back) {
        std::size_t start = end - back;
        if ((static_cast<unsigned char>(text[start]) & 0xC0) == 0x80) continue;
        Decoded d = DecodeAt(text, start);
        // In a cut-off E2 82, the lead decodes with length 1 and misses `end`, so 82 stands alone,
        // just as in forward decoding.
        if (start + d.length == end) return start;
        break;
    }
    return end - 1;  // a stray byte counts as one character of its own
}

bool IsValid(std::string_view text) {
    for (std::size_t i = 0; i < text.size();) {
        Decoded d = DecodeAt(text, i);
        // Tests the flag, not the code point, because a properly encoded U+FFFD is valid text.
        if (!d.valid) return false;
        i += d.length;
    }
    return true;
}

}  // namespace eng::Utf8
