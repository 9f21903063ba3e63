// Runs of the game binary: the bot game after game through the game-over popup and on the lucky wheel
// when the steps run out, and a script that answers the game-over popup.
#include "platform/json.h"
#include "platform/prefs.h"
#include "tests/endgame/stuck_game.h"
#include "tests/app/run_coral.h"
#include "tests/support/temp_dir.h"
#include "tests/support/returning_player.h"
#include "tests/support/game_process.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

// Counts the lines of the run's analytics log that carry this event name. A missing file leaves
// the stream unreadable, so the loop never runs and the count is 0.
int Events(const std::string& folder, const std::string& event) {
    std::ifstream in(folder + "/analytics.jsonl");
    int count = 0;
    for (std::string line; std::getline(in, line);) {
        // With exceptions turned off, a malformed or half-written line parses to a discarded
        // value, which is not an object and is passed over.
        eng::Json j = eng::Json::parse(line, nullptr, false);
        if (j.is_object() && j.value("event", "") == event) ++count;
    }
    return count;
}

// A returning player on a board where nothing of the tray fits (every other cell filled), with a score of 77
// and a best of 90.
bool StoreStuckGame(const std::string& data) {
    auto store = eng::OpenSqlitePrefStore(data + "/prefs.sqlite", eng::Checkpoints::OnlyWhenAsked);
    if (!store) return false;
    store->SetString("GameSetting", ReturningPlayerSetting());
    store->SetString("DataInGame", StuckGameJson(77, 90));
    return true;
}

// Uses EXPECT because gtest's ASSERT macros only work in functions returning void. Output that
// does not parse is recorded as a failure and an empty object is returned.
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

// Two launches share one data folder: 900 frames of play, then 1500 more after the store has been
// edited in between.
TEST(AutoplayProcess, OutOfStepsTheBotSpinsTheLuckyWheelAndPlaysOn) {
    TempDir dir;
    const std::string data = dir.Path().string();
    // Past the tutorial first, then the steps are gone.
    ASSERT_EQ(Coral("--headless --autoplay --seed 5 --frames 900 --data-dir " + data).status, 0);
    {
        // Opened in its own scope so that the handle is gone before the next launch opens the same
        // store.
        auto store = eng::OpenSqlitePrefStore(data + "/prefs.sqlite", eng::Checkpoints::OnlyWhenAsked);
        ASSERT_TRUE(store);
        store->SetInt("physicalNumber", 0);
    }
    CoralRun run = Coral("--headless --autoplay --seed 5 --frames 1500 --host sim --data-dir " + data + " --dump-state");
    ASSERT_EQ(run.status, 0) << run.out;
    eng::Json state = Parsed(run);
    // The store held 0 steps at launch, so a positive count has to come from a payment made during
    // this run.
    EXPECT_GT(state["steps"].get<int>(), 0) << "a spin paid steps";
    EXPECT_GT(state["placements"].get<int>(), 0) << "and the bot played on with them";
    eng::Json prefs = Parsed(Coral("--headless --data-dir " + data + " --dump-prefs"));
    // A day starts with 20 chances and a spin takes one, so a stored count below 20 shows that the
    // wheel was really used.
    EXPECT_LT(prefs["turntableNumber"].get<int>(), 20);
}

TEST(ScriptProcess, AScriptPressesTheGameOverPopupsButtonsAndNothingElse) {
    TempDir dir;
    const std::string data = dir.Path().string();
    ASSERT_TRUE(StoreStuckGame(data));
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

// A continue whose video the host reports watched only after the player has pressed restart: the game the
// player now plays takes the ended game's score on top of its own, and its board is left as it is, with
// whatever has been placed on it. It used to pay nothing. The same runs without the video's answer give
// the board and the score to compare with.
TEST(ScriptProcess, AContinueWatchedAfterARestartIsPaidIntoTheNewGame) {
    TempDir dir;
    const std::string data = dir.Path().string();
    ASSERT_TRUE(StoreStuckGame(data));
    struct Case {
        const char* name;
        const char* afterRestart;  // what the player does on the new board before the answer comes
        bool placed;
    };
    const Case cases[] = {
        {"nothing played yet", "wait 30\n", false},
        {"a piece placed", "wait 30\nplace 0 44\n", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string script = data + "/script.txt";
        // The run goes on past the answer, sent at 8 s.
        std::ofstream(script) << "wait 120\npress continue\nwait 30\npress restart\n" << c.afterRestart << "wait 600\n";
        auto run = [&](const std::string& name, bool answer) {
            const std::string folder = data + "/" + name;
            std::filesystem::create_directories(folder);
            std::filesystem::copy_file(data + "/prefs.sqlite", folder + "/prefs.sqlite");
            std::ofstream(folder + "/scenario.txt") << "videos = no_answer\n" << (answer ? "message = 8 WatchRewardVideoComplete\n" : "");
            CoralRun r = Coral("--headless --seed 11 --frames 1500 --host sim --host-scenario '" + folder + "/scenario.txt' --script " + script +
                               " --data-dir '" + folder + "' --dump-state");
            EXPECT_EQ(r.status, 0) << r.out;
            return std::make_pair(Parsed(r), Events(folder, "coral_video_show_restart"));
        };
        const auto [without, withoutEvents] = run(std::string(c.name) + " without", false);
        const auto [paid, paidEvents] = run(std::string(c.name) + " paid", true);
        ASSERT_TRUE(without.contains("score") && paid.contains("score"));
        EXPECT_EQ(withoutEvents, 0);
        EXPECT_EQ(paidEvents, 1);
        EXPECT_FALSE(without["gameOver"].get<bool>());
        EXPECT_EQ(!without["filled"].empty(), c.placed);
        EXPECT_EQ(without["score"].get<int>() > 0, c.placed);
        EXPECT_EQ(paid["filled"], without["filled"]) << "the new game's board is left as it is";
        EXPECT_EQ(paid["tray"], without["tray"]);
        EXPECT_EQ(paid["score"].get<int>(), without["score"].get<int>() + 77);
        EXPECT_EQ(paid["best"].get<int>(), std::max(90, paid["score"].get<int>()));
        EXPECT_EQ(paid["dialogs"], eng::Json::array()) << "nothing waits for the player";
        // The next launch reads the carried score.
        auto record = PlayedRecord(*DumpPrefs(data + "/" + c.name + " paid"));
        ASSERT_TRUE(record);
        EXPECT_EQ(record->currentScore, paid["score"].get<int>());
    }
}

}  // namespace
