/*
 * Runs the whole game scene on a memory store and checks that score, gold, settings and mode
 * records reach the stored prefs and survive bad input. Tests seed the store first and then call
 * Launch, because the start steps read what is stored there. After that they call GameManager
 * directly and compare its fields, the labels on screen and the stored text. Launch also starts
 * play, so a test that skips the tutorial begins with the TIME_10X10 record current. While the
 * tutorial runs nothing is saved, so most tests that check saved records call SkipTutorial first.
 */
#include "game_fixture.h"

#include "core/piece_manager.h"
#include "modes/time_mode.h"
#include "save/local_storage.h"
#include "save/saved_json.h"
#include "ui/popup_manager.h"

#include <climits>

namespace {

// A mode that records what the game tells it.
class RecordingMode : public eng::ComponentOf<RecordingMode>, public IGameMode {
public:
    std::vector<int> scoreCalls;
    // Registering here means the mode is known to PlayingManager once its first frame has run, so
    // a test must tick before it starts play.
    void Start() override { PlayingManager::Instance()->AddGameMode(this); }
    // Answers TIME because it takes the place of the scene's TimeMode.
    GameMode GetGameMode() override { return GameMode::TIME; }
    bool NextPiece() override { return false; }
    void Setup() override {}
    void ActionPlacePiece() override {}
    void ActionDestroyBlock() override {}
    void Reset() override {}
    void ReturnHome() override {}
    void UpdateScoreProcess(int value) override { scoreCalls.push_back(value); }
    void ShowIcon2() override {}
};

// Parses the stored text afresh instead of asking the running game, so a change that was never
// saved shows up. Load must come before the search, since it brings in the copy the game reads
// back. The record is returned by value because the container is local; a missing one fails the
// test and yields a default record instead of a null dereference.
DataMode StoredRecord(DataGameMode which) {
    DataInGame container;
    std::string error;
    EXPECT_TRUE(ParseDataInGame(eng::Prefs::Get().GetString("DataInGame", ""), container, error)) << error;
    EXPECT_TRUE(container.Load(&error)) << error;
    DataMode* record = container.FindDataMode(which);
    EXPECT_NE(record, nullptr);
    return record ? *record : DataMode{};
}

using GameManagerTest = GameFixture;

TEST_F(GameManagerTest, FirstLaunchWritesTheSettingsAndSevenRecords) {
    Launch();
    GameSetting stored;
    std::string error;
    ASSERT_TRUE(ParseGameSetting(eng::Prefs::Get().GetString("GameSetting", ""), stored, error)) << error;
    EXPECT_EQ(stored, GameSetting::FirstLaunch());
    EXPECT_FALSE(stored.muteMusic);
    EXPECT_FALSE(stored.muteSound);
    EXPECT_TRUE(stored.machineShock);
    EXPECT_TRUE(stored.tutorialClassic);
    EXPECT_TRUE(stored.tutorialHexa);
    EXPECT_EQ(stored.fillTimer, 0.f);

    // The text carries the records twice. The count before Load covers the structured list, and
    // the count after it covers the wrapped copy, so both are checked for seven.
    DataInGame container;
    ASSERT_TRUE(ParseDataInGame(eng::Prefs::Get().GetString("DataInGame", ""), container, error)) << error;
    EXPECT_EQ(container.dataGameModes.size(), 7u) << "the structured copy";
    ASSERT_TRUE(container.Load(&error));
    ASSERT_EQ(container.dataGameModes.size(), 7u) << "the copy that is read back";
    // Position and enum value must agree, from 0 to 6.
    for (int m = 0; m < 7; ++m) {
        SCOPED_TRACE(m);
        EXPECT_EQ(static_cast<int>(container.dataGameModes[static_cast<std::size_t>(m)].dataGameMode), m);
        EXPECT_EQ(container.dataGameModes[static_cast<std::size_t>(m)].currentScore, 0);
    }
    EXPECT_EQ(Public::Instance().Language, "America");
    // The fallback of -1 tells a key that was never written apart from a stored amount.
    EXPECT_EQ(eng::Prefs::Get().GetInt("Gold", -1), 500);
    EXPECT_TRUE(game->TutorialMode()) << "a fresh install starts with the tutorial";
}

TEST_F(GameManagerTest, StoredCountryKeyIsLoaded) {
    eng::Prefs::Get().SetString("Language", "Brazil");
    Launch();
    EXPECT_EQ(Public::Instance().Language, "Brazil");
}

// A key a newer version wrote has no texts here; the game shows the default's and keeps the stored text.
TEST_F(GameManagerTest, AStoredCountryKeyOfNoCountryShowsTheDefault) {
    // The capture starts before Launch because the message is logged during start-up.
    eng::LogCapture log;
    eng::Prefs::Get().SetString("Language", "Vinland");
    Launch();
    EXPECT_EQ(Public::Instance().Language, "America");
    EXPECT_EQ(eng::Prefs::Get().GetString("Language"), "Vinland");
    EXPECT_EQ(log.Count("\"Vinland\" is not a known key"), 1);
}

// PlayGame(false) resumes the stored score and PlayGame(true) drops it. Here 7 survives going home
// and a replay sets it to 0. The later 3 is dropped by PlayGame(true), and the best score stays 7
// because 3 does not beat it.
TEST_F(GameManagerTest, LeavingAndPlayingAgainResumesTheScoreAndReplayStartsFromZero) {
    SkipTutorial();
    Launch();
    game->UpdateScore(7);
    game->GoHome();
    game->PlayGame(false);
    EXPECT_EQ(game->currentScore, 7);
    EXPECT_EQ(game->bestScore, 7);

    game->ReplayGame(true);
    EXPECT_EQ(game->currentScore, 0);
    EXPECT_EQ(game->bestScore, 7) << "the best score survives a replay";
    EXPECT_EQ(StoredRecord(DataGameMode::TIME_10X10).currentScore, 0);
    EXPECT_EQ(StoredRecord(DataGameMode::TIME_10X10).bestScore, 7);

    game->UpdateScore(3);
    game->PlayGame(true);
    EXPECT_EQ(game->currentScore, 0);
    EXPECT_EQ(game->bestScore, 7);
}

// Gold or a score at the integer limit used to overflow into a negative number; counters stop at kCounterMax.
TEST_F(GameManagerTest, GoldAndScoreStopAtTheCountersMaximumInsteadOfOverflowing) {
    eng::Prefs::Get().SetInt("Gold", INT_MAX);
    SkipTutorial();
    Launch();
    game->UpdateGold(22);
    EXPECT_EQ(Public::Instance().localStorage.Gold(), kCounterMax);
    EXPECT_EQ(eng::Prefs::Get().GetInt("Gold", -1), kCounterMax);
    // From kCounterMax the first call brings gold to 0 and the second to -kCounterMax, so a debt
    // as large as the maximum is kept as it is.
    game->UpdateGold(-kCounterMax);
    game->UpdateGold(-kCounterMax);
    EXPECT_EQ(Public::Instance().localStorage.Gold(), -kCounterMax);

    // Five below the maximum plus 22 would end 17 above it, so the score must stop at the limit,
    // in memory and in the stored record.
    game->currentScore = kCounterMax - 5;
    game->UpdateScore(22);
    EXPECT_EQ(game->currentScore, kCounterMax);
    EXPECT_EQ(game->bestScore, kCounterMax);
    EXPECT_EQ(StoredRecord(DataGameMode::TIME_10X10).currentScore, kCounterMax);
}

TEST_F(GameManagerTest, ReplayClearsTheUndoHistoryAndTheBoard) {
    SkipTutorial();
    Launch();
    DataPlacePiece step;
    step.blocksHideIndex = {1, 2};
    game->currentDataMode->AddDataPlacePiece(step);
    game->currentDataMode->blocksModeIndex = {1, 2};
    // Saves the step and the board first, so that the stored record has something for the replay
    // to clear.
    game->SaveDataMode();
    game->ReplayGame(false);
    DataMode stored = StoredRecord(DataGameMode::TIME_10X10);
    EXPECT_TRUE(stored.dataPlacePieces.empty());
    EXPECT_TRUE(stored.blocksModeIndex.empty());
    EXPECT_FALSE(playing->CanUndo());
}

TEST_F(GameManagerTest, ScoreOfZeroStillRewritesSavesAndTellsTheMode) {
    SkipTutorial();
    // The scene is built by hand here, not through Launch, because the mode has to be swapped
    // before the first frame runs the start steps.
    BuildScene();
    // The scene's own score bar makes way for the recording mode.
    eng::DestroyImmediate(eng::Scene::Current().FindFirst<TimeMode>()->gameObject());
    auto* mode = eng::CreateObject("RecordingMode")->AddComponent<RecordingMode>();
    Frames(1);
    game = GameManager::Instance();
    game->PlayGame(false);  // the mode registered after the launch's game start
    game->UpdateScore(4);
    // Forgets the call made for the 4 points, so that the list ends up holding just the call for
    // zero.
    mode->scoreCalls.clear();
    int before = store->WritesOf("DataInGame");
    // A wrong text is planted in the label. If a score of zero returned early, it would still read
    // "stale" and not "4".
    game->currentScoreText->SetText("stale");
    game->UpdateScore(0);
    EXPECT_EQ(store->WritesOf("DataInGame"), before + 1);
    EXPECT_EQ(game->currentScoreText->text(), "4");
    EXPECT_EQ(mode->scoreCalls, (std::vector<int>{0}));
}

TEST_F(GameManagerTest, NothingIsSavedWhileTheTutorialRuns) {
    Launch();
    ASSERT_TRUE(game->TutorialMode());
    std::string before = eng::Prefs::Get().GetString("DataInGame", "");
    // The write count is compared as well as the text, because saving identical text again would
    // leave the text unchanged.
    int writes = store->WritesOf("DataInGame");
    game->UpdateScore(25);
    game->SaveDataMode();
    EXPECT_EQ(store->WritesOf("DataInGame"), writes);
    EXPECT_EQ(eng::Prefs::Get().GetString("DataInGame", ""), before);
}

TEST_F(GameManagerTest, GoldChangesAreStoredAndShown) {
    SkipTutorial();
    Launch();
    game->UpdateGold(-20);
    EXPECT_EQ(eng::Prefs::Get().GetInt("Gold", 0), 480);
    EXPECT_EQ(game->lab_Gold->text(), "480");
    game->UpdateGold(0);
    EXPECT_EQ(game->lab_Gold->text(), "480");
}

TEST_F(GameManagerTest, UnreadableStoredTextIsKeptAsideAndTheDefaultsUsed) {
    struct Case {
        const char* name;
        const char* key;
        std::string text;
    };
    // The rows break the text at different depths: the outer JSON, the field types, and the JSON
    // wrapped inside a string. The nested and the five-megabyte rows also show that size alone
    // neither stops the launch nor shortens the copy set aside.
    const Case cases[] = {
        {"game: not JSON", "DataInGame", "this is not json"},
        {"game: truncated", "DataInGame", R"({"dataGameModes":[{"dataGameMode":3,"currentSc)"},
        {"game: wrong types", "DataInGame", R"({"dataGameModes":"seven","jsonGameMode":12})"},
        {"game: wrapped copy unreadable", "DataInGame", R"({"dataGameModes":[],"jsonGameMode":"{\"private_ad\":[{\"currentScore\":\"x\"}]}"})"},
        {"game: deeply nested", "DataInGame", std::string(100000, '[')},
        {"game: megabytes of garbage", "DataInGame", std::string(5 * 1024 * 1024, '\x7f')},
        {"settings: not JSON", "GameSetting", "{{{"},
        {"settings: wrong types", "GameSetting", R"({"muteMusic":"loud"})"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ResetWorld();
        eng::Prefs::Get().SetString(c.key, c.text);
        eng::Prefs::Get().SetInt("Gold", 1234);
        eng::LogCapture log;
        Launch();
        EXPECT_TRUE(log.Contains("cannot be read"));
        // The untouched text moves to the key with ".corrupt" added, such as "DataInGame.corrupt",
        // and must match to the byte.
        EXPECT_EQ(eng::Prefs::Get().GetString(std::string(c.key) + ".corrupt", ""), c.text);
        EXPECT_EQ(eng::Prefs::Get().GetInt("Gold", 0), 1234) << "nothing else is lost";
        EXPECT_EQ(game->dataInGame.dataGameModes.size(), 7u);
        EXPECT_NE(game->currentDataMode, nullptr);
    }
}

TEST_F(GameManagerTest, AContainerMissingAModeRecordGetsItWithDefaults) {
    SkipTutorial();
    DataInGame partial;
    partial.Load(nullptr);
    partial.dataGameModes.erase(partial.dataGameModes.begin() + 3);  // TIME_10X10, the one played
    partial.dataGameModes[0].bestScore = 99;
    // Save comes after the edits and before ToJson, so that the wrapped copy, the one read back,
    // holds them too.
    partial.Save();
    eng::Prefs::Get().SetString("DataInGame", ToJson(partial));
    Launch();
    ASSERT_NE(game->currentDataMode, nullptr);
    EXPECT_EQ(game->currentDataMode->dataGameMode, DataGameMode::TIME_10X10);
    EXPECT_EQ(game->currentDataMode->currentScore, 0);
    EXPECT_EQ(game->dataInGame.FindDataMode(DataGameMode::CLASSIC_8X8)->bestScore, 99) << "the others are kept";
}

TEST_F(GameManagerTest, RotateNeedsEnoughGoldToEnterRotationMode) {
    SkipTutorial();
    Launch();
    struct Case {
        int gold;
        bool toggles;
    };
    // 119 and 120 lie on either side of the gold needed, so one press is refused and the next
    // accepted.
    for (Case c : {Case{119, false}, Case{120, true}}) {
        SCOPED_TRACE(c.gold);
        playing->isRotating = false;
        Public::Instance().localStorage.SetGold(c.gold);
        game->btn_Rotate();
        EXPECT_EQ(playing->isRotating, c.toggles);
        Popup* freeGold = PopupManager::instance->GetPopupById("AddProp");
        ASSERT_NE(freeGold, nullptr);
        EXPECT_EQ(freeGold->isShowing, !c.toggles) << "too little gold asks for the free-gold popup";
        if (freeGold->isShowing) {
            // The popup from the refused press must be gone before the next case, which expects it
            // not to be showing.
            freeGold->Hide(Cancelled::No);
            Seconds(1);
        }
        EXPECT_EQ(Public::Instance().localStorage.Gold(), c.gold) << "entering rotation mode costs nothing";
    }
    // The last case left rotation mode on, so this press turns it off.
    game->btn_Rotate();
    EXPECT_FALSE(playing->isRotating) << "a second press leaves rotation mode";
}

}  // namespace
