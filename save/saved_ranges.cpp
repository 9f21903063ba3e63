/*
 * Corrects loaded values in place, so one bad field does not cost the player the whole save. One
 * overload goes through the mode records, holding both scores and cutting a long undo history; the
 * other holds the fill of the score bar. Values already in range pass without a log line.
 */
#include "save/saved_ranges.h"

#include "platform/log.h"
#include "save/local_storage.h"

#include <algorithm>
#include <cstdio>
#include <string>

namespace {
// A score of -5 becomes 0, and one above kCounterMax becomes kCounterMax. `field` and `mode` serve
// only the log line, which is built before the assignment so that it can show both numbers.
void HoldScore(int& score, const char* field, int mode) {
    const int held = std::clamp(score, 0, kCounterMax);
    if (held == score) return;
    eng::Log::Warning("[SavedGame] The saved " + std::string(field) + " of mode " + std::to_string(mode) + " (" +
                      std::to_string(score) + ") is outside 0 to " + std::to_string(kCounterMax) + "; " + std::to_string(held) +
                      " is used instead");
    score = held;
}
}  // namespace

void HoldToRanges(std::vector<DataMode>& modes) {
    for (DataMode& m : modes) {
        const int mode = static_cast<int>(m.dataGameMode);
        HoldScore(m.currentScore, "currentScore", mode);
        HoldScore(m.bestScore, "bestScore", mode);
        // Undo goes back as far as the history reaches: a longer one would undo more steps than a game keeps.
        if (m.dataPlacePieces.size() > DataMode::kMaxHistory) {
            // The history is stored oldest first, so the surplus comes off the front: with six
            // steps and a limit of four, extra is 2 and steps 0 and 1 go.
            const std::size_t extra = m.dataPlacePieces.size() - DataMode::kMaxHistory;
            eng::Log::Warning("[SavedGame] The saved undo history of mode " + std::to_string(mode) + " holds " +
                              std::to_string(m.dataPlacePieces.size()) + " steps, more than " + std::to_string(DataMode::kMaxHistory) +
                              "; the newest " + std::to_string(DataMode::kMaxHistory) + " are kept");
            m.dataPlacePieces.erase(m.dataPlacePieces.begin(), m.dataPlacePieces.begin() + static_cast<std::ptrdiff_t>(extra));
        }
    }
}

void HoldToRanges(GameSetting& setting) {
    constexpr float kMostFill = 2.f;
    const float held = std::clamp(setting.fillTimer, 0.f, kMostFill);
    if (held == setting.fillTimer) return;
    char stored[32];
    std::snprintf(stored, sizeof stored, "%g", static_cast<double>(setting.fillTimer));
    // Past the check above, the held value is one of the two bounds, so its sign is enough to name
    // it: 3.5 is held at 2 and -1 at 0.
    eng::Log::Warning(std::string("[SavedGame] The saved fill of the score bar (fillTimer, ") + stored + ") is outside 0 to 2; " +
                      (held > 0 ? "2" : "0") + " is used instead");
    setting.fillTimer = held;
}
