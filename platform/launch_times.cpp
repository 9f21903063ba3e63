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

void Mark(std::string_view step) {
    if (g_timing == Timing::FromEnvironment) {
        const char* asked = std::getenv("CORAL_LAUNCH_TIMES");
        g_timing = asked && *asked && std::string_view(asked) != "0" ? Timing::Logged : Timing::Off;
    }
    if (g_timing != Timing::Logged) return;
    const Clock::time_point now = Clock::now();
    if (!g_first) g_first = now;
    char ms[32];
    std::snprintf(ms, sizeof ms, "%.1f", std::chrono::duration<double, std::milli>(now - *g_first).count());
    Log::Info("launch: " + std::string(step) + " at " + ms + " ms");
}
}  // namespace eng::LaunchTimes
