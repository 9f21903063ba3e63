// The host simulator's scenario files, and the simulator as a strict host: it refuses calls the Android
// activity would refuse.
#include "host/host_scenario.h"
#include "host/host_transports.h"
#include "host_fixture.h"

// The text mixes layouts on purpose: a comment line, no spaces around the equals sign, spaces at
// both ends of a line, a carriage return before the line feed, and uneven spaces in the video
// list. The expected values hold none of that padding.
TEST(HostScenario, EveryKeyIsRead) {
    const std::string text =
        "# a launch in India whose host is slow to decide\n"
        "host_activity = missing\n"
        "country = LANG_IN\n"
        "language=hi\n"
        "  attribution = maybe  \n"
        "attribution_after = 7.5\r\n"
        "get_af = null\n"
        "videos = success, fail ,no_answer,slow\n"
        "video_loading = 0.5\n"
        "slow_loading = 30\n"
        "video_length = 2\n"
        "interstitial_length = 1.5\n"
        "message = 3 gamePause 0\n"
        "message = 3.5 OnAppsFlyerReturnStatus a b\\\\c \\x00\n"
        "message = 4 showBanner\n";
    std::string error;
    std::optional<HostScenario> s = ParseHostScenario(text, error);
    ASSERT_TRUE(s) << error;
    EXPECT_EQ(s->hostActivity, HostLookup::Missing);
    EXPECT_EQ(s->country, "LANG_IN");
    EXPECT_EQ(s->language, "hi");
    EXPECT_EQ(s->attribution, "maybe");
    EXPECT_DOUBLE_EQ(s->attributionAfterSeconds, 7.5);
    EXPECT_EQ(s->getAF, AttributionPoll::Null);
    // The order of the list matters, since each video takes the outcome at its own place.
    EXPECT_EQ(s->videos, (std::vector<VideoOutcome>{VideoOutcome::Success, VideoOutcome::Fail, VideoOutcome::NoAnswer,
                                                     VideoOutcome::SlowLoading}));
    // Index 10 lies past the four listed outcomes, so the last one is used.
    EXPECT_EQ(s->OutcomeOfVideo(10), VideoOutcome::SlowLoading) << "the last outcome repeats";
    EXPECT_DOUBLE_EQ(s->videoLoadingSeconds, 0.5);
    EXPECT_DOUBLE_EQ(s->slowLoadingSeconds, 30);
    EXPECT_DOUBLE_EQ(s->videoLengthSeconds, 2);
    EXPECT_DOUBLE_EQ(s->interstitialSeconds, 1.5);
    ASSERT_EQ(s->messages.size(), 3u);
    EXPECT_DOUBLE_EQ(s->messages[1].atSeconds, 3.5);
    EXPECT_EQ(s->messages[1].message.name, "OnAppsFlyerReturnStatus");
    // The argument is the whole rest of the line after the name, inner spaces included. A doubled
    // backslash becomes one and \x00 becomes a zero byte, which gives a, space, b, backslash, c,
    // space and zero: 7 bytes. The length is passed because a string built from the literal alone
    // would end at the zero byte.
    EXPECT_EQ(s->messages[1].message.argument, std::string("a b\\c \0", 7));
    // A message with nothing after its name gets an empty argument.
    EXPECT_EQ(s->messages[2].message.argument, "");

    // Empty text is valid and leaves the defaults, under which the attribution status is "1". The
    // word none is different: it leaves the optional empty, so there is no status to send.
    std::optional<HostScenario> empty = ParseHostScenario("", error);
    ASSERT_TRUE(empty);
    EXPECT_EQ(empty->attribution, "1");
    std::optional<HostScenario> silent = ParseHostScenario("attribution = none", error);
    ASSERT_TRUE(silent);
    EXPECT_FALSE(silent->attribution);
}

TEST(HostScenario, BadInputNamesTheLineAndTheFault) {
    struct Case {
        std::string text;
        const char* error;
    };
    const Case cases[] = {
        {"colour = blue", "line 1: unknown key 'colour'"},
        {"\n\ncountry LANG_TR", "line 3: expected key = value"},
        {"country = LANG_TR\ncountry = LANG_JP", "line 2: 'country' is set twice (first on line 1)"},
        {"attribution_after = soon", "line 1: 'soon' is not a number of seconds"},
        {"attribution_after = -1", "is not a number of seconds"},
        {"video_length = nan", "is not a number of seconds"},
        {"video_length = 1e400", "is not a number of seconds"},
        {"slow_loading = 90000", "is not a number of seconds"},
        {"videos = success, explode", "'explode' is not a video outcome"},
        {"videos =", "'' is not a video outcome"},
        {"host_activity = maybe", "'maybe' is neither found nor missing"},
        {"get_af = 0", "neither text nor null"},
        {"country = " + std::string(65, 'X'), "longer than 64 bytes"},
        {"language = \\q", "a backslash must start"},
        {"language = \\x4", "a backslash must start"},
        {"message = gamePause", "a message needs a time and a name"},
        {"message = 3  ", "a message needs a time and a name"},
        {"message = later gamePause 0", "'later' is not a number of seconds"},
        {"country = LANG_TR\n" + std::string(5000, '#'), "line 2: longer than 4096 bytes"},
        {std::string(70000, '\n'), "larger than 65536 bytes"},
    };
    for (const Case& c : cases) {
        // Only the first 60 characters go into the trace, because one case is 70000 bytes long.
        SCOPED_TRACE(c.text.substr(0, 60));
        std::string error;
        EXPECT_FALSE(ParseHostScenario(c.text, error));
        // The expected text is searched for within the error, so a case may leave out the line
        // number.
        EXPECT_NE(error.find(c.error), std::string::npos) << error;
    }
    std::string many, error;
    // 257 messages are one more than allowed, and the error names the line of the first one too
    // many.
    for (int i = 0; i < 257; ++i) many += "message = 1 gamePause 1\n";
    EXPECT_FALSE(ParseHostScenario(many, error));
    EXPECT_NE(error.find("line 257: more than 256 messages"), std::string::npos) << error;
}

