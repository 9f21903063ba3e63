// Rewarded videos: every outcome the host can give, the loading window and its timeout, refused and
// replaced requests, and the desktop's immediate success.
#include "host_fixture.h"

TEST_F(HostTest, EveryVideoOutcomeOfTheSimulatorReachesTheCallback) {
    struct Case {
        const char* videos;
        const char* slowLoading;
        std::vector<std::string> results;
        double resultAfter;  // seconds after the request; ignored without a result
        int hideCalls;
    };
    // The times add up from the script: a success takes 1 second of loading and 3 of video, and a
    // failure comes when loading ends at 1. A slow video that loads in 10 seconds ends at 13; one
    // that needs 20 is still loading when the 15-second timeout reports the fail.
    const Case cases[] = {
        {"success", "20", {"succeed"}, 4.0, 0},
        {"fail", "20", {"fail"}, 1.0, 0},
        {"no_answer", "20", {}, 0, 0},
        {"slow", "20", {"fail"}, 15.0, 1},  // the game gives up on the loading window
        {"slow", "10", {"succeed"}, 13.0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.videos) + " loading " + c.slowLoading);
        ResetWorld();
        eng::LogCapture log;
        Launch(Simulator(std::string("attribution = none\nvideo_loading = 1\nvideo_length = 3\nvideos = ") + c.videos +
                         "\nslow_loading = " + c.slowLoading + "\n"));
        VideoResults video;
        bridge->showRewardedVideo(video.Callback());
        const double after = SecondsUntil([&] { return !video.results.empty(); }, 30);
        if (c.results.empty()) {
            // SecondsUntil gives -1 when the condition has not come true within its limit. That
            // limit of 30 seconds is twice the timeout, so no_answer shows a request that gets no
            // fail from the timeout either.
            EXPECT_EQ(after, -1);
            EXPECT_FALSE(bridge->isShowRewardAD);
        } else {
            EXPECT_NEAR(after, c.resultAfter, 0.1);
        }
        // In the first slow case the game gives up at 15 seconds on a video that would have ended
        // at 20 + 3 = 23. Running on to 40 shows that no late success follows once the host has
        // been told to hide the window.
        Seconds(25);
        EXPECT_EQ(video.results, c.results);
        EXPECT_EQ(log.Count("[HostSimulator] hideLoadingRewardVideoWindow()"), c.hideCalls);
        EXPECT_FALSE(bridge->isShowRewardAD);
        EXPECT_FALSE(wait->isOpen);
        EXPECT_EQ(eng::Time::timeScale(), 1.f);
    }
}

TEST_F(HostTest, TheLoadingWindowShowsTheOverlayAndTheVideoPausesTheGame) {
    Launch(Simulator("attribution = none\nvideo_loading = 1\nvideo_length = 3\n"));
    VideoResults video;
    bridge->showRewardedVideo(video.Callback());
    // The script puts loading at 0 to 1 second and the video at 1 to 4. The checks fall at 0.5,
    // 1.5 and 4.5: during loading, during the video and after its end.
    Seconds(0.5f);
    EXPECT_TRUE(bridge->isShowRewardAD);
    EXPECT_TRUE(wait->isOpen);
    eng::GameObject* root = wait->gameObject()->parent();
    EXPECT_EQ(wait->gameObject()->GetSiblingIndex(), root->childCount() - 1) << "the overlay is brought to the front";

    Seconds(1);
    EXPECT_FALSE(bridge->isShowRewardAD);
    EXPECT_FALSE(wait->isOpen);
    EXPECT_EQ(eng::Time::timeScale(), 0.f) << "the game stands still while the video plays";
    EXPECT_TRUE(eng::Audio::Paused());
    EXPECT_TRUE(video.results.empty());

    Seconds(3);
    EXPECT_EQ(video.results, std::vector<std::string>{"succeed"});
    EXPECT_EQ(eng::Time::timeScale(), 1.f);
    EXPECT_FALSE(eng::Audio::Paused());
}

TEST_F(HostTest, TwoRequestsInARowAreBothMadeAndOnlyTheSecondIsAnswered) {
    Launch();
    VideoResults first, second;
    bridge->showRewardedVideo(first.Callback());
    bridge->showRewardedVideo(second.Callback());
    // Both calls reach the host because the loading window is not up yet. The second callback
    // replaces the first, so the single result goes to it alone.
    EXPECT_EQ(record->CallsTo("showRewardedVideo").size(), 2u);
    record->Send("WatchRewardVideoComplete");
    Frames(2);
    EXPECT_TRUE(first.results.empty());
    EXPECT_EQ(second.results, std::vector<std::string>{"succeed"});
    Seconds(20);
    EXPECT_EQ(second.results, std::vector<std::string>{"succeed"}) << "the superseded timeout does not fire";
}

TEST_F(HostTest, ANewRequestGetsAFullTimeoutOfItsOwn) {
    Launch();
    VideoResults first, second;
    bridge->showRewardedVideo(first.Callback());
    Seconds(10);  // the host never answered the first request
    bridge->showRewardedVideo(second.Callback());
    record->Send("ShowLoadingRewardVideoWindow");
    const double after = SecondsUntil([&] { return !second.results.empty(); }, 30);
    // If the first request's timer were still counting, the fail would come after only 5 more
    // seconds, at 15 from the first request.
    EXPECT_NEAR(after, 15.0, 0.1);
    EXPECT_EQ(second.results, std::vector<std::string>{"fail"});
    EXPECT_TRUE(first.results.empty());
}

