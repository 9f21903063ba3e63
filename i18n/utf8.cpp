/*
 * Converts between UTF-8 bytes and whole code points, putting U+FFFD in place of whatever is not
 * valid. Decoding reads a lead byte, gathers its continuation bytes and then checks the finished
 * value; it also reports whether anything was replaced. Encoding applies the same limits to its
 * input but replaces silently.
 */
#include "i18n/utf8.h"

namespace {
// The length of the sequence a lead byte starts, or 0 when the byte cannot start one.
int SequenceLength(unsigned char lead) {
    if (lead < 0x80) return 1;
    // 0xC0 and 0xC1 are left out because they could only start overlong forms.
    if (lead >= 0xC2 && lead <= 0xDF) return 2;
    if (lead >= 0xE0 && lead <= 0xEF) return 3;
    // Leads above 0xF4 would encode values past U+10FFFF.
    if (lead >= 0xF0 && lead <= 0xF4) return 4;
    return 0;
}

bool IsContinuation(unsigned char b) { return (b & 0xC0) == 0x80; }

// The smallest value each length may encode; anything below is an overlong form.
constexpr char32_t kMinimumForLength[5] = {0, 0, 0x80, 0x800, 0x10000};
}  // namespace

DecodedText DecodeUtf8(std::string_view utf8) {
    DecodedText out;
    // Each code point uses up at least one byte, so this is enough for any input.
    out.codePoints.reserve(utf8.size());
    std::size_t i = 0;
    while (i < utf8.size()) {
        const auto lead = static_cast<unsigned char>(utf8[i]);
        const int length = SequenceLength(lead);
        if (length == 0) {
            out.codePoints.push_back(kReplacementCharacter);
            out.validity = Utf8Validity::HadInvalidBytes;
            ++i;
            continue;
        }
        if (length == 1) {
            out.codePoints.push_back(lead);
            ++i;
            continue;
        }
        // The mask keeps the payload bits of the lead: 0x1F, 0x0F or 0x07 for lengths 2, 3 and 4.
        // For E2 82 AC the lead gives 2, the next byte makes 0x82 and the last makes 0x20AC.
        char32_t value = lead & (0x7F >> length);
        int taken = 1;
        // Stops at the end of the text or at the first byte that is not a continuation, so
        // truncated input is never read past its end.
        while (taken < length && i + taken < utf8.size() && IsContinuation(static_cast<unsigned char>(utf8[i + taken]))) {
            value = (value << 6) | (static_cast<unsigned char>(utf8[i + taken]) & 0x3F);
            ++taken;
        }
        const bool complete = taken == length;
        const bool surrogate = value >= 0xD800 && value <= 0xDFFF;
        if (!complete || value < kMinimumForLength[length] || surrogate || value > 0x10FFFF) {
            // The whole broken sequence becomes one replacement; the byte that interrupted it starts afresh.
            out.codePoints.push_back(kReplacementCharacter);
            out.validity = Utf8Validity::HadInvalidBytes;
        } else {
            out.codePoints.push_back(value);
        }
        // At least the lead is skipped, so the loop always advances. In E2 82 41 two bytes become
        // one replacement and 41 is then read as "A".
        i += static_cast<std::size_t>(taken);
    }
    return out;
}

std::string EncodeUtf8(std::u32string_view codePoints) {
    std::string out;
    out.reserve(codePoints.size() * 3);
    for (char32_t c : codePoints) {
        // Surrogates and values past U+10FFFF have no valid encoding, so this check must come
        // before the length is chosen.
        if (c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) c = kReplacementCharacter;
        if (c < 0x80) {
            out.push_back(static_cast<char>(c));
        } else if (c < 0x800) {
            // U+00E9 becomes C3 A9: the upper bits give 3, the lower six give 0x29.
            out.push_back(static_cast<char>(0xC0 | (c >> 6)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        } else if (c < 0x10000) {
            out.push_back(static_cast<char>(0xE0 | (c >> 12)));
            out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        } else {
            out.push_back(static_cast<char>(0xF0 | (c >> 18)));
            out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        }
    }
    return out;
}
