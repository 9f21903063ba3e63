// Long runs of the game binary with the bot: game after game through the game-over popup, and the lucky
// wheel when the steps run out.
#include "platform/json.h"
#include "platform/prefs.h"
#include "tests/app/run_coral.h"
#include "tests/platform_store/temp_dir.h"

#include <gtest/gtest.h>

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
    // About 11 minutes of play at 60 frames a second.
    CoralRun run = Coral("--headless --autoplay --seed 3 --frames 40000 --host sim --data-dir " + data + " --dump-state");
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

}  // namespace
