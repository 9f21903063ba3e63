/*
 * Answers what the local time is from one shared state: a fixed time if set, else game time, else
 * the system clock. The two running sources yield epoch seconds, which FromEpoch breaks into local
 * fields. Parse goes the other way through mktime, so both directions depend on the process's time
 * zone.
 */
#include "platform/clock.h"

#include <charconv>
#include <cstdio>
#include <ctime>
#include <optional>

namespace eng::Clock {
namespace {
struct ClockState {
    Source source = Source::RealTime;
    long long gameStartEpoch = 0;  // real time when the game-time source was chosen
    double gameSeconds = 0;        // unscaled game seconds advanced since
    // While set, wins over either source.
    std::optional<LocalDateTime> fixed;
};

ClockState& State() {
    static ClockState state;
    return state;
}

long long RealEpochSeconds() {
    using namespace std::chrono;
    return duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
}

// Reads exactly `width` digits at `pos`.
bool ReadField(const std::string& text, std::size_t pos, std::size_t width, int& out) {
    const char* first = text.data() + pos;
    const char* last = first + width;
    // from_chars alone would take a minus sign, so "-123" would pass as a four-character year.
    for (const char* c = first; c != last; ++c) {
        if (*c < '0' || *c > '9') return false;
    }
    return std::from_chars(first, last, out).ptr == last;
}
}  // namespace

LocalDateTime FromEpoch(long long epochSeconds) {
    const std::time_t t = static_cast<std::time_t>(epochSeconds);
    std::tm local{};
    localtime_r(&t, &local);
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec,
            epochSeconds};
}

LocalDateTime Now() {
    const ClockState& st = State();
    if (st.fixed) return *st.fixed;
    if (st.source == Source::GameTime) {
        // The cast drops the fraction: a start of 1000 with 59.9 game seconds gives 1059.
        return FromEpoch(st.gameStartEpoch + static_cast<long long>(st.gameSeconds));
    }
    return FromEpoch(RealEpochSeconds());
}

std::string Format(const LocalDateTime& t) {
    char buffer[40];
    std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02d %02d:%02d:%02d", t.year, t.month, t.day, t.hour, t.minute,
                  t.second);
    return buffer;
}

bool Parse(const std::string& text, LocalDateTime& out) {
    // "yyyy-MM-dd HH:mm:ss"
    if (text.size() != 19 || text[4] != '-' || text[7] != '-' || text[10] != ' ' || text[13] != ':' ||
        text[16] != ':') {
        return false;
    }
    LocalDateTime t;
    // The length check above keeps every position read here inside the text.
    if (!ReadField(text, 0, 4, t.year) || !ReadField(text, 5, 2, t.month) || !ReadField(text, 8, 2, t.day) ||
        !ReadField(text, 11, 2, t.hour) || !ReadField(text, 14, 2, t.minute) || !ReadField(text, 17, 2, t.second)) {
        return false;
    }
    std::tm local{};
    local.tm_year = t.year - 1900;
    local.tm_mon = t.month - 1;
    local.tm_mday = t.day;
    local.tm_hour = t.hour;
    local.tm_min = t.minute;
    local.tm_sec = t.second;
    // A negative value lets mktime work out whether daylight saving applies on that date.
    local.tm_isdst = -1;
    // The check below leaves out the hour, since 24 or more rolls the day over and is caught
    // there.
    const std::time_t epoch = std::mktime(&local);
    // mktime quietly rolls 31 April into 1 May; a date that does not come back unchanged does not exist.
    if (epoch == static_cast<std::time_t>(-1) || local.tm_year != t.year - 1900 || local.tm_mon != t.month - 1 ||
        local.tm_mday != t.day || local.tm_min != t.minute || local.tm_sec != t.second) {
        return false;
    }
    t.epochSeconds = epoch;
    // Written only on success, so a failed parse leaves the caller's value alone.
    out = t;
    return true;
}

void UseSource(Source source, std::optional<long long> gameStartEpoch) {
    ClockState& st = State();
    st.source = source;
    st.gameStartEpoch = gameStartEpoch.value_or(RealEpochSeconds());
    // Choosing a source again, even the same one, restarts the count of game seconds.
    st.gameSeconds = 0;
}

void AdvanceGameTime(double seconds) {
    // Zero and negative steps are ignored, so game time never runs backwards.
    if (seconds > 0) State().gameSeconds += seconds;
}

void SetFixed(const LocalDateTime& t) { State().fixed = t; }
void ClearFixed() { State().fixed.reset(); }

}  // namespace eng::Clock
