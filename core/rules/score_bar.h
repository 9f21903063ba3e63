#pragma once
// The score bar under the board, counted in whole points: a hundred points fill it, two gift boxes on it
// pay gold, and every full bar is one completion that pays a reward. Points of one step arrive together,
// so the boxes are judged once per step, as the bar shows them.
#include "core/rules/random_source.h"

#include <array>

namespace rules {

struct ScoreBar {
    static constexpr int kBarPoints = 100;
    static constexpr int kFirstBoxFrom = 30, kSecondBoxFrom = 65;
    static constexpr int kFirstBoxGoldMin = 10, kFirstBoxGoldMax = 14;
    static constexpr int kSecondBoxGoldMin = 20, kSecondBoxGoldMax = 24;
    // A step adds at most two bars' worth: a score that jumps further (it saturates near the top of an int)
    // pays two completions, not millions.
    static constexpr int kMostPointsAStep = 2 * kBarPoints;

    int points = 0;       // into the current bar, 0..99 between steps
    int boxesClosed = 2;  // gift boxes not yet opened in this bar: 2, 1 or 0

    // The stored fill (1.0 a full bar) as whole points: a fill summed from hundredths may be stored a hair
    // below its value. Not a number, or below zero, is an empty bar; more than two bars is two.
    static int PointsOfFill(float fill);
    float Fill() const { return static_cast<float>(points) / kBarPoints; }
};

struct BarOutcome {
    int boxGold = 0;     // gold the opened boxes paid
    int boxesOpened = 0;
    std::array<int, 2> opened{-1, -1};  // which boxes opened, in order: 0 the first, 1 the second
    int completions = 0;  // full bars, each paying one reward
};

// Adds one step's points (a negative amount adds nothing). A box opens when the step leaves the bar in its
// stretch (30..64 for the first, 65..99 for the second) and it is the next one closed; a full bar opens the
// boxes again and keeps the overflow. A bar that starts full (a stored fill of a bar or more) completes on a
// step of 0 points.
BarOutcome AddToBar(ScoreBar& bar, int points, RandomSource& random);

}  // namespace rules
