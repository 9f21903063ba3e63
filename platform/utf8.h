#pragma once
// UTF-8 to code points and back. Malformed bytes decode to U+FFFD, one per bad byte, so that broken text
// (stored data, typed text) still shows and never stops the game.
#include <string>
#include <string_view>

namespace eng::Utf8 {
std::u32string Decode(std::string_view utf8);
std::string Encode(std::u32string_view codepoints);
void Append(std::string& out, char32_t codepoint);  // invalid code points append U+FFFD
}  // namespace eng::Utf8
