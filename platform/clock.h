#pragma once
// Local date and time. Replaceable in tests; in a headless run it starts at the real time and advances
// with game time, so a long simulated run sees its hours pass.
#include <chrono>
#include <functional>
#include <optional>
#include <string>

namespace eng {

struct LocalDateTime {
    int year = 1970, month = 1, day = 1;  // month 1..12, day 1..31
    int hour = 0, minute = 0, second = 0;
    // Seconds since the Unix epoch of this local time, for differences.
    long long epochSeconds = 0;
};

namespace Clock {
LocalDateTime Now();
// Formats as "yyyy-MM-dd HH:mm:ss".
std::string Format(const LocalDateTime& t);
// Parses the Format() form; false on anything else.
bool Parse(const std::string& text, LocalDateTime& out);
LocalDateTime FromEpoch(long long epochSeconds);

enum class Source { RealTime, GameTime };
// GameTime: Now() = real time at the switch (or `gameStartEpoch` when given) + unscaled game seconds
// advanced since (see AdvanceGameTime).
void UseSource(Source source, std::optional<long long> gameStartEpoch = std::nullopt);
void AdvanceGameTime(double seconds);
// Tests: a fixed time that only moves when they set it.
void SetFixed(const LocalDateTime& t);
void ClearFixed();
}  // namespace Clock

}  // namespace eng
