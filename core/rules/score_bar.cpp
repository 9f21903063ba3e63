#include "core/rules/score_bar.h"

#include <algorithm>
#include <cmath>

namespace rules {

int ScoreBar::PointsOfFill(float fill) {
    if (!std::isfinite(fill) || fill < 0) return 0;
    return static_cast<int>(std::floor(std::min(fill, 2.f) * kBarPoints + 1e-3f));
}

namespace {
// The box the bar's place opens, if it is the one whose turn it is.
void OpenBox(ScoreBar& bar, BarOutcome& out, RandomSource& random) {
    const int at = bar.points % ScoreBar::kBarPoints;
    if (at >= ScoreBar::kFirstBoxFrom && at < ScoreBar::kSecondBoxFrom && bar.boxesClosed == 2) {
        out.boxGold += random.Range(ScoreBar::kFirstBoxGoldMin, ScoreBar::kFirstBoxGoldMax + 1);
    } else if (at >= ScoreBar::kSecondBoxFrom && bar.boxesClosed == 1) {
        out.boxGold += random.Range(ScoreBar::kSecondBoxGoldMin, ScoreBar::kSecondBoxGoldMax + 1);
    } else {
        return;
    }
    out.opened[static_cast<std::size_t>(out.boxesOpened++)] = 2 - bar.boxesClosed;
    --bar.boxesClosed;
}
}  // namespace

BarOutcome AddToBar(ScoreBar& bar, int points, RandomSource& random) {
    BarOutcome out;
    bar.points += std::clamp(points, 0, ScoreBar::kMostPointsAStep);
    // The box is judged where the step leaves the bar, before the full bar opens them again: points past a
    // full bar open the first box of the next one only on a later step, as the bar has always paid.
    OpenBox(bar, out, random);
    while (bar.points >= ScoreBar::kBarPoints) {
        bar.points -= ScoreBar::kBarPoints;
        bar.boxesClosed = 2;
        ++out.completions;
        if (bar.points >= ScoreBar::kBarPoints) OpenBox(bar, out, random);
    }
    return out;
}

}  // namespace rules
