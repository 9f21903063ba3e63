#include "platform/compat.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace eng::portable {

std::to_chars_result ToChars(char* first, char* last, float value) {
    // The fewest significant digits that read back as the same float; 9 always do.
    char text[48];
    int length = 0;
    for (int digits = 1; digits <= 9; ++digits) {
        length = std::snprintf(text, sizeof text, "%.*g", digits, static_cast<double>(value));
        if (std::strtof(text, nullptr) == value || std::isnan(value)) break;
    }
    if (length < 0 || length > last - first) return {last, std::errc::value_too_large};
    std::memcpy(first, text, static_cast<std::size_t>(length));
    return {first + length, std::errc()};
}

namespace {

// How much of [first, last) is a number in std::from_chars's general form: an optional minus, digits with
// an optional point (at least one digit), an optional exponent that has digits; or inf, infinity, nan.
std::size_t NumberLength(const char* first, const char* last) {
    const char* p = first;
    if (p != last && *p == '-') ++p;
    auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
    auto word = [&](const char* w) {
        const std::size_t n = std::strlen(w);
        if (static_cast<std::size_t>(last - p) < n) return false;
        for (std::size_t i = 0; i < n; ++i)
            if ((p[i] | 0x20) != w[i]) return false;
        return true;
    };
    if (word("infinity")) return static_cast<std::size_t>(p + 8 - first);
    if (word("inf") || word("nan")) return static_cast<std::size_t>(p + 3 - first);
    const char* digitsStart = p;
    while (p != last && isDigit(*p)) ++p;
    bool any = p != digitsStart;
    if (p != last && *p == '.') {
        ++p;
        const char* fraction = p;
        while (p != last && isDigit(*p)) ++p;
        any = any || p != fraction;
    }
    if (!any) return 0;
    if (p != last && (*p == 'e' || *p == 'E')) {
        const char* e = p + 1;
        if (e != last && (*e == '+' || *e == '-')) ++e;
        if (e != last && isDigit(*e)) {
            p = e;
            while (p != last && isDigit(*p)) ++p;
        }
    }
    return static_cast<std::size_t>(p - first);
}

template <class T, class Convert>
std::from_chars_result Parse(const char* first, const char* last, T& value, Convert parse) {
    const std::size_t length = NumberLength(first, last);
    if (length == 0) return {first, std::errc::invalid_argument};
    const std::string text(first, length);  // strtod needs the end marked
    errno = 0;
    const T parsed = parse(text.c_str());
    // Out of range leaves the value as it was, as std::from_chars does; a result that underflowed to a
    // denormal or zero is not out of range for it unless it lost everything.
    if (errno == ERANGE && (std::isinf(parsed) || parsed == 0)) return {first + length, std::errc::result_out_of_range};
    value = parsed;
    return {first + length, std::errc()};
}

}  // namespace

std::from_chars_result FromChars(const char* first, const char* last, float& value) {
    return Parse(first, last, value, [](const char* text) { return std::strtof(text, nullptr); });
}

std::from_chars_result FromChars(const char* first, const char* last, double& value) {
    return Parse(first, last, value, [](const char* text) { return std::strtod(text, nullptr); });
}

}  // namespace eng::portable
