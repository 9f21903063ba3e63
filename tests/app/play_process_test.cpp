// Whole runs of the game binary: the tutorial played by a script, and a game resumed after a restart.
#include "tests/support/loading_screen.h"
#include "platform/json.h"

#include "run_coral.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace {


class PlayProcessTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir = (std::filesystem::temp_directory_path() /
               ("coral-play-" + std::to_string(getpid()) + "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name()))
                  .string();
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
    }
    void TearDown() override { std::filesystem::remove_all(dir); }
    std::string WriteScript(const std::string& text) {
        std::string path = dir + "/script.txt";
        std::ofstream(path) << text;
        return path;
    }
    eng::Json State(const CoralRun& r) {
        auto j = eng::ParseJson(r.out);
        EXPECT_TRUE(j) << r.out;
        return j ? *j : eng::Json::object();
    }
    std::string dir;
};

// The tutorial's three steps: a domino into the gap of row 8, a line of three into column 6, one square
// where row 4 and column 2 cross. Each placement moves the tutorial on one second later.
const char* kTutorialScript = R"(# the tutorial
place 1 84
wait 70
place 1 36
wait 70
place 1 42
wait 70
)";

TEST_F(PlayProcessTest, AFreshInstallPlaysThroughTheTutorialIntoANormalGame) {
    std::string script = WriteScript(kTutorialScript);
    CoralRun r = Coral("--headless --seed 3 --frames 3000 --data-dir " + dir + " --script " + script + " --dump-state");
    ASSERT_EQ(r.status, 0) << r.out;
    eng::Json s = State(r);
    EXPECT_EQ(s["placements"], 3);
    // The tutorial ends in a replay that keeps the score (ReplayGame(false)), so its points carry over: the
    // prepared boards fix them, and seed 3 fixes the deal of the first normal game.
    EXPECT_EQ(s["score"], 45);
    EXPECT_EQ(s["best"], s["score"]);
    EXPECT_TRUE(s["filled"].empty());
    EXPECT_EQ(s["tray"], eng::Json::array({8, 3, 10})) << "seed 3's first deal of three";
    CoralRun prefs = Coral("--dump-prefs --data-dir " + dir);
    auto p = eng::ParseJson(prefs.out);
    ASSERT_TRUE(p);
    EXPECT_NE((*p)["GameSetting"].get<std::string>().find("\"tutorialClassic\":false"), std::string::npos);
}

TEST_F(PlayProcessTest, AGameIsResumedAfterARestart) {
    ASSERT_EQ(Coral("--headless --seed 5 --frames 1 --data-dir " + dir + " --script " + WriteScript(kTutorialScript)).status, 1)
        << "one frame is not enough for the script";
    ASSERT_EQ(Coral("--headless --seed 5 --frames 3000 --data-dir " + dir + " --script " + WriteScript(kTutorialScript)).status, 0);
    CoralRun played = Coral("--headless --autoplay --seed 9 --frames " + std::to_string(900 + kLoadingScreenFrames) +
                            " --data-dir " + dir + " --dump-state");
    ASSERT_EQ(played.status, 0);
    eng::Json before = State(played);
    ASSERT_GT(before["placements"].get<int>(), 3);
    CoralRun resumed = Coral("--headless --frames 30 --data-dir " + dir + " --dump-state");
    ASSERT_EQ(resumed.status, 0);
    eng::Json after = State(resumed);
    for (const char* key : {"score", "best", "gold", "filled", "tray", "hold"}) {
        SCOPED_TRACE(key);
        EXPECT_EQ(after[key], before[key]);
    }
}

// In rotation mode a script's drag holds long enough to lift the piece instead of turning it, and a piece
// turned in the tray is aimed by its turned shape. After the tutorial seed 3 deals 8, 3 and 10; a tap turns
// the corner 8 into 5 (a square with one below it and one below-right), which then covers 55, 65 and 66.
TEST_F(PlayProcessTest, InRotationModeScriptsPlaceAndHoldTheShapeTheyShow) {
    std::string script = WriteScript(std::string(kTutorialScript) + "wait 20\npress rotate\ntap 0\nplace 0 55\nhold 1\n");
    CoralRun r = Coral("--headless --seed 3 --frames 3000 --data-dir " + dir + " --script " + script + " --dump-state");
    ASSERT_EQ(r.status, 0) << r.out;
    eng::Json s = State(r);
    EXPECT_EQ(s["filled"], eng::Json({55, 65, 66}));
    EXPECT_EQ(s["hold"], 3);
    EXPECT_EQ(s["placements"], 4);
}

TEST_F(PlayProcessTest, RefusingTheTermsEndsTheGameKeepsTheStoreAndTheNextLaunchAsksAgain) {
    // A first launch cut short under its loading screen: the game beneath has stored its first state.
    ASSERT_EQ(Coral("--headless --frames 120 --data-dir " + dir).status, 0);
    const std::string before = Coral("--dump-prefs --data-dir " + dir).out;
    ASSERT_NE(before.find("GameSetting"), std::string::npos);
    ASSERT_EQ(before.find("loadingPolicyShow"), std::string::npos);

    // The player clears the tick box and refuses when asked (the bar ends the loading at 15.5 s).
    const std::string frames = " --frames " + std::to_string(kLoadingScreenFrames + 200);
    CoralRun refused = Coral("--headless" + frames + " --data-dir " + dir + " --script " +
                                 WriteScript("press tickbox\npress refuse\n"),
                             Stderr::Keep);
    EXPECT_EQ(refused.status, 0) << refused.out;
    EXPECT_NE(refused.out.find("the player refused the terms"), std::string::npos) << refused.out;
    EXPECT_EQ(Coral("--dump-prefs --data-dir " + dir).out, before) << "nothing is lost and nothing is stored";

    // The next launch offers the box again; agreeing this time ends the loading and stores it.
    ASSERT_EQ(Coral("--headless" + frames + " --data-dir " + dir + " --script " + WriteScript("press tickbox\npress agree\nwait 10\n"))
                  .status,
              0);
    EXPECT_NE(Coral("--dump-prefs --data-dir " + dir).out.find("\"loadingPolicyShow\": 1"), std::string::npos);
    // From then on there is no box to press.
    EXPECT_EQ(Coral("--headless" + frames + " --data-dir " + dir + " --script " + WriteScript("press tickbox\n")).status, 1);
}

TEST_F(PlayProcessTest, ALineThatCannotBeCarriedOutStopsTheRunWithItsNumber) {
    struct Case {
        const char* script;
        const char* why;
    };
    const Case cases[] = {
        {"wait 2\nfly away\n", "line 2"},
        {"place 0 84\n", "line 1"},  // slot 0 is empty in the first tutorial step
        {"place 1 999\n", "line 1"},
        {"press nothing\n", "no control named 'nothing'"},
        // Known names, whose buttons are not on screen in the first game.
        {"press rate\n", "the control 'rate' is not on screen"},
        {"press BtnLanguageClose\n", "the control 'BtnLanguageClose' is not on screen"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        std::string path = WriteScript(c.script);
        CoralRun r = Coral("--headless --frames " + std::to_string(600 + kLoadingScreenFrames) + " --data-dir " + dir +
                               " --script " + path + " --dump-state",
                           Stderr::Keep);
        const std::string& out = r.out;
        EXPECT_EQ(r.status, 1);
        EXPECT_NE(out.find(c.why), std::string::npos) << out;
        EXPECT_NE(out.find("\"placements\""), std::string::npos) << "the state is dumped before exiting";
    }
}

}  // namespace
