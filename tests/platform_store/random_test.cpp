/*
 * Checks eng::Random for repeatable sequences, range ends and even spread. The generator is shared
 * state that Seed resets and each draw advances, so tests that depend on the numbers seed it
 * first, which also makes their statistical checks give the same result on every run.
 */
#include "platform/random.h"

#include <gtest/gtest.h>

#include <climits>
#include <set>
#include <vector>

namespace {
namespace Random = eng::Random;

// Reseeds the shared generator, so whatever was drawn before has no influence on the result.
std::vector<std::uint64_t> Draws(std::uint64_t seed, int n) {
    Random::Seed(seed);
    std::vector<std::uint64_t> out;
    for (int i = 0; i < n; ++i) out.push_back(Random::Next());
    return out;
}

TEST(Random, ASeedReplaysTheSameSequenceOnEveryBuild) {
    // Fixed outputs of xoshiro256** seeded through splitmix64: a change here breaks every recorded replay.
    EXPECT_EQ(Draws(42, 3), (std::vector<std::uint64_t>{0x15780b2e0c2ec716ull, 0x6104d9866d113a7eull,
                                                         0xae17533239e499a1ull}));
    EXPECT_EQ(Draws(0, 3), (std::vector<std::uint64_t>{0x99ec5f36cb75f2b4ull, 0xbf6e1f784956452aull,
                                                        0x1a5f849d4933e6e0ull}));
    EXPECT_NE(Draws(1, 3), Draws(2, 3));

    auto mixed = [] {
        Random::Seed(7);
        std::vector<double> out;
        // C++ leaves the order of these three calls open, so the sums can be compared between two
        // runs of this lambda but not with fixed numbers.
        for (int i = 0; i < 50; ++i) out.push_back(Random::Range(0, 31) + Random::Range(0.3f, 0.64f) + Random::Value());
        return out;
    };
    EXPECT_EQ(mixed(), mixed());
}

TEST(Random, IntegerRangeExcludesItsEnd) {
    struct Case {
        int min, max;
        std::set<int> expected;  // empty: only checked against the bounds
    };
    // The width of the last case, 2^32 - 1, does not fit in an int, so a range computed in int
    // would overflow.
    const Case cases[] = {
        {0, 1, {0}},
        {-3, 3, {-3, -2, -1, 0, 1, 2}},
        {10, 15, {10, 11, 12, 13, 14}},
        {INT_MIN, INT_MAX, {}},
    };
    Random::Seed(3);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.min << ".." << c.max);
        std::set<int> seen;
        // With at most six values to hit, 2000 draws make it practically certain that each turns
        // up.
        for (int i = 0; i < 2000; ++i) {
            const int v = Random::Range(c.min, c.max);
            ASSERT_GE(v, c.min);
            ASSERT_LT(v, c.max);
            seen.insert(v);
        }
        if (!c.expected.empty()) {
            EXPECT_EQ(seen, c.expected);
        }
    }
}

TEST(Random, EmptyIntegerRangeGivesItsStart) {
    EXPECT_EQ(Random::Range(5, 5), 5);
    // An end below the start counts as empty too.
    EXPECT_EQ(Random::Range(5, 3), 5);
}

TEST(Random, FloatRangesAreClosed) {
    Random::Seed(11);
    // Both start outside 0 to 1, so the first draw replaces them.
    float lowest = 2, highest = -1;
    for (int i = 0; i < 100000; ++i) {
        const float v = Random::Value();
        ASSERT_GE(v, 0.0f);
        ASSERT_LE(v, 1.0f);
        lowest = std::min(lowest, v);
        highest = std::max(highest, v);
        // Float arguments pick the overload that may return its upper end, unlike the integer one.
        const float r = Random::Range(-2.5f, 7.25f);
        ASSERT_GE(r, -2.5f);
        ASSERT_LE(r, 7.25f);
    }
    // About 100 of the 100000 draws should fall this low.
    EXPECT_LT(lowest, 0.001f);
    EXPECT_GT(highest, 0.999f);
    EXPECT_EQ(Random::Range(4.0f, 4.0f), 4.0f);
}

TEST(Random, IntegerDrawsAreEvenlySpread) {
    Random::Seed(5);
    int counts[6] = {};
    const int n = 60000;
    for (int i = 0; i < n; ++i) ++counts[Random::Range(0, 6)];
    // Each count must lie within 1000 of 10000.
    for (int c : counts) EXPECT_NEAR(c, n / 6, n / 60);
}
}  // namespace
