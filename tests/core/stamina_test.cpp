// The stamina panel: spending, the countdown and regeneration on a fixed clock.
#include "economy/physical_script.h"
#include "save/public.h"
#include "platform/clock.h"
#include "platform/frame.h"
#include "platform/log.h"
#include "platform/prefs.h"
#include "platform/scene.h"
#include "platform/ui.h"

#include <gtest/gtest.h>

#include <vector>

// Drives a stamina panel by hand: a test sets the clock, opens the panel on chosen stored values,
// then spends, rewards or calls physicalTimer and reads the count and the clock text. Time moves
// only through SetNow, so results are exact to the second. The stored count and regeneration start
// must be in the preferences before the panel's first frame, which Open runs last. A test that
// opens a second panel clears the scene and resets Public first, so that nothing held in memory
// carries over.
class StaminaTest : public ::testing::Test {
protected:
    static constexpr long long kStart = 1'800'000'000;  // a fixed local time

    void SetUp() override {
        eng::Scene::Current().Clear();
        eng::Prefs::Install(eng::MakeMemoryPrefStore());
        Public::Reset();
        SetNow(kStart);
    }
    void TearDown() override {
        eng::Scene::Current().Clear();
        // The fixed time is global to the process and would otherwise reach the tests that run
        // next.
        eng::Clock::ClearFixed();
    }

    static void SetNow(long long epoch) { eng::Clock::SetFixed(eng::Clock::FromEpoch(epoch)); }
    static std::string At(long long epoch) { return eng::Clock::Format(eng::Clock::FromEpoch(epoch)); }

    // The panel as the HUD builds it, started with the stored count and regeneration start given.
    void Open(int stored, const std::string& addTime) {
        // A negative count or an empty time leaves its key as it is in the store, which on a fresh
        // store means unset.
        if (stored >= 0) eng::Prefs::Get().SetInt("physicalNumber", stored);
        if (!addTime.empty()) eng::Prefs::Get().SetString("physicalAddTime", addTime);
        eng::GameObject* root = eng::CreateObject("Panel");
        panel = root->AddComponent<PhysicalScript>();
        auto text = [&](const char* name) {
            eng::GameObject* g = eng::CreateObject(name, root);
            // Starts the texts off their final height, so that a later y of 0 or kClockTextY
            // proves the panel moved them.
            g->SetLocalPosition({0, 5, 0});
            return g->AddComponent<eng::Text>();
        };
        panel->physicalNumberText = text("Number");
        panel->physicalTitleText = text("Title");
        panel->physicalClockText = text("ClockText");
        panel->physicalBg = eng::CreateObject("Bg", root);
        panel->physicalClock = eng::CreateObject("Clock", root);
        eng::RunFrame(1.f / 60);
    }

    int Count() const { return Public::Instance().localStorage.PhysicalNumber(); }
    std::string Clock() const { return panel->physicalClockText->text(); }
    bool ClockShown() const { return panel->physicalClock->activeSelf() && panel->physicalClockText->gameObject()->activeSelf(); }

    PhysicalScript* panel = nullptr;
};

TEST_F(StaminaTest, ANewInstallHas500StepsAndNoClock) {
    Open(-1, "");
    EXPECT_EQ(Count(), 500);
    EXPECT_EQ(panel->physicalNumberText->text(), "500");
    EXPECT_FALSE(ClockShown());
    EXPECT_FALSE(panel->physicalBg->activeSelf());
    EXPECT_EQ(Clock(), "00:00");
    EXPECT_EQ(panel->physicalNumberText->gameObject()->localPosition().y, 0.f);
}

TEST_F(StaminaTest, SpendingBelowTheLimitStartsTheCountdownOnceAndItRunsDown) {
    Open(200, "");
    panel->reducePhysical();
    EXPECT_EQ(Count(), 199);
    EXPECT_EQ(eng::Prefs::Get().GetInt("physicalNumber"), 199);
    panel->physicalTimer();
    EXPECT_TRUE(ClockShown());
    // The countdown shows one second less than the time left: 09:59 at the start, 09:29 after 30
    // seconds and 00:00 after 599. The step itself arrives at 600.
    EXPECT_EQ(Clock(), "09:59");
    EXPECT_EQ(panel->physicalNumberText->gameObject()->localPosition().y, PhysicalScript::kClockTextY);
    SetNow(kStart + 30);
    panel->reducePhysical();  // a running countdown is not restarted
    panel->physicalTimer();
    EXPECT_EQ(Clock(), "09:29");
    SetNow(kStart + 599);
    panel->physicalTimer();
    EXPECT_EQ(Clock(), "00:00");
    SetNow(kStart + 600);
    panel->physicalTimer();
    EXPECT_EQ(Count(), 199);  // 198 + the regenerated step
    // The next period starts where the last one ended, and the new start is already in the store.
    EXPECT_EQ(eng::Prefs::Get().GetString("physicalAddTime"), At(kStart + 600));
}