TEST_F(HostTest, ARequestWhileTheLoadingWindowIsUpIsDropped) {
    Launch();
    VideoResults first, second;
    bridge->showRewardedVideo(first.Callback());
    record->Send("ShowLoadingRewardVideoWindow");
    // The window message must have run before the second request, or that request would be
    // accepted and replace the first callback, as in the test of two requests in a row.
    Frames(2);
    bridge->showRewardedVideo(second.Callback());
    EXPECT_EQ(record->CallsTo("showRewardedVideo").size(), 1u);
    record->Send("HideLoadingRewardVideoWindow");
    record->Send("WatchRewardVideoComplete");
    Frames(2);
    EXPECT_EQ(first.results, std::vector<std::string>{"succeed"});
    EXPECT_TRUE(second.results.empty());
}

TEST_F(HostTest, TheVideoTimeoutStandsStillWhileThePauseLasts) {
    Launch();
    VideoResults video;
    bridge->showRewardedVideo(video.Callback());
    record->Send("ShowLoadingRewardVideoWindow");
    Seconds(5);
    record->Send("gamePause", "0");
    Seconds(30);
    EXPECT_TRUE(video.results.empty());
    EXPECT_TRUE(record->CallsTo("hideLoadingRewardVideoWindow").empty());
    record->Send("gamePause", "1");
    const double after = SecondsUntil([&] { return !video.results.empty(); }, 20);
    // 5 of the 15 seconds had passed before the pause, and the 30 paused seconds count for
    // nothing, so 10 remain after the resume.
    EXPECT_NEAR(after, 10.0, 0.1);
    EXPECT_EQ(video.results, std::vector<std::string>{"fail"});
    EXPECT_EQ(record->CallsTo("hideLoadingRewardVideoWindow").size(), 1u);
}

TEST_F(HostTest, ALateResultStillPaysButAVideoNeverPaysTwice) {
    Launch();
    VideoResults video;
    bridge->showRewardedVideo(video.Callback());
    record->Send("ShowLoadingRewardVideoWindow");
    Seconds(16);
    // The rest makes sense only if the timeout has already reported a fail, hence ASSERT. That
    // fail does not close the request: a later success still reaches the callback, and only after
    // it are further results dropped.
    ASSERT_EQ(video.results, std::vector<std::string>{"fail"});
    eng::LogCapture log;
    record->Send("WatchRewardVideoComplete");
    Frames(2);
    // The extra parentheses keep the macro from splitting its arguments at the comma inside the
    // braces.
    EXPECT_EQ(video.results, (std::vector<std::string>{"fail", "succeed"}));
    record->Send("WatchRewardVideoComplete");
    record->Send("WatchRewardVideoFail");
    Frames(2);
    EXPECT_EQ(video.results.size(), 2u);
    EXPECT_EQ(log.Count("after the video already succeeded"), 2);
}

TEST_F(HostTest, TheDesktopTransportIsInert) {
    eng::LogCapture log;
    Launch(MakeNoHost());
    EXPECT_TRUE(log.Contains("Windows || Debug"));
    VideoResults video;
    bridge->showRewardedVideo(video.Callback());
    // No frame runs between the request and this check, so the success is reported inside the
    // call, unlike with a host, whose answers wait for a later frame.
    EXPECT_EQ(video.results, std::vector<std::string>{"succeed"});
    bridge->deviceShock();
    bridge->showInterstitialAd();
    Seconds(20);
    EXPECT_FALSE(bridge->HasHost());
    EXPECT_EQ(loading->closes, 0);
}

TEST_F(HostTest, AResultWithoutARequestIsIgnored) {
    Launch();
    eng::LogCapture log;
    record->Send("WatchRewardVideoComplete");
    Frames(2);
    EXPECT_TRUE(log.Contains("with no video requested"));
}

// The host cannot leave the spinner over the game: a loading window for no request is ignored, and one the
// host never takes down goes with the request's timeout.
TEST_F(HostTest, TheLoadingOverlayNeverOutlivesAWaitingRequest) {
    struct Case {
        const char* name;
        bool request;
        std::vector<std::string> results;
        bool logged;
    };
    const Case cases[] = {
        {"a loading window with no request", false, {}, true},
        {"a loading window the host never takes down", true, {"fail"}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // GoogleTest calls these once per test, not per loop pass, so each case rebuilds the
        // fixture by hand and starts without the previous bridge's state.
        TearDown();
        SetUp();
        Launch();
        eng::LogCapture log;
        VideoResults video;
        if (c.request) bridge->showRewardedVideo(video.Callback());
        record->Send("ShowLoadingRewardVideoWindow");
        Frames(2);
        EXPECT_EQ(wait->isOpen, c.request);
        EXPECT_EQ(log.Count("with no video waiting to load, ignored"), c.logged ? 1 : 0);
        Seconds(CrossAndroidObject::kVideoTimeoutSeconds + 1);
        EXPECT_FALSE(wait->isOpen) << "the spinner stayed up";
        EXPECT_FALSE(bridge->isShowRewardAD);
        EXPECT_FALSE(UIWait::AnyOpen());
        EXPECT_EQ(video.results, c.results);
    }
}
