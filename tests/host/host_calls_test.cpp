// What the bridge asks of the host: the start-up conversation, every operation's method and arguments, the
// calls it skips without a host, and the analytics log a run leaves behind.
#include "host_fixture.h"
#include "tests/support/temp_dir.h"

#include <fstream>
#include <functional>

namespace {

// Puts the calls on one line for failure messages, so that a wrong count also shows what was
// called.
std::string CallsText(const std::vector<RecordedCall>& calls) {
    std::string out;
    for (const RecordedCall& c : calls) out += eng::HostCallText(c.method, c.args) + " ";
    return out;
}

// One thing the game can ask of the bridge, with the call the host should see. The action takes
// the bridge as a parameter, so the same rows serve tests with a host and without one.
struct Operation {
    const char* name;
    std::function<void(CrossAndroidObject&)> run;
    std::string method;
    eng::HostArgs args;
};

// The actions pass plain event names, while the expected arguments carry the "coral_" prefix that
// the bridge adds on the way out.
std::vector<Operation> EveryOperation() {
    return {
        {"interstitial", [](CrossAndroidObject& b) { b.showInterstitialAd(); }, "showInterstitialAd", {2}},
        {"plain event", [](CrossAndroidObject& b) { b.LogEvent("gametime_5", ""); }, "LogEvent",
         {std::string("coral_gametime_5"), std::string("")}},
        {"version event", [](CrossAndroidObject& b) { b.LogEventWithVersionCode("loading_finish"); },
         "LogEventWithVersionCode", {std::string("coral_loading_finish")}},
        {"level", [](CrossAndroidObject& b) { b.LogEventForTrackLevel(15); }, "LogEventForTrackLevel", {15}},
        {"balance", [](CrossAndroidObject& b) { b.LogEventForTrackLuckBalance(50, 1.25f); },
         "LogEventForTrackLuckBalance", {50, 1.25f}},
        {"web page", [](CrossAndroidObject& b) { b.webPageShow("https://coralblocks.example/privacy"); }, "webPageShow",
         {std::string("https://coralblocks.example/privacy")}},
        {"vibration", [](CrossAndroidObject& b) { b.deviceShock(); }, "startVibrator",
         {std::vector<std::int64_t>{0, 100}, -1}},
        {"rewarded video", [](CrossAndroidObject& b) { b.showRewardedVideo([](const std::string&) {}); },
         "showRewardedVideo", {0}},
    };
}

}  // namespace

TEST_F(HostTest, StartFindsTheActivityAsksTheCountryAndPollsOnTheNextFrame) {
    eng::LogCapture log;
    Launch();
    EXPECT_EQ(record->fieldReads, std::vector<std::string>{"com.coralblocks.game.SdkActivity.activity"});
    // Launch has run one frame, and by then just the two country questions have gone out. The
    // first poll follows on the next frame.
    ASSERT_EQ(record->calls.size(), 2u) << CallsText(record->calls);
    EXPECT_EQ(record->calls[0].method, "getCountry");
    EXPECT_EQ(record->calls[1].method, "getLanguage");
    EXPECT_TRUE(record->calls[0].args.empty());
    EXPECT_EQ(Public::Instance().Language, "Japan");
    EXPECT_EQ(loading->logos, 1);
    // The loading screen stores the language when its logo is shown, so this proves that the
    // country was applied first.
    EXPECT_EQ(loading->languageAtLogo, "Japan");
    for (const char* line : {"Android", "Got Android SDK", "Country:LANG_JP"}) EXPECT_TRUE(log.Contains(line)) << line;

    Frames(1);
    ASSERT_EQ(record->CallsTo("getAF").size(), 1u) << CallsText(record->calls);
    EXPECT_TRUE(log.Contains("getAF False"));
}

TEST_F(HostTest, TheStoredCountryChoiceWinsOverTheHost) {
    // The host still answers LANG_JP, so Turkey can only come from the stored choice.
    eng::Prefs::Get().SetString("Language", "Turkey");
    Launch();
    EXPECT_EQ(Public::Instance().Language, "Turkey");
    EXPECT_EQ(loading->languageAtLogo, "Turkey");
}

