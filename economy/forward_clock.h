#pragma once
// The time stamina and the lucky wheel's daily chances count by: the local clock, but never earlier than
// the latest time they have seen. A clock set back (by the player, or a trip west) counts nothing until it
// passes that time again, so setting the date back and then forward gives no steps and no chances twice.
// The latest time seen is kept under "latestTimeSeen" in the Clock::Format form, so it holds across launches.
#include "platform/clock.h"

namespace ForwardClock {
inline constexpr const char* kLatestKey = "latestTimeSeen";
// A stored time further ahead of the clock than this is not a clock set back but a damaged value: it would
// hold stamina and the wheel still for longer than anyone sets a clock back, so the clock is taken instead.
inline constexpr long long kMostAheadSeconds = 30LL * 24 * 3600;
// The latest time seen is stored at its first use in a run and again once it has moved on this far: a
// launch after a clock set back may then count at most this much of its time a second time.
inline constexpr long long kStoreEverySeconds = 60;

// The later of the clock and the latest time seen; moves the latest time seen on.
eng::LocalDateTime Now();
// A time the game counted from before (a stored stamp): the latest time seen is at least that. False, and
// nothing changed, when it lies more than kMostAheadSeconds ahead of the clock: the caller says so.
bool Saw(const eng::LocalDateTime& stamp);
}  // namespace ForwardClock
