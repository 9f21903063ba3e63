#pragma once
// UTF-8 to code points and back, for the text work that needs whole characters (the right-to-left shaper).
#include <string>
#include <string_view>

enum class Utf8Validity { Valid, HadInvalidBytes };

struct DecodedText {
    std::u32string codePoints;
    // Invalid sequences (stray continuation bytes, truncated or overlong forms, surrogates, values past
    // U+10FFFF) each became one U+FFFD.
    Utf8Validity validity = Utf8Validity::Valid;
};

inline constexpr char32_t kReplacementCharacter = 0xFFFD;

DecodedText DecodeUtf8(std::string_view utf8);
std::string EncodeUtf8(std::u32string_view codePoints);
