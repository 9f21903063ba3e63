#pragma once
// Text from outside the game (a stored value, a script line, a host message) made safe to print in one line.
#include <cstddef>
#include <string>
#include <string_view>

namespace eng {

// Valid UTF-8 is kept as it is; control bytes and bytes that are not valid UTF-8 become \xNN, so a line
// never breaks and a terminal never sees a raw byte. Longer texts are cut after `maxBytes` bytes, with "...".
std::string Printable(std::string_view text, std::size_t maxBytes = 200);

}  // namespace eng
