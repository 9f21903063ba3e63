// A store whose values were edited or damaged past their ranges, played by the game binary: each such value
// is shown as the nearest the game keeps, with a log line, and the rest of the progress stays.
#include "platform/json.h"
#include "platform/prefs.h"
#include "save/local_storage.h"
#include "save/saved_json.h"
#include "save/saved_records.h"
#include "tests/app/run_coral.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Every occurrence of `from` in `text` replaced by `to`.
std::string Replaced(std::string text, const std::string& from, const std::string& to) {
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) text.replace(at, from.size(), to);
    return text;
}

TEST(HostileValuesProcess, ScoresStaminaAndFillOutOfRangeAreHeldToItAndTheRestIsKept) {
    TempDir dir;
    const std::string data = dir.Path().string();
    {
        auto store = eng::OpenSqlitePrefStore(data + "/prefs.sqlite", eng::Checkpoints::OnlyWhenAsked);
        ASSERT_TRUE(store);
        DataInGame saved;
        saved.Load();
        DataMode& time = saved.dataGameModes[static_cast<int>(DataGameMode::TIME_10X10)];
        time.currentScore = 2147483647;
        time.bestScore = 123456789;  // written past an int below, which no int field can hold
        time.blocksModeIndex = {5, 17, 42};
        saved.Save();
        store->SetString("DataInGame", Replaced(ToJson(saved), "123456789", "4294967296"));
        // A fill past what a float holds, beside the settings it must not cost: the tutorial done.
        GameSetting setting = GameSetting::FirstLaunch();
        setting.tutorialClassic = false;
        setting.fillTimer = 0.5f;
        store->SetString("GameSetting", Replaced(ToJson(setting), "\"fillTimer\":0.5", "\"fillTimer\":1e300"));
        store->SetInt("physicalNumber", -5);
        store->SetInt("turntableNumber", 5000);
    }
    const CoralRun run = Coral("--headless --frames 30 --data-dir " + data + " --dump-state", Stderr::Keep);
    ASSERT_EQ(run.status, 0) << run.out;
    const std::size_t json = run.out.rfind("\n{");
    ASSERT_NE(json, std::string::npos) << run.out;
    const auto state = eng::ParseJson(run.out.substr(json + 1));
    ASSERT_TRUE(state) << run.out;
    EXPECT_EQ((*state)["score"], kCounterMax) << "the score is shown at the cap, as every sum stops there";
    EXPECT_EQ((*state)["best"], kCounterMax) << "and the best score no higher";
    EXPECT_EQ((*state)["steps"], 0);
    EXPECT_EQ((*state)["filled"], eng::Json::parse("[5,17,42]")) << "the board of the saved game is kept";
    for (const char* said : {"[SavedGame] The saved currentScore of mode 3 (2147483647)", "[SavedGame] The saved bestScore of mode 3 (2147483647)",
                             "[LocalStorage] The stored \"physicalNumber\" (-5)", "[SavedGame] The saved fill of the score bar"})
        EXPECT_NE(run.out.find(said), std::string::npos) << said;
    EXPECT_EQ(run.out.find("cannot be read"), std::string::npos) << "nothing of the saved game is set aside";

    const auto prefs = eng::ParseJson(Coral("--headless --data-dir " + data + " --dump-prefs").out);
    ASSERT_TRUE(prefs);
    EXPECT_FALSE(prefs->contains("DataInGame.corrupt"));
    EXPECT_FALSE(prefs->contains("GameSetting.corrupt"));
    GameSetting setting;
    std::string error;
    ASSERT_TRUE(ParseGameSetting(prefs->value("GameSetting", ""), setting, error)) << error;
    EXPECT_FALSE(setting.tutorialClassic) << "the settings beside the fill are kept";
}

}  // namespace
