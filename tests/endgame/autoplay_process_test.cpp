// Runs of the game binary: the bot game after game through the game-over popup and on the lucky wheel
// when the steps run out, and a script that answers the game-over popup.
#include "platform/json.h"
#include "platform/prefs.h"
#include "tests/endgame/stuck_game.h"
#include "tests/app/run_coral.h"
#include "tests/support/temp_dir.h"
#include "tests/support/returning_player.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace {

int Events(const std::string& folder, const std::string& event) {
    std::ifstream in(folder + "/analytics.jsonl");
    int count = 0;
    for (std::string line; std::getline(in, line);) {
        eng::Json j = eng::Json::parse(line, nullptr, false);
        if (j.is_object() && j.value("event", "") == event) ++count;
    }
    return count;
}

eng::Json Parsed(const CoralRun& run) {
    auto j = eng::ParseJson(run.out);
    EXPECT_TRUE(j) << run.out;
    return j ? *j : eng::Json::object();
}

TEST(AutoplayProcess, PlaysGameAfterGameThroughTheGameOverPopup) {
    TempDir dir;
    const std::string data = dir.Path().string();
    // About 14 minutes of play at 60 frames a second: with this seed four games end in it (three end in
    // 40000 frames with seeds 4 and 5, two with this one).
    CoralRun run = Coral("--headless --autoplay --seed 3 --frames 50000 --host sim --data-dir " + data + " --dump-state");
    ASSERT_EQ(run.status, 0) << run.out;
    const int gameOvers = Events(data, "coral_interstitial_show_reward");
    EXPECT_GE(gameOvers, 3) << "each game over opens the popup, which asks for an interstitial";
    eng::Json state = Parsed(run);
    EXPECT_GT(state["best"].get<int>(), state["score"].get<int>()) << "the last game started again from 0";
    EXPECT_GT(state["placements"].get<int>(), 100);
}

TEST(AutoplayProcess, OutOfStepsTheBotSpinsTheLuckyWheelAndPlaysOn) {
    TempDir dir;
    const std::string data = dir.Path().string();
    // Past the tutorial first, then the steps are gone.
    ASSERT_EQ(Coral("--headless --autoplay --seed 5 --frames 900 --data-dir " + data).status, 0);
    {
        auto store = eng::OpenSqlitePrefStore(data + "/prefs.sqlite", eng::Checkpoints::OnlyWhenAsked);
        ASSERT_TRUE(store);
        store->SetInt("physicalNumber", 0);
    }
    CoralRun run = Coral("--headless --autoplay --seed 5 --frames 1500 --host sim --data-dir " + data + " --dump-state");
    ASSERT_EQ(run.status, 0) << run.out;
    eng::Json state = Parsed(run);
    EXPECT_GT(state["steps"].get<int>(), 0) << "a spin paid steps";
    EXPECT_GT(state["placements"].get<int>(), 0) << "and the bot played on with them";
    eng::Json prefs = Parsed(Coral("--headless --data-dir " + data + " --dump-prefs"));
    EXPECT_LT(prefs["turntableNumber"].get<int>(), 20);
}

TEST(ScriptProcess, AScriptPressesTheGameOverPopupsButtonsAndNothingElse) {
    TempDir dir;
    const std::string data = dir.Path().string();
    {
        // A returning player on a board where nothing of the tray fits: every other cell filled.
        auto store = eng::OpenSqlitePrefStore(data + "/prefs.sqlite", eng::Checkpoints::OnlyWhenAsked);
        ASSERT_TRUE(store);
        store->SetString("GameSetting", ReturningPlayerSetting());
        store->SetString("DataInGame", StuckGameJson(77, 90));
    }
    struct Case {
        const char* name;
        const char* script;
        int status, score;
    };
    const Case cases[] = {
        {"a move on the finished board", "wait 120\nplace 0 1\n", 1, 77},
        {"restart", "wait 120\npress restart\nwait 30\n", 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string script = data + "/script.txt";
        std::ofstream(script) << c.script;
        // The store is copied, so each case starts from the finished board.
        const std::string run = data + "/" + c.name;
        std::filesystem::create_directories(run);
        std::filesystem::copy_file(data + "/prefs.sqlite", run + "/prefs.sqlite");
        CoralRun r = Coral("--headless --script " + script + " --frames 2000 --data-dir '" + run + "' --dump-state", Stderr::Keep);
        EXPECT_EQ(r.status, c.status) << r.out;
        const std::size_t json = r.out.rfind("{\"score\"");
        ASSERT_NE(json, std::string::npos) << r.out;
        auto state = eng::ParseJson(r.out.substr(json));
        ASSERT_TRUE(state) << r.out;
        EXPECT_EQ((*state)["score"], c.score);
        EXPECT_EQ((*state)["best"], 90);
        if (c.status != 0) {
            EXPECT_NE(r.out.find("a dialog is open"), std::string::npos) << r.out;
        }
    }
}

}  // namespace
