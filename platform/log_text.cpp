/*
 * Copies text one decoded character at a time, escaping what a log line cannot show, until the
 * output reaches its limit.
 */
#include "platform/log_text.h"

#include "platform/utf8.h"

#include <cstdio>

namespace {
void AppendEscaped(std::string& out, unsigned char byte) {
    char buffer[8];
    std::snprintf(buffer, sizeof buffer, "\\x%02X", byte);
    out += buffer;
}
}  // namespace

std::string PrintableForLog(std::string_view text, std::size_t maxBytes) {
    std::string out;
    std::size_t i = 0;
    // The limit is tested before each step, so an escape begun at 79 of 80 bytes still goes in
    // whole, giving 83.
    while (i < text.size() && out.size() < maxBytes) {
        const eng::Utf8::Decoded d = eng::Utf8::DecodeAt(text, i);
        if (!d.valid || d.codepoint < 0x20 || d.codepoint == 0x7F) {
            AppendEscaped(out, static_cast<unsigned char>(text[i]));
            // Moves one byte only, so decoding picks up again at the next valid character.
            i += 1;
        } else {
            out.append(text.substr(i, d.length));
            i += d.length;
        }
    }
    if (i < text.size()) out += "... (" + std::to_string(text.size()) + " bytes)";
    return out;
}
