/*
 * Turns the query part of a page address into scenario text, one "key = value" line per parameter,
 * in the order given. Each parameter is cut out first and unescaped after, then its key and value
 * are checked and a country key is swapped for its host code. The first bad parameter ends the
 * work with a message and no text; an empty query gives empty text, which is not a failure.
 */
#include "app/host_address.h"

#include "i18n/countries.h"

#include <cctype>

namespace {

int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Undoes the address's escapes: %XX and '+' for a space. False on a broken escape.
bool Unescape(std::string_view text, std::string& out) {
    out.clear();
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '+') {
            out += ' ';
        } else if (c == '%') {
            // A missing digit counts as a bad one, so a text ending in "%4" fails without reading
            // past its end. "%4A" gives 4 * 16 + 10 = 74, the letter J.
            const int high = i + 1 < text.size() ? HexValue(text[i + 1]) : -1;
            const int low = i + 2 < text.size() ? HexValue(text[i + 2]) : -1;
            if (high < 0 || low < 0) return false;
            out += static_cast<char>(high * 16 + low);
            i += 2;
        } else {
            out += c;
        }
    }
    return true;
}

bool IsKeyName(const std::string& key) {
    if (key.empty()) return false;
    for (char c : key)
        if (!(std::islower(static_cast<unsigned char>(c)) || c == '_')) return false;
    return true;
}

}  // namespace

std::optional<std::string> ScenarioFromAddress(std::string_view query, std::string& error) {
    std::string scenario;
    while (!query.empty()) {
        const std::size_t amp = query.find('&');
        const std::string_view part = query.substr(0, amp);
        query = amp == std::string_view::npos ? std::string_view{} : query.substr(amp + 1);
        if (part.empty()) continue;
        const std::size_t eq = part.find('=');
        std::string key, value;
        // Splitting comes before unescaping, so %26 and %3D put & and = inside a value. Only the
        // first = divides; without one the value stays empty.
        if (!Unescape(part.substr(0, eq), key) || (eq != std::string_view::npos && !Unescape(part.substr(eq + 1), value))) {
            error = "the address has a broken %-escape in '" + std::string(part) + "'";
            return std::nullopt;
        }
        if (!IsKeyName(key)) {
            error = "'" + key + "' in the address is not a host scenario setting (lower-case letters and _)";
            return std::nullopt;
        }
        // One parameter is one line: a line break in a value would slip in a setting of its own.
        for (char c : value) {
            // The cast keeps UTF-8 bytes from 0x80 up, negative where char is signed, from
            // counting as control characters.
            if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) {
                error = "the address's " + key + " has a control character";
                return std::nullopt;
            }
        }
        if (key == "country") {
            if (const Country* country = FindCountry(value)) {
                if (country->hostCode.empty()) {
                    error = "the country key " + value + " has no host code of its own; give the host's country and language codes";
                    return std::nullopt;
                }
                // A value FindCountry does not know skips this and goes through unchanged, as a
                // host code may.
                value = std::string(country->hostCode);
            }
        }
        scenario += key + " = " + value + "\n";
    }
    return scenario;
}
