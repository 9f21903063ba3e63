#pragma once
// How long a launch takes to reach each of its steps, for finding where a slow start goes. Off unless the
// environment variable CORAL_LAUNCH_TIMES is set (or a test turns it on): then each step marked logs one
// line, "launch: <step> at <ms> ms", counted from the first step marked. Marked from the main thread only.
// A launcher that timed the program's start itself sets CORAL_LAUNCHED_AT (wall-clock microseconds since
// the epoch, as bash's EPOCHREALTIME without its point): the count then starts there, so the loading of
// the program and its libraries is counted too.
#include <string_view>

namespace eng::LaunchTimes {
enum class Timing { FromEnvironment, Off, Logged };
// FromEnvironment (the default) reads CORAL_LAUNCH_TIMES at the next mark. Starts the count afresh.
void Use(Timing timing);
void Mark(std::string_view step);
}  // namespace eng::LaunchTimes
