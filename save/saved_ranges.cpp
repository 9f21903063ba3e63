#include "save/saved_ranges.h"

#include "platform/log.h"
#include "save/local_storage.h"

#include <algorithm>
#include <string>

namespace {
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
    }
}
