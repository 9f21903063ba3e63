#pragma once
// What every fuzz target shares: the log kept quiet (readers log every refusal), and a check that stops the
// run with a message libFuzzer shows next to the input that broke it.
#include "platform/log.h"

#include <cstdio>
#include <cstdlib>
#include <string_view>

inline std::string_view FuzzText(const unsigned char* data, std::size_t size) {
    static const bool quiet = (eng::Log::SetConsoleEnabled(false), true);
    (void)quiet;
    return {reinterpret_cast<const char*>(data), size};
}

#define FUZZ_REQUIRE(condition)                                                       \
    do {                                                                              \
        if (!(condition)) {                                                           \
            std::fprintf(stderr, "%s:%d: broken: %s\n", __FILE__, __LINE__, #condition); \
            std::abort();                                                             \
        }                                                                             \
    } while (false)