TEST_F(HostTest, EveryOperationCallsItsHostMethodWithItsArguments) {
    Launch();
    for (const Operation& op : EveryOperation()) {
        SCOPED_TRACE(op.name);
        // Drops the calls made at start-up or by the row before, so that exactly one is left to
        // check.
        record->calls.clear();
        op.run(*bridge);
        ASSERT_EQ(record->calls.size(), 1u) << CallsText(record->calls);
        EXPECT_EQ(record->calls[0].method, op.method);
        EXPECT_EQ(record->calls[0].args, op.args) << CallsText(record->calls);
        ASSERT_NE(FindHostMethod(op.method), nullptr);
        // Also holds the call against the protocol's own description of the method, so the two
        // cannot drift apart unnoticed.
        EXPECT_TRUE(ArgumentsMatch(*FindHostMethod(op.method), record->calls[0].args));
    }
}

TEST_F(HostTest, EventsAreLoggedWithTheirPlainNames) {
    Launch();
    eng::LogCapture log;
    bridge->LogEvent("video_show_reward", "");
    bridge->LogEventWithVersionCode("balance_display");
    bridge->webPageShow("https://coralblocks.example/terms");
    EXPECT_EQ(log.Count("LogEvent: video_show_reward"), 1);
    EXPECT_EQ(log.Count("Point: balance_display"), 1);
    EXPECT_EQ(log.Count("url is : https://coralblocks.example/terms"), 1);
    // The capture began after Launch, so this covers the three calls above and not the start-up
    // lines.
    EXPECT_EQ(log.Count("coral_"), 0) << "the prefix goes to the host only";
}