// A move stores its step of stamina itself; the panel only shows the stored count, and starts the countdown
// when the count has just gone below the limit with none running.
TEST_F(StaminaTest, AStepAMoveStoredIsShownAndStartsTheCountdownOnceWithoutBeingSpentAgain) {
    Open(200, "");
    Public::Instance().localStorage.SetPhysicalNumber(199);
    panel->ShowStepSpent();
    EXPECT_EQ(Count(), 199);
    EXPECT_EQ(panel->physicalNumberText->text(), "199");
    EXPECT_EQ(eng::Prefs::Get().GetString("physicalAddTime"), At(kStart));
    panel->physicalTimer();
    EXPECT_EQ(Clock(), "09:59");
    SetNow(kStart + 30);
    Public::Instance().localStorage.SetPhysicalNumber(198);
    panel->ShowStepSpent();
    EXPECT_EQ(Count(), 198);
    EXPECT_EQ(panel->physicalNumberText->text(), "198");
    EXPECT_EQ(eng::Prefs::Get().GetString("physicalAddTime"), At(kStart)) << "a running countdown is not restarted";
}

TEST_F(StaminaTest, TimeAwayRegeneratesWholePeriodsUpToTheLimit) {
    struct Case {
        int stored;
        long long awaySeconds;
        int expected;
    };
    for (const Case c : {Case{195, 2 * 3600, 200}, Case{150, 25 * 60, 152}, Case{150, 599, 150}}) {
        SCOPED_TRACE(c.stored);
        eng::Scene::Current().Clear();
        eng::Prefs::Install(eng::MakeMemoryPrefStore());  // each its own install: no later time seen before
        Public::Reset();
        SetNow(kStart + c.awaySeconds);
        Open(c.stored, At(kStart));
        EXPECT_EQ(Count(), c.expected);
        EXPECT_EQ(panel->physicalNumberText->text(), std::to_string(c.expected));
        panel->physicalTimer();
        if (c.expected >= Public::maxPhysicalNumber) {
            EXPECT_FALSE(ClockShown());
        } else if (c.expected != c.stored) {
            EXPECT_EQ(Clock(), "09:59");  // the minutes past the last whole period are dropped
        }
    }
}

TEST_F(StaminaTest, RewardsGoPastTheLimit) {
    Open(190, At(kStart));
    panel->rewardPhysical(80);
    EXPECT_EQ(Count(), 270);
    panel->physicalTimer();
    EXPECT_FALSE(ClockShown());
}

// A start time that cannot be read, or one further ahead than any clock set back (damaged), used to hold
// stamina still for good: spending never restarts a countdown that is on screen. The count now starts over
// from the moment it is found, with a log line.
TEST_F(StaminaTest, AnUnreadableOrFarFutureStartTimeCountsFromNow) {
    struct Case {
        const char* what;
        std::string stored;
        const char* logFragment;
    };
    const Case cases[] = {
        {"never written", "", "is not a date and time"},
        {"not a time", "not a time", "(\"not a time\") is not a date and time"},
        {"31 days ahead", At(kStart + 31 * 86'400), "lies more than 30 days ahead; stamina is counted from now"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        eng::Scene::Current().Clear();
        eng::Prefs::Install(eng::MakeMemoryPrefStore());
        Public::Reset();
        SetNow(kStart);
        eng::LogCapture log;
        if (!c.stored.empty()) eng::Prefs::Get().SetString("physicalAddTime", c.stored);
        Open(150, "");
        EXPECT_EQ(log.Count(c.logFragment), 1);
        EXPECT_EQ(eng::Prefs::Get().GetString("physicalAddTime", ""), At(kStart)) << "restarted from now, and stored";
        SetNow(kStart + 3 * 600 + 30);
        panel->physicalTimer();
        EXPECT_EQ(Count(), 153);
        EXPECT_TRUE(ClockShown());
    }
}

// Stamina counts time that only moves forward: a clock set back counts nothing until it passes the latest
// time seen, within a run and across launches, so a date set back and forward again gives no steps twice.
TEST_F(StaminaTest, AClockSetBackCountsNothingUntilItPassesTheLatestTimeSeen) {
    enum class Do { Tick, Spend, Relaunch };
    struct Step {
        long long at;  // seconds from kStart
        Do what;
        int count;     // the count after the step
    };
    constexpr long long kDay = 86'400;
    struct Case {
        const char* name;
        int stored;
        long long addedAt;  // physicalAddTime, seconds from kStart
        std::vector<Step> steps;
    } cases[] = {
        {"a day back, then forward again", 150, 0,
         {{-kDay + 10, Do::Tick, 150}, {20, Do::Tick, 150}, {599, Do::Tick, 150}, {600, Do::Tick, 151}}},
        {"spent at the limit while the clock is back", 200, -5 * kDay,
         {{0, Do::Tick, 200}, {-kDay, Do::Spend, 199}, {30, Do::Tick, 199}, {600, Do::Tick, 200}}},
        {"back across a relaunch", 150, 0,
         {{300, Do::Tick, 150}, {-kDay, Do::Relaunch, 150}, {310, Do::Tick, 150}, {600, Do::Tick, 151}}},
        {"forward is counted as ever", 150, 0, {{2 * 3600, Do::Tick, 162}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        eng::Scene::Current().Clear();
        eng::Prefs::Install(eng::MakeMemoryPrefStore());
        Public::Reset();
        SetNow(kStart);
        Open(c.stored, At(kStart + c.addedAt));
        for (const Step& step : c.steps) {
            SCOPED_TRACE(step.at);
            SetNow(kStart + step.at);
            if (step.what == Do::Spend) panel->reducePhysical();
            if (step.what == Do::Relaunch) {
                eng::Scene::Current().Clear();
                Public::Reset();
                Open(-1, "");
            }
            panel->physicalTimer();
            EXPECT_EQ(Count(), step.count);
        }
    }
}
