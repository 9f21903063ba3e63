#pragma once
// Text from outside the game (host messages, stored values, script lines) made safe for a log line: control
// characters and bytes that are not UTF-8 are written as \xNN, and long text is cut with a note of its length.
#include <cstddef>
#include <string>
#include <string_view>

std::string PrintableForLog(std::string_view text, std::size_t maxBytes = 80);
