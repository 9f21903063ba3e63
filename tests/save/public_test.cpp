/*
 * Checks three separate things: the shared Public state and its reset in place, the draw that maps
 * a unit value onto the steps of a range, and the list shuffle. The state is one object reached
 * through Instance(), so a value set in one test lasts until Reset() runs, and the launch test
 * relies on finding it unchanged. The statistical tests seed eng::Random first, which makes their
 * counts repeatable, while GetRandomAt is handed its draw and needs no seed.
 */
#include "platform/random.h"
#include "save/my_extensions.h"
#include "save/public.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

namespace {

TEST(Public, StartsWithTheLaunchValues) {
    Public& p = Public::Instance();
    EXPECT_EQ(&p, &Public::Instance());
    EXPECT_EQ(p.Language, "America");
    EXPECT_FALSE(p.isWangzhuan);
    EXPECT_TRUE(p.MoneyInfo.empty());
    EXPECT_TRUE(std::all_of(p.TokenMoneyInfo.begin(), p.TokenMoneyInfo.end(), [](float f) { return f == 0; }));
    EXPECT_EQ(p.TokenMoneyInfo.size(), 600u);
    EXPECT_EQ(p.hasShowScore, 0);
    EXPECT_EQ(p.event_LevelPoi.back(), 300);
    EXPECT_EQ(p.event_GameTime, (std::array<int, 6>{1, 3, 5, 10, 20, 60}));
    EXPECT_TRUE(Public::loadingPolicyAgree);
    // With start position 0, rfind can match at index 0 alone, so this is a prefix test.
    EXPECT_EQ(Public::privateStr.rfind("https://", 0), 0u);
    EXPECT_EQ(Public::teamStr.rfind("https://", 0), 0u);
    EXPECT_NE(Public::privateStr, Public::teamStr);
}

// Tests and the game's own components keep references to the global state across a reset: they must stay
// good and read the fresh values (a state made anew elsewhere would leave them pointing at freed memory).
TEST(Public, AResetRenewsTheStateWhereReferencesToItStillReach) {
    Public& p = Public::Instance();
    LocalStorage& storage = p.localStorage;
    std::vector<MoreCountryMoney>& table = p.MoneyInfo;
    // Every field checked after the reset is first moved off its launch value; otherwise a reset
    // that skipped it would still pass.
    p.Language = "Japan";
    p.isWangzhuan = true;
    p.MoneyInfo.resize(3);
    p.TokenMoneyInfo[7] = 0.5f;
    p.hasShowScore = 1;
    p.physicalAddTime = "2026-12-24 10:00:00";
    // These are statics, not fields of the instance, so renewing the object alone would leave them
    // changed.
    Public::loadingPolicyShow = 2;
    Public::hasShowAgreement = true;

    Public::Reset();
    EXPECT_EQ(&Public::Instance(), &p);
    EXPECT_EQ(&Public::Instance().localStorage, &storage);
    EXPECT_EQ(p.Language, "America");
    EXPECT_FALSE(p.isWangzhuan);
    EXPECT_TRUE(table.empty());
    EXPECT_EQ(p.TokenMoneyInfo[7], 0.f);
    EXPECT_EQ(p.hasShowScore, 0);
    EXPECT_TRUE(p.physicalAddTime.empty());
    EXPECT_EQ(Public::loadingPolicyShow, 0);
    EXPECT_FALSE(Public::hasShowAgreement);
}

TEST(GetRandom, WholeNumbersCoverTheClosedRange) {
    eng::Random::Seed(1);
    std::map<float, int> seen;
    for (int i = 0; i < 5000; ++i) ++seen[Public::GetRandom(10, 14, 0)];
    EXPECT_EQ(seen.size(), 5u);
    EXPECT_EQ(seen.begin()->first, 10.0f);
    EXPECT_EQ(seen.rbegin()->first, 14.0f);
    // 5000 draws over five values give about 1000 each. Rounding a plain 10..14 draw would give
    // each end only half a step, about 625, and fail here.
    for (const auto& [value, count] : seen) EXPECT_NEAR(count, 1000, 150) << value;
}

TEST(GetRandom, DecimalsStepThroughTheRange) {
    eng::Random::Seed(2);
    std::set<int> hundredths;
    for (int i = 0; i < 20000; ++i) {
        const float v = Public::GetRandom(0.3f, 0.64f, 2);
        const double scaled = v * 100.0;
        ASSERT_NEAR(scaled, std::round(scaled), 1e-4) << v;
        // Rounding matters: 0.29f * 100 is just under 29 and a plain cast would file it under 28.
        hundredths.insert(static_cast<int>(std::lround(scaled)));
    }
    // 0.30 to 0.64 in steps of 0.01, both ends included, is 64 - 30 + 1 = 35 values.
    EXPECT_EQ(hundredths.size(), 35u);
    EXPECT_EQ(*hundredths.begin(), 30);
    EXPECT_EQ(*hundredths.rbegin(), 64);
}

TEST(GetRandom, EndsOfTheDraw) {
    struct Case {
        float r, min, max;
        int decimals;
        float expected;
    };
    // For 30..39 there are ten values, so r = 0.9999 scales to 9.999, which is step 9 and gives
    // 39. A reversed range yields its first argument.
    const Case cases[] = {
        {0.0f, 10, 14, 0, 10},
        // Scaling the draw by the count of values makes r = 1 land one past max; it is the top value.
        {1.0f, 10, 14, 0, 14},
        {1.0f, 10, 20, 0, 20},
        {1.0f, 0.3f, 0.64f, 2, 0.64f},
        {0.0f, 0.29f, 0.5f, 2, 0.29f},  // 0.29f is just under 0.29: still its own step
        {0.9999f, 30, 39, 0, 39},
        {0.5f, 14, 10, 0, 14},  // reversed range
        {0.5f, 7, 7, 0, 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "r=" << c.r << " " << c.min << ".." << c.max << "/" << c.decimals);
        EXPECT_FLOAT_EQ(Public::GetRandomAt(c.r, c.min, c.max, c.decimals), c.expected);
    }
}

TEST(Shuffle, EveryOrderAppearsAndASeedRepeatsIt) {
    std::map<std::vector<int>, int> orders;
    eng::Random::Seed(9);
    for (int i = 0; i < 6000; ++i) {
        std::vector<int> list{1, 2, 3};
        MyExtensions::Shuffle(list);
        ++orders[list];
    }
    EXPECT_EQ(orders.size(), 6u);
    for (const auto& [order, count] : orders) EXPECT_NEAR(count, 1000, 150);

    auto shuffled = [](std::uint64_t seed) {
        eng::Random::Seed(seed);
        std::vector<std::string> cells{"a", "b", "c", "d", "e", "f", "g", "h"};
        MyExtensions::Shuffle(cells);
        return cells;
    };
    EXPECT_EQ(shuffled(4), shuffled(4));
    auto sorted = shuffled(4);
    // Sorting back to the input shows that the shuffle only moves elements, losing and repeating
    // none.
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, (std::vector<std::string>{"a", "b", "c", "d", "e", "f", "g", "h"}));

    std::vector<int> empty, one{5};
    MyExtensions::Shuffle(empty);
    MyExtensions::Shuffle(one);
    EXPECT_EQ(one, std::vector<int>{5});
}
}  // namespace
