// The whole game over the Android transport, with the stand-in activity in the Java VM as its host: the
// bridge is the same as over any other transport. The activity answers from threads of its own, as the
// advert and attribution services do; before each frame the test waits until those threads have sent
// their messages, so that every run takes them in the same frames.
#include "app/autoplay.h"
#include "app/play_driver.h"
#include "app/script_runner.h"
#include "economy/game_over_popup.h"
#include "host/cross_android_object.h"
#include "platform/android/android_host.h"
#include "platform/time.h"
#include "tests/android/java_vm.h"
#include "tests/endgame/stuck_game.h"
#include "tests/game/game_fixture.h"
#include "ui/popup_manager.h"

#include <algorithm>
#include <functional>

namespace {

constexpr int kScore = 1234, kBest = 2000;

class AndroidGameTest : public GameFixture {
protected:
    void SetUp() override {
        ASSERT_TRUE(vm().startError().empty()) << vm().startError();
        GameFixture::SetUp();
        eng::Log::SetConsoleEnabled(false);
        eng::Time::SetTimeScale(1);
        SkipTutorial();
        vm().Reset();
        std::string error;
        std::unique_ptr<eng::HostTransport> host = android_host::MakeAndroidHost(error);
        ASSERT_TRUE(host) << error;
        host->TakeMessages();  // what an earlier test left
        CrossAndroidObject::InstallTransport(std::move(host));
    }
    void TearDown() override {
        GameFixture::TearDown();
        CrossAndroidObject::InstallTransport(nullptr);
        eng::Time::SetTimeScale(1);
        vm().AwaitReplies();
        const std::string printed = vm().TakeOutput();
        EXPECT_EQ(printed.find("WARNING"), std::string::npos) << printed.substr(0, 2000);
    }
    static JavaVm& vm() { return JavaVm::Get(); }

    // One frame as the app runs it, after the activity's replies to the last frame's calls are in.
    void Frame() {
        vm().AwaitReplies();
        if (script) {
            const ScriptRunner::Status status = script->Step(driver);
            ASSERT_NE(status, ScriptRunner::Status::Failed) << script->error();
            if (status == ScriptRunner::Status::Done) script.reset();
        }
        if (bot) bot->Step(driver);
        driver.Feed();
        eng::RunFrame(kStep);
        eng::Input::BeginFrame();
    }
    // GameFixture::Launch with every frame run as above, so that the activity's replies to the launch's
    // calls are taken in the same frames on every run.
    void LaunchWithTheActivity() {
        BuildScene();
        Frame();
        const int startFrames = static_cast<int>(MenuScreen::kStartPlayDelay * 60.f + 0.5f);
        for (int frame = 0; frame < startFrames; ++frame) Frame();
        game = GameManager::Instance();
        playing = PlayingManager::Instance();
        ASSERT_NE(game, nullptr);
        ASSERT_NE(playing, nullptr);
    }
    template <class F>
    bool PlayUntil(F condition, float seconds) {
        for (int frame = 0; frame < static_cast<int>(seconds * 60.f); ++frame) {
            if (condition()) return true;
            Frame();
        }
        return condition();
    }

    // Every call the activity has recorded so far.
    const std::vector<std::string>& JavaCalls() {
        for (std::string& call : vm().TakeCalls()) calls.push_back(std::move(call));
        return calls;
    }
    int JavaCallCount(const std::string& call) {
        const std::vector<std::string>& all = JavaCalls();
        return static_cast<int>(std::count(all.begin(), all.end(), call));
    }

    GameOverPopup* GameOverDialog() const {
        return PopupManager::instance ? dynamic_cast<GameOverPopup*>(PopupManager::instance->GetPopupById("gameOver")) : nullptr;
    }