TEST(HostScenario, FilesThatCannotBeReadGiveAClearError) {
    TempDir dir;
    struct Case {
        const char* name;
        std::string path;
        const char* error;
    };
    const std::string big = dir.File("big.txt");
    // One byte over the limit is the smallest file that must be refused.
    std::ofstream(big) << std::string(HostScenario::kMaxFileBytes + 1, '#');
    const std::string bad = dir.File("bad.txt");
    std::ofstream(bad) << "country = LANG_TR\nvideos = maybe\n";
    // The folder case matches only "cannot be", since platforms differ on whether a directory
    // fails when it is opened or when it is read. The last case shows that a parser error reaches
    // the caller with the file's name in front.
    const Case cases[] = {
        {"missing", dir.File("none.txt"), "cannot be opened"},
        {"a folder", dir.Path().string(), "cannot be"},
        {"too large", big, "larger than 65536 bytes"},
        {"bad line", bad, "bad.txt': host scenario line 2: 'maybe' is not a video outcome"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string error;
        // A failure gives a null transport together with a filled error, so a caller can test the
        // pointer alone.
        EXPECT_EQ(MakeHostSimulator(c.path, error), nullptr);
        EXPECT_NE(error.find(c.error), std::string::npos) << error;
    }
    std::string error;
    EXPECT_NE(MakeHostSimulator("", error), nullptr) << "no path runs the default scenario";
}

TEST_F(HostTest, TheSimulatorRefusesCallsTheActivityWouldRefuse) {
    std::unique_ptr<eng::HostTransport> sim = Simulator("");
    std::string error;
    // The class is looked up before the field: a wrong class fails even with the right field name,
    // and the right class with a wrong field gives a different error.
    EXPECT_FALSE(sim->ReadStaticField("com.example.OtherActivity", "activity", error));
    EXPECT_NE(error.find("ClassNotFoundException"), std::string::npos);
    EXPECT_FALSE(sim->ReadStaticField(std::string(CrossAndroidObject::hostActivityName), "instance", error));
    EXPECT_NE(error.find("NoSuchFieldError"), std::string::npos);
    std::optional<eng::HostObject> activity =
        sim->ReadStaticField(std::string(CrossAndroidObject::hostActivityName), "activity", error);
    ASSERT_TRUE(activity);

    struct Case {
        const char* method;
        eng::HostArgs args;
    };
    // A known method name is not enough, as the arguments must fit too. showRewardedVideo is
    // refused both with no argument and with the string "0", and startVibrator is refused when
    // given nothing but an array.
    const Case refused[] = {
        {"uninstallGame", {}},
        {"showRewardedVideo", {}},
        {"showRewardedVideo", {std::string("0")}},
        {"LogEventForTrackLuckBalance", {50, 1}},
        {"startVibrator", {std::vector<std::int64_t>{0, 100}}},
    };
    for (const Case& c : refused) {
        SCOPED_TRACE(eng::HostCallText(c.method, c.args));
        EXPECT_TRUE(sim->Call(*activity, c.method, c.args).failed);
    }
    // The same getCountry call succeeds on the next line, so this one fails only because its
    // target is not the activity's handle.
    EXPECT_TRUE(sim->Call(*activity + 1, "getCountry", {}).failed);
    eng::HostReply country = sim->Call(*activity, "getCountry", {});
    EXPECT_FALSE(country.failed);
    // LANG_OTH is the country of the default scenario, which the empty text above selects.
    EXPECT_EQ(country.text, "LANG_OTH");
}

TEST_F(HostTest, TheSimulatorPausesTheGameForAnInterstitial) {
    Launch(Simulator("attribution = none\ninterstitial_length = 2\n"));
    bridge->showInterstitialAd();
    // The pause comes as a message, so it needs one frame to be taken and one to run.
    Frames(2);
    EXPECT_EQ(eng::Time::timeScale(), 0.f);
    // The simulator keeps its own clock while the time scale is 0; otherwise the resume after the
    // 2 second advertisement would never come.
    Seconds(2.1f);
    EXPECT_EQ(eng::Time::timeScale(), 1.f);
}

TEST_F(HostTest, AMissingActivityInTheScenarioLeavesTheGameWithoutAHost) {
    // The capture starts before the launch because the error is logged while the bridge starts up.
    eng::LogCapture log;
    Launch(Simulator("host_activity = missing\nattribution = 1\nattribution_after = 1\n"));
    EXPECT_TRUE(log.Contains("CrossAndroid:Init error! hostActivityName was wrong"));
    // Three seconds pass the scenario's attribution time of 1 s, so the status had its chance to
    // arrive.
    Seconds(3);
    EXPECT_FALSE(bridge->HasHost());
    EXPECT_FALSE(Public::Instance().isWangzhuan) << "the status of a host the game never found is not taken";
    EXPECT_EQ(loading->closes, 0);
}
