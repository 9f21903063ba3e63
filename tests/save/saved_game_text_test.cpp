// The kept text of the saved game is, after every kind of change to any record, byte for byte the text the
// records are written to from scratch.
#include "save/saved_game_text.h"
#include "save/saved_json.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

namespace {

// Texts that need escaping, once and twice over: quotes, back slashes, control bytes, non-ASCII, bad UTF-8.
const std::vector<std::string> kAwkwardTexts = {
    "", "plain", "a \"quoted\" word", "back\\slash", "tab\tand\nnew line", std::string("nul\0byte", 8),
    "\x01\x1f", "caf\xc3\xa9 \xe2\x82\xac", "stray \xff byte", "cut \xe2\x82", "{\"private_ad\":[1,2]}",
};

class SavedGameTextTest : public ::testing::Test {
protected:
    void SetUp() override {
        game.Load();  // one fresh record per mode
        ASSERT_GE(game.dataGameModes.size(), 3u);
    }

    // One random change to one random record: what a placement, a clearing, an undo or a booster does.
    void Change(DataMode& m) {
        const std::string& text = kAwkwardTexts[Pick(kAwkwardTexts.size())];
        switch (Pick(7)) {
            case 0: m.currentScore += static_cast<int>(Pick(50)); break;
            case 1: m.blocksModeIndex.push_back(static_cast<int>(Pick(100))); break;
            case 2: m.blocksModeIndex.clear(); break;
            case 3: {
                DataPlacePiece step;
                step.blocksHideIndex = {static_cast<int>(Pick(100))};
                step.pieces = {static_cast<int>(Pick(31)), -1, 4};
                step.dataPosition = text;
                m.AddDataPlacePiece(step);
                break;
            }
            case 4: m.bombDetails.push_back({static_cast<int>(Pick(100)), static_cast<int>(Pick(9))}); break;
            case 5: m.List_ChoosePieces[Pick(4)] = static_cast<int>(Pick(31)) - 1; break;
            default:
                if (!m.dataPlacePieces.empty()) m.dataPlacePieces.back().dataPiecesShape = text;
                break;
        }
    }
    std::size_t Pick(std::size_t n) { return std::uniform_int_distribution<std::size_t>(0, n - 1)(rng); }

    std::mt19937 rng{5};
    DataInGame game;
    SavedGameText kept;
};

TEST_F(SavedGameTextTest, MatchesTheTextWrittenFromScratchAfterEveryChange) {
    for (int round = 0; round < 400; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        const std::size_t current = round < 200 ? 1 : Pick(game.dataGameModes.size());
        Change(game.dataGameModes[current]);
        // Now and then another record changes behind the saver's back (a load, a mode switch, a reset).
        if (round % 7 == 0) Change(game.dataGameModes[(current + 1) % game.dataGameModes.size()]);

        DataInGame fresh = game;
        fresh.SaveDataMode(fresh.dataGameModes[current]);
        const std::string expected = ToJson(fresh);

        ASSERT_EQ(kept.Save(game, game.dataGameModes[current]), expected);
        ASSERT_EQ(game, fresh);  // the same copies refreshed, jsonGameMode included
    }
}

TEST_F(SavedGameTextTest, FollowsRecordsAddedAndRemoved) {
    DataMode& first = game.dataGameModes[0];
    Change(first);
    kept.Save(game, first);
    DataMode extra;
    extra.currentScore = 7;
    game.dataGameModes.push_back(extra);
    for (int removed = 0; removed < 2; ++removed) {
        SCOPED_TRACE(removed ? "after a record is removed" : "after a record is added");
        DataInGame fresh = game;
        fresh.SaveDataMode(fresh.dataGameModes[0]);
        EXPECT_EQ(kept.Save(game, game.dataGameModes[0]), ToJson(fresh));
        game.dataGameModes.erase(game.dataGameModes.begin() + 1);
    }
}

}  // namespace
