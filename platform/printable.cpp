/*
 * Walks the input once, measuring the UTF-8 sequence at each position, then either copies that
 * sequence whole or escapes a single byte.
 */
#include "platform/printable.h"

namespace eng {
namespace {

// The length of the valid UTF-8 sequence starting at text[i], or 0 when there is none.
std::size_t SequenceLength(std::string_view text, std::size_t i) {
    // Where plain char is signed, bytes from 0x80 up would compare as negative and pass for ASCII.
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char lead = byte(i);
    if (lead < 0x80) return 1;
    std::size_t length = 0;
    unsigned char low = 0x80, high = 0xBF;  // the range of the first continuation byte
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        if (lead == 0xE0) low = 0xA0;   // no overlong forms
        if (lead == 0xED) high = 0x9F;  // no surrogates
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0) low = 0x90;
        if (lead == 0xF4) high = 0x8F;  // nothing past U+10FFFF
    } else {
        return 0;
    }
    // Must come before the reads below; a sequence cut off by the end of the text is invalid.
    if (i + length > text.size()) return 0;
    if (byte(i + 1) < low || byte(i + 1) > high) return 0;
    for (std::size_t k = 2; k < length; ++k)
        if (byte(i + k) < 0x80 || byte(i + k) > 0xBF) return 0;
    return length;
}

}  // namespace

std::string Printable(std::string_view text, std::size_t maxBytes) {
    static const char kHex[] = "0123456789ABCDEF";
    std::string out;
    std::size_t i = 0;
    // The limit counts input bytes and is tested between sequences, so a character begun below it
    // stays whole; escapes make the output longer still.
    while (i < text.size() && i < maxBytes) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const std::size_t length = SequenceLength(text, i);
        if (length == 0 || lead < 0x20 || lead == 0x7F) {
            out += "\\x";
            out += kHex[lead >> 4];
            out += kHex[lead & 0xF];
            // Skip one byte only, so the next is judged afresh: bytes E2 41 print as \xE2A.
            ++i;
            continue;
        }
        out.append(text.substr(i, length));
        i += length;
    }
    if (i < text.size()) out += "...";
    return out;
}

}  // namespace eng
