// How the host's messages arrive: between frames and never inside a call, pause and resume, and hostile
// messages that are logged and ignored.
#include "host_fixture.h"

#include "platform/timer.h"
#include "platform/utf8.h"

namespace {

// A host that answers the video request by sending the result at once, as a fast host might from its thread.
class EagerHost final : public eng::HostTransport {
public:
    eng::HostPlatform platform() const override { return eng::HostPlatform::Android; }
    std::optional<eng::HostObject> ReadStaticField(const std::string&, const std::string&, std::string&) override { return 1; }
    // The result goes into outbox_ before Call returns, so it is already waiting while the bridge
    // is still inside showRewardedVideo. getAF gets an empty text and every other method gets
    // Nothing.
    eng::HostReply Call(eng::HostObject, const std::string& method, const eng::HostArgs&) override {
        if (method == HostMethod::showRewardedVideo) outbox_.push_back({"WatchRewardVideoComplete", ""});
        return method == HostMethod::getAF ? eng::HostReply::Text("") : eng::HostReply::Nothing();
    }
    // std::exchange hands the whole batch over and leaves the outbox empty, so a message is
    // delivered once and not again on the next poll.
    std::vector<eng::HostMessage> TakeMessages() override { return std::exchange(outbox_, {}); }

private:
    std::vector<eng::HostMessage> outbox_;
};

}  // namespace

// Delivery takes two frames: the first empties the host's outbox, the second runs the handler.
// Tests that send a message and then call Frames(2) rely on this.
TEST_F(HostTest, AMessageRunsAtTheStartOfTheFrameAfterItWasTaken) {
    Launch();
    record->Send("OnAppsFlyerReturnStatus", "1");
    Frames(1);  // the bridge takes the message during this frame's update
    EXPECT_FALSE(bridge->isGetAFOver);
    EXPECT_TRUE(record->outbox.empty());
    Frames(1);
    EXPECT_TRUE(bridge->isGetAFOver);
}

TEST_F(HostTest, AnAnswerSentDuringTheCallArrivesAfterTheCallReturns) {
    Launch(std::make_unique<EagerHost>());
    VideoResults video;
    bridge->showRewardedVideo(video.Callback());
    // The host has already queued its result by now. A callback run from inside the call would
    // have filled results before this line.
    EXPECT_TRUE(video.results.empty());
    Frames(2);
    EXPECT_EQ(video.results, std::vector<std::string>{"succeed"});
}

TEST_F(HostTest, AMessageForADestroyedBridgeIsDropped) {
    Launch();
    record->Send("gamePause", "0");
    Frames(1);
    // The pause has been taken but has not run yet, so the bridge dies between the two steps. Had
    // the message still run, the time scale would be 0.
    eng::DestroyImmediate(bridge->gameObject());
    Frames(2);
    EXPECT_EQ(eng::Time::timeScale(), 1.f);
    EXPECT_EQ(CrossAndroidObject::Instance(), nullptr);
}

TEST_F(HostTest, PauseStopsGameTimeAndSoundUntilTheHostResumes) {
    Launch();
    bool ran = false;
    Timer::Schedule(loading, 1.f, [&] { ran = true; });
    // Only "0" pauses and only "1" resumes; anything else is logged and changes nothing, so that a
    // garbled message can neither pause the game for good nor end a pause.
    struct Step {
        const char* argument;
        bool paused, logged;
    };
    // Bad values come first while the game runs and again while it is paused, since ignoring them
    // must keep either state. " 1" and "1\n" show that the argument is not trimmed before it is
    // compared.
    const Step steps[] = {{"", false, true}, {"true", false, true}, {"2", false, true},
                          {"0", true, false}, {"", true, true}, {" 1", true, true}, {"1\n", true, true}};
    for (const Step& step : steps) {
        SCOPED_TRACE(std::string("\"") + step.argument + "\"");
        eng::LogCapture log;
        record->Send("gamePause", step.argument);
        Frames(2);
        EXPECT_EQ(eng::Time::timeScale(), step.paused ? 0.f : 1.f);
        EXPECT_EQ(eng::Audio::Paused(), step.paused);
        EXPECT_EQ(log.Count("is neither 0 nor 1, ignored"), step.logged ? 1 : 0);
    }
    Seconds(5);
    EXPECT_FALSE(ran);
    record->Send("gamePause", "1");
    Frames(2);
    EXPECT_EQ(eng::Time::timeScale(), 1.f);
    EXPECT_FALSE(eng::Audio::Paused());
    // The five paused seconds gave the one-second timer nothing, so it still needs its time after
    // the resume, and 1.1 seconds is enough even for the full delay.
    Seconds(1.1f);
    EXPECT_TRUE(ran);
}

