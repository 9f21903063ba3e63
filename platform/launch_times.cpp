#include "platform/launch_times.h"

#include "platform/log.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>

namespace eng::LaunchTimes {
namespace {
using Clock = std::chrono::steady_clock;
Timing g_timing = Timing::FromEnvironment;
std::optional<Clock::time_point> g_first;
}  // namespace

void Use(Timing timing) {
    g_timing = timing;
    g_first.reset();
}

namespace {
// When the launcher says the program was started: that long before now on the steady clock.
std::optional<Clock::time_point> LaunchedAt(Clock::time_point now) {
    const char* at = std::getenv("CORAL_LAUNCHED_AT");
    if (!at || !*at) return std::nullopt;
    char* end = nullptr;
    const long long us = std::strtoll(at, &end, 10);
    const auto since = std::chrono::system_clock::now().time_since_epoch() - std::chrono::microseconds(us);
    // A start that is not a number, lies ahead or more than a minute back is not this launch's.
    if (*end != '\0' || since < std::chrono::seconds(0) || since > std::chrono::minutes(1)) {
        Log::Warning("launch: CORAL_LAUNCHED_AT=" + std::string(at) + " is not this launch's start; counting from the first step");
        return std::nullopt;
    }
    return now - std::chrono::duration_cast<Clock::duration>(since);
}
}  // namespace

void Mark(std::string_view step) {
    if (g_timing == Timing::FromEnvironment) {
        const char* asked = std::getenv("CORAL_LAUNCH_TIMES");
        g_timing = asked && *asked && std::string_view(asked) != "0" ? Timing::Logged : Timing::Off;
    }
    if (g_timing != Timing::Logged) return;
    const Clock::time_point now = Clock::now();
    if (!g_first) g_first = LaunchedAt(now).value_or(now);
    char ms[32];
    std::snprintf(ms, sizeof ms, "%.1f", std::chrono::duration<double, std::milli>(now - *g_first).count());
    Log::Info("launch: " + std::string(step) + " at " + ms + " ms");
}
}  // namespace eng::LaunchTimes
