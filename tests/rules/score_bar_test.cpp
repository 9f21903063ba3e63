// The score bar in whole points: its boxes, its completions and the rewards they pay.
#include "tests/rules/rules_fixture.h"

#include <gtest/gtest.h>

namespace {
using namespace rules_test;
using rules::ScoreBar;

TEST(RulesScoreBarTest, ABoxOpensWhereTheStepLeavesTheBarWhenItIsTheNextOneClosed) {
    struct Case {
        const char* name;
        int points, closed, add;
        int pointsAfter, closedAfter, gold, completions;
    };
    // The box gold is drawn as 12 for the first box and 22 for the second.
    const Case cases[] = {
        {"short of the first box", 20, 2, 9, 29, 2, 0, 0},
        {"onto the first box", 20, 2, 10, 30, 1, 12, 0},
        {"past the first box's stretch with it closed opens none", 60, 2, 10, 70, 2, 0, 0},
        {"onto the second box", 60, 1, 5, 65, 0, 22, 0},
        {"the second box before the first was opened stays shut", 40, 2, 40, 80, 2, 0, 0},
        {"a box already open pays nothing", 40, 1, 5, 45, 1, 0, 0},
        {"a full bar keeps its overflow and closes the boxes", 95, 0, 10, 5, 2, 0, 1},
        {"overflow onto the first box opens it on a later step", 95, 0, 40, 35, 2, 0, 1},
        {"a step of no points changes nothing", 50, 1, 0, 50, 1, 0, 0},
        {"a negative step adds nothing", 50, 1, -30, 50, 1, 0, 0},
        // Judged where the step leaves it (50) with the boxes as stored, before the full bar closes them.
        {"a stored bar and a half completes on a step of none", 150, 2, 0, 50, 2, 12, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScriptedRandom random;
        random.ints = {c.closed == 2 ? 12 : 22};
        ScoreBar bar{c.points, c.closed};
        const rules::BarOutcome out = rules::AddToBar(bar, c.add, random);
        EXPECT_EQ(bar.points, c.pointsAfter);
        EXPECT_EQ(bar.boxesClosed, c.closedAfter);
        EXPECT_EQ(out.boxGold, c.gold);
        EXPECT_EQ(out.completions, c.completions);
        EXPECT_EQ(out.boxesOpened, c.gold > 0 ? 1 : 0);
        if (c.gold > 0) {
            EXPECT_EQ(out.opened[0], 2 - c.closed) << "which box opened";
        }
    }
}

TEST(RulesScoreBarTest, TheStoredFillReadsAsWholePointsEvenAHairBelow) {
    struct Case {
        float fill;
        int points;
    };
    const Case cases[] = {{0.f, 0}, {0.35f, 35}, {0.34999996f, 35}, {0.99f, 99}, {1.f, 100}, {1.5f, 150},
                          {7.f, 200}, {-0.2f, 0}, {std::numeric_limits<float>::quiet_NaN(), 0},
                          {std::numeric_limits<float>::infinity(), 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fill);
        EXPECT_EQ(ScoreBar::PointsOfFill(c.fill), c.points);
    }
}

TEST(RulesScoreBarTest, AStepWorthSeveralBarsCompletesEachOfThemUpToTwo) {
    struct Case {
        const char* name;
        int points, add, completions, after;
    };
    const Case cases[] = {
        {"one bar and a little", 99, 2, 1, 1},
        {"exactly two bars", 50, 150, 2, 0},
        {"two bars and more", 99, 101, 2, 0},
        {"a saturated score pays two bars, not thousands", 10, 1'000'000, 2, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScriptedRandom random;
        ScoreBar bar{c.points, 0};
        EXPECT_EQ(rules::AddToBar(bar, c.add, random).completions, c.completions);
        EXPECT_EQ(bar.points, c.after);
    }
}

TEST(RulesScoreBarTest, APlacementThatCompletesTwoBarsPaysBothRewardsEachFromItsOwnRow) {
    Game g;
    g.state.cash = rules::CashLayer::On;
    g.tables.currencyRows = 10;
    g.tables.tokens = {312, 282, 255};
    // A bar and a half left stored by a run that ended before it was paid.
    g.state.bar = {ScoreBar::PointsOfFill(1.5f), 2};
    g.state.wallet = {1000, 0};
    g.state.filled = Drawn({"#########.", "#########.", "#########.", "#########.", "#########."});
    g.state.tray[0] = {kFiveDown, kFiveDown};
    g.random.values = {0.f, 0.5f};  // the two rewards' gold: 30 and 35
    const rules::Events e = g.Play(rules::move::Place{0, Cell(9, 2)});
    ASSERT_EQ(e.refused, rules::Refusal::None);
    EXPECT_EQ(e.Points(), 5 + 50);
    EXPECT_EQ(e.bar.completions, 2);
    ASSERT_EQ(e.rewards.size(), 2u);
    EXPECT_EQ(e.rewards[0].row, 0u);
    EXPECT_EQ(e.rewards[1].row, 1u);
    EXPECT_EQ(e.rewards[0].gold, 30);
    EXPECT_EQ(e.rewards[1].gold, 35);
    EXPECT_EQ(g.state.gold, 30 + 35);
    EXPECT_EQ(g.state.wallet.rewardCount, 2);
    EXPECT_EQ(g.state.wallet.tokens, 1000 + 312 + 282);
    // Each reward carries the wallet as it leaves it, which is what the store keeps after it.
    EXPECT_EQ(e.rewards[0].after, (rules::Wallet{1000 + 312, 1}));
    EXPECT_EQ(e.rewards[1].after, g.state.wallet);
    EXPECT_EQ(g.state.bar.points, 5);
    EXPECT_EQ(g.state.bar.boxesClosed, 2);
}

}  // namespace
