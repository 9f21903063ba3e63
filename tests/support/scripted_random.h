#pragma once
// A chance the test decides: the integer draws and the float draws come from two queues, in order, so a
// test names exactly which piece is dealt and which gold a box pays. A queue that runs dry answers the
// lowest value, which the test can see in what was paid.
#include "core/rules/random_source.h"

#include <deque>

class ScriptedRandom : public rules::RandomSource {
public:
    std::deque<int> ints;      // returned by Range as they are, clamped into the range asked for
    std::deque<float> values;  // returned by Value
    int rangeCalls = 0, valueCalls = 0;

    int Range(int minInclusive, int maxExclusive) override {
        ++rangeCalls;
        if (maxExclusive <= minInclusive) return minInclusive;
        if (ints.empty()) return minInclusive;
        int v = ints.front();
        ints.pop_front();
        return v < minInclusive ? minInclusive : v >= maxExclusive ? maxExclusive - 1 : v;
    }
    float Value() override {
        ++valueCalls;
        if (values.empty()) return 0.f;
        const float v = values.front();
        values.pop_front();
        return v;
    }
};