TEST_F(HostTest, HostileMessagesAreLoggedAndIgnored) {
    struct Case {
        const char* name;
        eng::HostMessage message;
        const char* logFragment;
    };
    // The limit is 256 bytes, so 257 is the shortest refused argument, and 1 << 20 gives the
    // 1048576 in the log text. In "\xc3\x28" the byte 0xC3 opens a two-byte sequence that 0x28, an
    // open bracket, cannot continue, so only the first byte is escaped.
    const Case cases[] = {
        {"unknown name", {"DeleteEverything", "1"}, "unknown host message \"DeleteEverything\""},
        {"empty name", {"", "1"}, "unknown host message \"\""},
        {"name in another case", {"gamepause", "0"}, "unknown host message"},
        {"name not UTF-8", {"game\xff\xfePause", "0"}, "unknown host message \"game\\xFF\\xFEPause\""},
        {"huge name", {std::string(1 << 20, 'x'), "0"}, "(1048576 bytes)"},
        {"name with a line break", {"gamePause\n[SingletonComponent] fake", "0"}, "gamePause\\x0A"},
        {"huge argument", {"gamePause", std::string(1 << 20, '0')}, "argument of 1048576 bytes is longer than 256"},
        {"argument just too long", {"OnAppsFlyerReturnStatus", std::string(257, '1')}, "longer than 256"},
        {"status not UTF-8", {"OnAppsFlyerReturnStatus", "\xc3\x28"}, "\"\\xC3(\" is not UTF-8 text"},
        {"pause not UTF-8", {"gamePause", "0\xed\xa0\x80"}, "is not UTF-8 text"},
    };
    Launch();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        eng::LogCapture log;
        record->outbox.push_back(c.message);
        Frames(2);
        EXPECT_TRUE(log.Contains(c.logFragment));
        // These hold for every captured line, so a megabyte name is cut short, raw bytes are
        // escaped and a line break cannot make one message look like two log lines.
        for (const eng::LogLine& line : log.Lines()) {
            EXPECT_LT(line.text.size(), 400u);
            EXPECT_TRUE(eng::Utf8::IsValid(line.text));
            EXPECT_EQ(line.text.find('\n'), std::string::npos);
        }
        EXPECT_EQ(eng::Time::timeScale(), 1.f);
        EXPECT_FALSE(bridge->isGetAFOver);
        EXPECT_FALSE(Public::Instance().isWangzhuan);
    }
    // The bridge still takes a sound message afterwards.
    record->Send("OnAppsFlyerReturnStatus", "1");
    Frames(2);
    EXPECT_TRUE(Public::Instance().isWangzhuan);
}

TEST_F(HostTest, BannerMessagesAreKnownAndDoNothing) {
    Launch();
    Frames(2);  // past the first poll and its log line
    eng::LogCapture log;
    record->Send("showBanner");
    record->Send("hideBanner", "");
    Frames(2);
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(HostTest, TheSimulatorSendsTheScenarioMessagesOnItsOwnClock) {
    eng::LogCapture log;
    Launch(Simulator("attribution = none\n"
                     "message = 2 gamePause 0\n"
                     "message = 4 gamePause 1\n"
                     "message = 5 NotAMessage\n"
                     "message = 6 OnAppsFlyerReturnStatus \\xff\n"));
    // The three waits end at 3, 4.1 and 6.1 seconds: past the pause at 2, past the resume at 4,
    // and past the last message at 6.
    Seconds(3);
    EXPECT_EQ(eng::Time::timeScale(), 0.f);
    Seconds(1.1f);
    EXPECT_EQ(eng::Time::timeScale(), 1.f) << "the host's clock runs on while the game is paused";
    Seconds(2);
    EXPECT_TRUE(log.Contains("unknown host message \"NotAMessage\""));
    EXPECT_TRUE(log.Contains("\"\\xFF\" is not UTF-8 text"));
    EXPECT_FALSE(bridge->isGetAFOver);
}
