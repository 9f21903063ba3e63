#pragma once
// UTF-8 helpers for text that comes from players and translators. Decoding never fails: a byte that does not
// start a valid sequence reads as U+FFFD, so broken text shows a marker instead of crashing or vanishing.
#include <cstddef>
#include <string>
#include <string_view>

namespace eng::Utf8 {

constexpr char32_t kReplacement = 0xFFFD;

struct Decoded {
    char32_t codepoint;
    std::size_t length;  // bytes taken from the input (at least 1)
    bool valid;
};
// The code point starting at `offset` (which must be inside the text).
Decoded DecodeAt(std::string_view text, std::size_t offset);
std::u32string Decode(std::string_view text);
void Append(std::string& out, char32_t codepoint);
std::string Encode(std::u32string_view text);
// Code points in the text (an invalid byte counts as one).
std::size_t CountCodePoints(std::string_view text);
// Where the code point that ends at `end` starts (end > 0): steps back over continuation bytes.
std::size_t PreviousStart(std::string_view text, std::size_t end);
bool IsValid(std::string_view text);

}  // namespace eng::Utf8
