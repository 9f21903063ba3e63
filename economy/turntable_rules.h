#pragma once
// The lucky wheel's rules apart from its view: six equal sectors paying 30 to 80 steps, a drawn angle moved
// off the sector borders, and the day stamp on which the daily chances were last given back.
#include "platform/clock.h"
#include "save/local_storage.h"

#include <string>

namespace TurntableRules {
inline constexpr int kDailyChances = kDailyWheelChances;
inline constexpr int kSectors = 6;
// The pointer turns this many whole turns before it stops at the drawn angle.
inline constexpr int kFullTurns = 4;
// The stored day stamp when the wheel has never been used.
inline constexpr const char* kNeverUsed = "0000";

struct Sector {
    int highlight;  // the sector's light, 0 to 5, clockwise from the top
    int steps;      // stamina it pays
};

// A drawn angle (0 to 359) within one degree of a sector border (30, 90, ..., 330) is moved 10 degrees on,
// so the pointer never stops on a border; every sector still comes up 60 times in 360.
int NudgedAngle(int drawn);
// The sector the pointer shows at `angle` degrees clockwise of its start (0 to 360; the top sector spans
// 331 to 30).
Sector SectorAt(int angle);
// Year, month and day joined by "-", without leading zeros: 2024-3-7.
std::string DayStamp(const eng::LocalDateTime& day);
// Whether the chances stamped `stored` are due again on `today`: on another day than the stamp, unless the
// stamp is a later day than today (the clock was set back, and the chances wait for a day they have not
// had). A stamp that is no date, "0000" (never used) or further ahead than a clock is set back
// (ForwardClock::kMostAheadSeconds: damaged) is due.
bool ChancesDue(const std::string& stored, const eng::LocalDateTime& today);
}  // namespace TurntableRules
