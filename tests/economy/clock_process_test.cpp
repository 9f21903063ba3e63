// Stamina and the lucky wheel's daily chances over launches of the game binary on a clock set by --clock:
// a date set back a day and then forward again gives no day's steps and no day's chances twice.
#include "platform/json.h"
#include "platform/prefs.h"
#include "tests/app/run_coral.h"
#include "tests/support/temp_dir.h"
#include "tests/support/returning_player.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

namespace {

eng::Json Prefs(const std::string& data) {
    const auto j = eng::ParseJson(Coral("--headless --data-dir " + data + " --dump-prefs").out);
    EXPECT_TRUE(j);
    return j ? *j : eng::Json::object();
}

TEST(ClockProcess, ADateSetBackADayAndForwardAgainGivesNoStepsOrChancesTwice) {
    TempDir dir;
    const std::string data = dir.Path().string();
    {
        // Out of steps since noon on 10 July, with 5 of that day's chances left.
        auto store = eng::OpenSqlitePrefStore(data + "/prefs.sqlite", eng::Checkpoints::OnlyWhenAsked);
        ASSERT_TRUE(store);
        store->SetString("GameSetting", ReturningPlayerSetting());
        store->SetInt("physicalNumber", 0);
        store->SetString("physicalAddTime", "2027-07-10 12:00:00");
        store->SetInt("turntableNumber", 5);
        store->SetString("turntableUseString", "2027-7-10");
    }
    // A day back: a touch on a piece opens the wheel, which looks at the day.
    std::ofstream(dir.File("touch.txt")) << "tap 0\nwait 30\n";
    const CoralRun back = Coral("--headless --frames 1500 --clock \"2027-07-09 12:00:10\" --data-dir " + data + " --script " +
                                dir.File("touch.txt"));
    ASSERT_EQ(back.status, 0) << "the wheel did not open";
    eng::Json prefs = Prefs(data);
    EXPECT_EQ(prefs.value("turntableNumber", -1), 5) << "a day set back is no new day";
    EXPECT_EQ(prefs.value("turntableUseString", ""), "2027-7-10");
    EXPECT_EQ(prefs.value("physicalNumber", -1), 0);

    // Forward again, a minute past where the clock was: a minute has passed, not a day.
    ASSERT_EQ(Coral("--headless --frames 1200 --clock \"2027-07-10 12:01:00\" --data-dir " + data).status, 0);
    prefs = Prefs(data);
    EXPECT_EQ(prefs.value("physicalNumber", -1), 0) << "no day's 144 steps for a minute";

    // A real day later the steps and the chances come as ever.
    ASSERT_EQ(Coral("--headless --frames 1500 --clock \"2027-07-11 12:10:00\" --data-dir " + data).status, 0);
    prefs = Prefs(data);
    EXPECT_EQ(prefs.value("physicalNumber", -1), 145) << "a day and ten minutes are 145 steps";
}

TEST(ClockProcess, TheClockOptionNeedsAHeadlessRunAndADateAndTime) {
    for (const char* args : {"--headless --clock tomorrow", "--headless --clock \"2027-02-30 12:00:00\"", "--clock \"2027-07-10 12:00:00\""}) {
        SCOPED_TRACE(args);
        const CoralRun run = Coral(std::string(args) + " --frames 1", Stderr::Keep);
        EXPECT_EQ(run.status, 2);
        EXPECT_NE(run.out.find("--clock needs"), std::string::npos) << run.out;
    }
}

}  // namespace