    PlayDriver driver;
    std::optional<ScriptRunner> script;
    std::optional<Autoplay> bot;
    std::vector<std::string> calls;
};

TEST_F(AndroidGameTest, AGameOverTheActivityIsAnsweredContinuedByAVideoAndPlayedOn) {
    vm().SetResult("getCountry", u"LANG_JP");
    vm().SetResult("getLanguage", u"ja");
    vm().SetResult("getAF", u"");
    vm().ReplyTo("getAF", "OnAppsFlyerReturnStatus 1", JavaVm::ReplyThread::Own);
    vm().ReplyTo("showInterstitialAd", "gamePause 0\ngamePause 1", JavaVm::ReplyThread::Own);
    vm().ReplyTo("showRewardedVideo",
                 "ShowLoadingRewardVideoWindow\nHideLoadingRewardVideoWindow\ngamePause 0\nWatchRewardVideoComplete\ngamePause 1",
                 JavaVm::ReplyThread::Own);
    eng::LogCapture log;
    eng::Prefs::Get().SetString("DataInGame", StuckGameJson(kScore, kBest));
    LaunchWithTheActivity();

    // The launch: the country and the attribution status came from the activity.
    CrossAndroidObject* bridge = CrossAndroidObject::Instance();
    ASSERT_NE(bridge, nullptr);
    ASSERT_TRUE(PlayUntil([&] { return bridge->isGetAFOver; }, 2)) << "the attribution status never arrived";
    EXPECT_TRUE(bridge->HasHost());
    EXPECT_TRUE(Public::Instance().isWangzhuan) << "the status \"1\" switches the cash layer on";
    EXPECT_EQ(Public::Instance().Language, "Japan");
    EXPECT_EQ(JavaCallCount("getCountry()"), 1);
    EXPECT_EQ(JavaCallCount("getLanguage()"), 1);
    EXPECT_EQ(JavaCallCount("getAF()"), 1) << "no more polls once the status is in";

    // The stuck game ends: the popup asks the activity for an interstitial, which pauses the game a moment.
    GameOverPopup* popup = GameOverDialog();
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(PlayUntil([&] { return popup->isShowing; }, 5)) << "the game-over popup never opened";
    EXPECT_EQ(JavaCallCount("showInterstitialAd(2)"), 1);
    EXPECT_EQ(JavaCallCount(R"(LogEvent("coral_interstitial_show_reward", ""))"), 1);
    PlayUntil([] { return eng::Time::timeScale() > 0; }, 1);

    // The player continues through a rewarded video once the popup has settled; the activity reports it
    // watched.
    script.emplace();
    ASSERT_TRUE(script->LoadText("wait 30\npress continue\nwait 30\n"));
    ASSERT_TRUE(PlayUntil([&] { return !popup->isShowing; }, 5)) << "the video never ended the game over";
    PlayUntil([&] { return !script; }, 2);
    EXPECT_EQ(JavaCallCount("showRewardedVideo(0)"), 1);
    EXPECT_EQ(JavaCallCount(R"(LogEvent("coral_video_show_restart", ""))"), 1);
    EXPECT_EQ(game->currentScore, kScore) << "the score goes on";
    EXPECT_FALSE(bridge->isShowRewardAD);
    EXPECT_EQ(eng::Time::timeScale(), 1.f);

    // Play goes on until lines clear, each clearing vibrating the phone through the activity.
    bot.emplace(7);
    ASSERT_TRUE(PlayUntil([&] { return JavaCallCount("startVibrator([0, 100], -1)") > 0; }, 60))
        << "no line cleared in a minute of play";
    EXPECT_GT(driver.placements(), 0);
    EXPECT_GT(game->currentScore, kScore);
    EXPECT_FALSE(log.Contains("failed:")) << "every host call of the game was answered";
    EXPECT_FALSE(log.Contains("ignored")) << "every host message was taken";
}

// Every message of the protocol, sent through GameBridge as the activity sends it, reaches the bridge's
// handler; text the transport could not hand over as UTF-8, or past the limit, is refused by the bridge.
TEST_F(AndroidGameTest, EveryHostMessageCrossesToTheBridgeAndBrokenOnesAreRefusedThere) {
    vm().SetResult("getCountry", u"LANG_JP");
    vm().SetResult("getAF", std::nullopt);  // no attribution polling: the test sends the status itself
    LaunchWithTheActivity();
    CrossAndroidObject* bridge = CrossAndroidObject::Instance();
    ASSERT_TRUE(bridge && bridge->HasHost());
    std::vector<std::string> results;
    bridge->showRewardedVideo([&](const std::string& r) { results.push_back(r); });
    ASSERT_EQ(JavaCallCount("showRewardedVideo(0)"), 1);

    struct Case {
        const char* what;
        std::u16string name;
        std::u16string argument;
        std::function<bool()> arrived;
        const char* logged;  // a fragment of the bridge's log line; none for a message it takes
    };
    const std::vector<Case> cases = {
        {"the loading window", u"ShowLoadingRewardVideoWindow", u"", [&] { return bridge->isShowRewardAD; }, nullptr},
        {"the window gone", u"HideLoadingRewardVideoWindow", u"", [&] { return !bridge->isShowRewardAD; }, nullptr},
        {"a failed video", u"WatchRewardVideoFail", u"", [&] { return results == std::vector<std::string>{"fail"}; }, nullptr},
        {"a watched video", u"WatchRewardVideoComplete", u"",
         [&] { return results == std::vector<std::string>{"fail", "succeed"}; }, nullptr},
        {"a pause", u"gamePause", u"0", [] { return eng::Time::timeScale() == 0.f; }, nullptr},
        {"a lone surrogate is not \"1\"", u"gamePause", Units({u'1', 0xD800}), [] { return eng::Time::timeScale() == 0.f; },
         "is not UTF-8 text"},
        {"an argument past the limit", u"gamePause", std::u16string(5000, u'1'), [] { return eng::Time::timeScale() == 0.f; },
         "is longer than 256"},
        {"the end of the pause", u"gamePause", u"1", [] { return eng::Time::timeScale() == 1.f; }, nullptr},
        {"the attribution status", u"OnAppsFlyerReturnStatus", u"0",
         [&] { return bridge->isGetAFOver && !Public::Instance().isWangzhuan; }, nullptr},
        {"a banner", u"showBanner", u"", [] { return true; }, nullptr},
        {"no banner", u"hideBanner", u"", [] { return true; }, nullptr},
        {"a method the game does not have", u"quit", u"", [] { return true; }, "unknown host message"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        eng::LogCapture log;
        vm().Send(c.name, c.argument);
        Frame();
        Frame();  // taken in one frame, handled at the start of the next
        EXPECT_TRUE(c.arrived());
        if (c.logged) {
            EXPECT_TRUE(log.Contains(c.logged));
        } else {
            EXPECT_FALSE(log.Contains("ignored"));
        }
    }
}

}  // namespace
