#include "economy/turntable_rules.h"

#include <array>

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
}  // namespace TurntableRules