// Three ways to end up without a host. On the desktop and in debug mode the activity is not even
// looked up, so no field is read. In the third row the lookup is tried once and fails, and a video
// request then reports "fail" where the others report "succeed".
TEST_F(HostTest, WithoutAHostEveryCallIsSkipped) {
    struct Case {
        const char* name;
        eng::HostPlatform platform;
        bool debugMode;
        bool activityFound;
        const char* startLine;
        std::size_t fieldReads;
        const char* videoResult;  // given before the request returns
    };
    const Case cases[] = {
        {"desktop", eng::HostPlatform::Desktop, false, true, "Windows || Debug", 0, "succeed"},
        {"debug mode", eng::HostPlatform::Android, true, true, "Windows || Debug", 0, "succeed"},
        {"activity not found", eng::HostPlatform::Android, false, false,
         "CrossAndroid:Init error! hostActivityName was wrong", 1, "fail"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ResetWorld();
        // ResetWorld made a new record, so the platform and the activity are set after it and
        // before Launch, which reads them.
        record->platform = c.platform;
        record->activityFound = c.activityFound;
        eng::LogCapture log;
        Launch(nullptr, c.debugMode);
        EXPECT_FALSE(bridge->HasHost());
        EXPECT_TRUE(log.Contains(c.startLine));
        EXPECT_EQ(record->fieldReads.size(), c.fieldReads);
        VideoResults video;
        bridge->showRewardedVideo(video.Callback());
        // No frame runs between the request and this check, so the callback must have been called
        // before showRewardedVideo returned.
        EXPECT_EQ(video.results, std::vector<std::string>{c.videoResult});
        for (const Operation& op : EveryOperation()) op.run(*bridge);
        record->Send("OnAppsFlyerReturnStatus", "1");
        // Long enough for polls and a timeout event to go out if polling had started by mistake.
        Seconds(20);
        EXPECT_TRUE(record->calls.empty()) << CallsText(record->calls);
        EXPECT_EQ(Public::Instance().Language, "America");
        EXPECT_FALSE(Public::Instance().isWangzhuan) << "a status without a host is not taken";
        EXPECT_EQ(loading->closes, 0) << "the loading screen ends by its own bar";
        // Without a host the plain event leaves no log line, while the version event is still
        // logged once.
        EXPECT_EQ(log.Count("LogEvent: "), 0);
        EXPECT_EQ(log.Count("Point: loading_finish"), 1);
    }
}

TEST_F(HostTest, AFailedCountryQueryStopsTheStartButKeepsTheHost) {
    // The country question still gets its answer and the failure comes with the second one, so
    // Japan is not applied and the default remains.
    record->replies["getLanguage"] = eng::HostReply::Failure("java.lang.NullPointerException");
    eng::LogCapture log;
    Launch();
    EXPECT_TRUE(log.Contains("CrossAndroid:Init error! hostActivityName was wrong"));
    EXPECT_TRUE(log.Contains("NullPointerException"));
    EXPECT_EQ(Public::Instance().Language, "America");
    Seconds(20);
    EXPECT_TRUE(record->CallsTo("getAF").empty()) << "no polling after a failed start";
    EXPECT_EQ(loading->closes, 0);
    // The activity was found before the failure, so the game still reaches it.
    bridge->showInterstitialAd();
    EXPECT_EQ(record->CallsTo("showInterstitialAd").size(), 1u);
}

TEST_F(HostTest, OnlyWebAddressesReachTheWebView) {
    Launch();
    const char* refused[] = {"javascript:alert(1)", "file:///data/data/prefs.sqlite", "",
                             "intent://scan#Intent;end"};
    for (const char* url : refused) {
        SCOPED_TRACE(url);
        // A new capture for each address, so that one refusal cannot stand in for another.
        eng::LogCapture log;
        bridge->webPageShow(url);
        EXPECT_TRUE(log.Contains("not a web address"));
    }
    // The scheme adds eight bytes to a run of kMaxUrlBytes letters, so this address is over the
    // limit although its scheme is allowed.
    bridge->webPageShow("https://" + std::string(CrossAndroidObject::kMaxUrlBytes, 'a'));
    EXPECT_TRUE(record->CallsTo("webPageShow").empty()) << CallsText(record->calls);
    bridge->webPageShow("http://coralblocks.example/terms");
    EXPECT_EQ(record->CallsTo("webPageShow").size(), 1u);
}

class AnalyticsLogTest : public HostTest {
protected:
    // Reads the file from the start each time. A line that does not parse fails the test and is
    // left out, so the count falls short of what the tests expect.
    std::vector<eng::Json> Lines() {
        std::ifstream file(dir.File(AnalyticsLog::kFileName));
        std::vector<eng::Json> out;
        for (std::string line; std::getline(file, line);) {
            auto parsed = eng::ParseJson(line);
            EXPECT_TRUE(parsed) << line;
            if (parsed) out.push_back(*parsed);
        }
        return out;
    }
    // Belongs to the test object and not to SetUp, so the folder and its log outlive ResetWorld.
    TempDir dir;
};

TEST_F(AnalyticsLogTest, EveryEventIsOneJsonLineMarkedWithWhetherAHostTookIt) {
    // Set before Launch so that the launch line goes into this folder too.
    AnalyticsLog::SetDataFolder(dir.Path().string());
    Launch();
    bridge->LogEvent("interstitial_show_reward", "");
    bridge->LogEventWithVersionCode("loading_finish");
    bridge->LogEventForTrackLevel(7);
    bridge->LogEventForTrackLuckBalance(50, 2.5f);
    std::vector<eng::Json> lines = Lines();
    // One line for the launch and one for each of the four events. The loop further down starts at
    // 1 because the launch line is not an event.
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_TRUE(lines[0].contains("launch"));
    EXPECT_EQ(lines[1]["channel"], "plain");
    EXPECT_EQ(lines[1]["event"], "coral_interstitial_show_reward");
    EXPECT_EQ(lines[1]["content"], "");
    EXPECT_EQ(lines[2]["channel"], "version");
    EXPECT_EQ(lines[2]["event"], "coral_loading_finish");
    EXPECT_EQ(lines[3]["level"], 7);
    EXPECT_EQ(lines[4]["max"], 50);
    EXPECT_FLOAT_EQ(lines[4]["balance"].get<float>(), 2.5f);
    for (std::size_t i = 1; i < lines.size(); ++i) {
        EXPECT_EQ(lines[i]["host"], true) << i;
        EXPECT_TRUE(lines[i]["t"].is_number()) << i;
    }

    // A later launch appends, and without a host the events are still there to check.
    ResetWorld();
    // TearDown emptied the folder setting, so it must be given again to append to the same file.
    AnalyticsLog::SetDataFolder(dir.Path().string());
    record->platform = eng::HostPlatform::Desktop;
    Launch();
    bridge->LogEvent("video_show_restart", "");
    lines = Lines();
    // The five earlier lines, then the second launch at index 5 and its single event at index 6.
    ASSERT_EQ(lines.size(), 7u);
    EXPECT_TRUE(lines[5].contains("launch"));
    EXPECT_EQ(lines[6]["event"], "coral_video_show_restart");
    EXPECT_EQ(lines[6]["host"], false);
}

TEST_F(AnalyticsLogTest, AnUnwritableFolderIsReportedOnceAndPlayGoesOn) {
    // The parent folders do not exist, so the log file cannot be opened.
    AnalyticsLog::SetDataFolder(dir.File("no/such/folder"));
    Launch();
    eng::LogCapture log;
    bridge->LogEventWithVersionCode("loading_finish");
    bridge->LogEventWithVersionCode("balance_display");
    EXPECT_EQ(log.Count("Analytics: the log"), 1);
    // Both events still reach the host, so a log that cannot be written does not hold them back.
    EXPECT_EQ(record->CallsTo("LogEventWithVersionCode").size(), 2u);
}
