// The attribution status: it switches the cash layer and ends the loading screen; without one the polling
// gives up about 15 seconds after start.
#include "host_fixture.h"

namespace {
// The name as the host receives it, with the prefix already added.
constexpr const char* kTimeoutEvent = "coral_loading_timeout";

// Other events go through the same host method, so the argument is compared as well as the method
// name.
int TimeoutEventsSent(const HostRecord& record) {
    int n = 0;
    for (const RecordedCall& c : record.CallsTo("LogEventWithVersionCode"))
        if (c.args == eng::HostArgs{std::string(kTimeoutEvent)}) ++n;
    return n;
}
}  // namespace

// The first two rows start from the opposite value, so the switch is visible. The third shows that
// a status that is neither 0 nor 1 still counts as an answer: it ends the loading and the polling.
TEST_F(HostTest, TheStatusSwitchesTheCashLayerAndEndsTheLoading) {
    struct Case {
        const char* status;
        bool cashLayerBefore;
        bool cashLayerAfter;
        const char* logLine;
    };
    const Case cases[] = {
        {"1", false, true, "safe"},
        {"0", true, false, "no safe"},
        {"pending", false, false, "neither 0 nor 1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.status);
        ResetWorld();
        Launch();
        Public::Instance().isWangzhuan = c.cashLayerBefore;
        Seconds(1);
        eng::LogCapture log;
        // Send only queues the message. The bridge takes it on a later tick, so the frames after
        // it are needed before anything is checked.
        record->Send("OnAppsFlyerReturnStatus", c.status);
        Frames(2);
        EXPECT_EQ(Public::Instance().isWangzhuan, c.cashLayerAfter);
        EXPECT_TRUE(bridge->isGetAFOver);
        EXPECT_TRUE(log.Contains(c.logLine));
        EXPECT_TRUE(log.Contains("判断loading页面还在显示中，Loading End"));
        EXPECT_EQ(loading->closes, 1);
        EXPECT_EQ(balance->shows, 0) << "the loading screen's own closing shows the balance";

        const std::size_t polls = record->CallsTo("getAF").size();
        // Twenty seconds run past the 15-second limit, so a timeout that was still pending would
        // show up here.
        Seconds(20);
        EXPECT_EQ(record->CallsTo("getAF").size(), polls) << "polling stops with the answer";
        EXPECT_EQ(TimeoutEventsSent(*record), 0);
        EXPECT_EQ(loading->closes, 1);
    }
}

// The second status would switch the cash layer off again if it were taken, and could close the
// loading screen twice.
TEST_F(HostTest, OnlyTheFirstStatusOfALaunchCounts) {
    Launch();
    record->Send("OnAppsFlyerReturnStatus", "1");
    Frames(2);
    record->Send("OnAppsFlyerReturnStatus", "0");
    Frames(2);
    EXPECT_TRUE(Public::Instance().isWangzhuan);
    EXPECT_EQ(loading->closes, 1);
}

TEST_F(HostTest, ALateStatusShowsTheBalanceAtOnce) {
    Launch();
    DestroyLoading();
    record->Send("OnAppsFlyerReturnStatus", "1");
    Frames(2);
    EXPECT_EQ(balance->shows, 1);
    // The icon notes the cash layer at the moment it is shown, which proves that the status is
    // applied before Show is called.
    EXPECT_TRUE(balance->cashLayerAtShow);
}

TEST_F(HostTest, WithoutAnAnswerThePollingGivesUpAfterAboutFifteenSeconds) {
    eng::LogCapture log;
    Launch();
    // Polls go out at about 0, 3, 6, 9 and 12 seconds, and the wait after the fifth ends at 15.
    // SecondsUntil returns -1 if nothing closes within 30 seconds, which fails the check too.
    const double closedAfter = SecondsUntil([&] { return loading->closes > 0; }, 30);
    EXPECT_NEAR(closedAfter, 15.0, 0.1);
    EXPECT_EQ(record->CallsTo("getAF").size(), 5u);
    EXPECT_EQ(TimeoutEventsSent(*record), 1);
    EXPECT_TRUE(log.Contains("getAF Loading End And getCountry"));
    Seconds(10);
    EXPECT_EQ(record->CallsTo("getAF").size(), 5u);
    EXPECT_EQ(loading->closes, 1);
}

TEST_F(HostTest, WithTheLoadingGonePollingGoesOnUntilTheAnswer) {
    Launch();
    DestroyLoading();
    // With no loading screen to close, five polls are no limit. Polls at 0, 3 and so on up to 30
    // seconds make 11 within 31 seconds.
    Seconds(31);
    EXPECT_EQ(record->CallsTo("getAF").size(), 11u) << "every 3 seconds";
    EXPECT_EQ(TimeoutEventsSent(*record), 0);
    record->Send("OnAppsFlyerReturnStatus", "0");
    Frames(2);
    Seconds(10);
    EXPECT_EQ(record->CallsTo("getAF").size(), 11u);
    EXPECT_EQ(balance->shows, 1);
}

TEST_F(HostTest, ANullPollAnswerStopsThePolling) {
    // The fixture's usual reply is an empty text, which keeps the polling going. A reply of
    // nothing ends it after the first call, without a timeout event and without closing the
    // loading screen.
    record->replies["getAF"] = eng::HostReply::Nothing();
    Launch();
    Seconds(20);
    EXPECT_EQ(record->CallsTo("getAF").size(), 1u);
    EXPECT_EQ(loading->closes, 0) << "the loading screen ends by its own bar";
    EXPECT_EQ(TimeoutEventsSent(*record), 0);
}

TEST_F(HostTest, AnAnswerDuringTheLastWaitIsNotFollowedByATimeout) {
    Launch();
    Seconds(13.5f);  // after the fifth poll, before the bridge would give up
    ASSERT_EQ(record->CallsTo("getAF").size(), 5u);
    record->Send("OnAppsFlyerReturnStatus", "1");
    Frames(2);
    // Runs to about 18.5 seconds, beyond the point where the last wait would have ended.
    Seconds(5);
    EXPECT_EQ(loading->closes, 1);
    EXPECT_EQ(TimeoutEventsSent(*record), 0);
}

TEST_F(HostTest, ThePollingStandsStillWhileTheHostPausesTheGame) {
    Launch();
    Seconds(1);
    record->Send("gamePause", "0");
    // The pause lasts longer than the whole limit, yet no second poll goes out. About one second
    // had been used before it, so the remaining 14 fit into the 15 run after resuming.
    Seconds(40);
    EXPECT_EQ(record->CallsTo("getAF").size(), 1u);
    EXPECT_EQ(loading->closes, 0);
    record->Send("gamePause", "1");
    Seconds(15);
    EXPECT_EQ(loading->closes, 1);
}

TEST_F(HostTest, TheSimulatorGivesTheCountryAndTheStatusOfItsScenario) {
    Launch(Simulator("country = LANG_IN\nlanguage = hi\nattribution = 1\nattribution_after = 2.5\n"));
    EXPECT_EQ(Public::Instance().Language, "India");
    const double answeredAfter = SecondsUntil([&] { return bridge->isGetAFOver; }, 10);
    EXPECT_NEAR(answeredAfter, 2.5, 0.1);
    EXPECT_TRUE(Public::Instance().isWangzhuan);
    EXPECT_EQ(loading->closes, 1);
}

TEST_F(HostTest, TheSimulatorWithoutAnAnswerLetsThePollingGiveUp) {
    eng::LogCapture log;
    // The simulator replaces the recording host, so calls are counted from its log lines; the
    // record stays empty.
    Launch(Simulator("attribution = none\n"));
    const double closedAfter = SecondsUntil([&] { return loading->closes > 0; }, 30);
    EXPECT_NEAR(closedAfter, 15.0, 0.1);
    EXPECT_EQ(log.Count("[HostSimulator] getAF()"), 5);
    EXPECT_EQ(log.Count("[HostSimulator] LogEventWithVersionCode(\"coral_loading_timeout\")"), 1);
    EXPECT_FALSE(Public::Instance().isWangzhuan);
}
