#include "economy/turntable_rules.h"

#include "economy/forward_clock.h"

#include <array>
#include <cstdio>
#include <optional>
#include <tuple>

namespace TurntableRules {
namespace {
constexpr int kSectorDegrees = 360 / kSectors;
constexpr int kNudgeDegrees = 10;
// Clockwise from the top: the top sector is centred on the pointer's start.
constexpr std::array<int, kSectors> kSteps{70, 50, 40, 80, 60, 30};
}  // namespace

int NudgedAngle(int drawn) {
    // Borders lie half a sector either side of each sector's centre.
    const int fromBorder = (drawn + kSectorDegrees / 2) % kSectorDegrees;
    const bool nearBorder = fromBorder <= 1 || fromBorder >= kSectorDegrees - 1;
    return nearBorder ? drawn + kNudgeDegrees : drawn;
}

Sector SectorAt(int angle) {
    // 0 to 30 and 331 to 360 are the top sector; each next 60 degrees the next one.
    const int highlight = angle <= kSectorDegrees / 2 ? 0 : ((angle - kSectorDegrees / 2 - 1) / kSectorDegrees + 1) % kSectors;
    return {highlight, kSteps[static_cast<std::size_t>(highlight)]};
}

std::string DayStamp(const eng::LocalDateTime& day) {
    return std::to_string(day.year) + "-" + std::to_string(day.month) + "-" + std::to_string(day.day);
}

namespace {
// The start of the day a stamp names, when it names one.
std::optional<eng::LocalDateTime> StampedDay(const std::string& stamp) {
    int year = 0, month = 0, day = 0;
    char tail = 0;
    if (std::sscanf(stamp.c_str(), "%5d-%2d-%2d%c", &year, &month, &day, &tail) != 3 || DayStamp({year, month, day}) != stamp)
        return std::nullopt;
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d 00:00:00", year, month, day);
    eng::LocalDateTime start;
    if (!eng::Clock::Parse(text, start)) return std::nullopt;
    return start;
}
}  // namespace

bool ChancesDue(const std::string& stored, const eng::LocalDateTime& today) {
    if (stored == DayStamp(today)) return false;
    const std::optional<eng::LocalDateTime> stamped = StampedDay(stored);
    if (!stamped) return true;
    const bool laterDay = std::tie(stamped->year, stamped->month, stamped->day) > std::tie(today.year, today.month, today.day);
    return !laterDay || stamped->epochSeconds - today.epochSeconds > ForwardClock::kMostAheadSeconds;
}
}  // namespace TurntableRules
