// The script reader and the pointer driver in this process: lines it refuses (with their number and
// reason), files it cannot use, and the gestures it makes landing where they were asked to.
#include "app/autoplay.h"
#include "core/piece_manager.h"
#include "modes/booster_manager.h"
#include "in_process_fixture.h"
#include "tests/support/temp_dir.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

namespace {

class ScriptRunnerTest : public InProcessGame {
protected:
    void LaunchReturningPlayer() {
        SkipTutorial();
        Launch();
        for (int i = 0; i < 600 && !driver.Idle(); ++i) Frame();  // the first deal flies into the tray
        ASSERT_TRUE(driver.Idle());
    }
    // The board cells a piece covers when its topmost-then-leftmost square goes on `cell`.
    static std::vector<int> CoveredCells(int pieceId, int cell) {
        std::vector<int> out;
        for (auto [dx, dy] : PieceCells(pieceId)) out.push_back(cell + dy * 10 + dx);
        return out;
    }
};

TEST_F(ScriptRunnerTest, ALineThatCannotBeCarriedOutStopsTheRunWithItsNumberAndReason) {
    struct Case {
        const char* script;
        const char* error;  // what the failure says
    };
    const Case cases[] = {
        {"place 1", "script line 1: place needs a slot 0..3 and a cell (place 1)"},
        {"# a comment\n\n   \nplace 4 10", "script line 4: place needs a slot 0..3 and a cell"},
        {"place one 10", "script line 1: place needs a slot 0..3 and a cell"},
        {"place 0 10 11", "script line 1: place needs a slot 0..3 and a cell"},
        {"place 0 100", "script line 1: cell 100 is not on the board"},
        {"place 0 -1", "script line 1: cell -1 is not on the board"},
        {"place 3 10", "script line 1: the hold slot is empty"},
        {"wait -1", "script line 1: wait needs a frame count"},
        {"wait soon", "script line 1: wait needs a frame count"},
        {"hold 3", "script line 1: hold needs a slot 0..2"},
        {"tap 4", "script line 1: tap needs a slot 0..3"},
        {"press", "script line 1: press needs a control name"},
        {"press cell x", "script line 1: press cell needs a cell index"},
        {"press cell 100", "script line 1: cell 100 is not on the board"},
        {"press jump", "script line 1: no control named 'jump'"},
        {"hover jump", "script line 1: no control named 'jump'"},
        {"back now", "script line 1: back takes nothing after it"},
        {"jump 3", "script line 1: unknown command 'jump'"},
        {"PLACE 0 10", "script line 1: unknown command 'PLACE'"},
        {"wait 2 # a comment after a command\nteleport", "script line 2: unknown command 'teleport' (teleport)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        ResetWorld();
        LaunchReturningPlayer();
        ScriptRunner script;
        ASSERT_TRUE(script.LoadText(c.script));
        EXPECT_EQ(RunScript(script, 600), ScriptRunner::Status::Failed);
        EXPECT_EQ(script.error().rfind(c.error, 0), 0u) << script.error();
    }
}

TEST_F(ScriptRunnerTest, AScriptOfCommentsAndBlankLinesIsDoneOnceTheGameIsIdle) {
    LaunchReturningPlayer();
    ScriptRunner script;
    ASSERT_TRUE(script.LoadText("# nothing to do\n\n  # still nothing\n"));
    EXPECT_EQ(RunScript(script, 600), ScriptRunner::Status::Done);
    EXPECT_EQ(driver.placements(), 0);
}

TEST_F(ScriptRunnerTest, AFileThatCannotBeUsedIsRefusedWithItsPath) {
    TempDir dir;
    {
        std::ofstream big(dir.File("big.txt"), std::ios::binary);
        const std::string line = "wait 1\n";
        for (std::size_t written = 0; written <= 4u * 1024 * 1024; written += line.size()) big << line;
    }
    std::ofstream(dir.File("good.txt")) << "wait 1\n";
    std::filesystem::create_directory(dir.File("folder"));
    struct Case {
        std::string path;
        bool loads;
        std::string error;
    };
    const Case cases[] = {
        {dir.File("missing.txt"), false, "the script '" + dir.File("missing.txt") + "' cannot be read"},
        {dir.File("folder"), false, "the script '" + dir.File("folder") + "' is not a file"},
        {dir.File("big.txt"), false, "the script '" + dir.File("big.txt") + "' is larger than 4 MiB"},
        {dir.File("good.txt"), true, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        ScriptRunner script;
        std::string error;
        EXPECT_EQ(script.Load(c.path, error), c.loads);
        EXPECT_EQ(error, c.error);
    }
}

TEST_F(ScriptRunnerTest, APlacedPieceCoversTheCellsAskedForFromItsTopLeftSquare) {
    for (int slot = 0; slot < 3; ++slot) {
        SCOPED_TRACE("slot " + std::to_string(slot));
        ResetWorld();
        LaunchReturningPlayer();
        const PlaySnapshot before = TakeSnapshot();
        const int piece = before.tray[static_cast<std::size_t>(slot)];
        ASSERT_GE(piece, 0);
        // The first cell from the middle of the board back where the whole piece is on the board.
        int cell = 44;
        while (true) {
            bool fits = true;
            for (auto [dx, dy] : PieceCells(piece)) fits = fits && (cell % 10 + dx < 10 && cell / 10 + dy < 10);
            if (fits) break;
            --cell;
        }
        ScriptRunner script;
        ASSERT_TRUE(script.LoadText("place " + std::to_string(slot) + " " + std::to_string(cell)));
        ASSERT_EQ(RunScript(script, 600), ScriptRunner::Status::Done) << script.error();
        EXPECT_EQ(driver.placements(), 1);
        const PlaySnapshot after = TakeSnapshot();
        const std::vector<int> covered = CoveredCells(piece, cell);
        for (int i = 0; i < 100; ++i) {
            const bool wanted = std::find(covered.begin(), covered.end(), i) != covered.end();
            EXPECT_EQ(after.filled[static_cast<std::size_t>(i)], before.filled[static_cast<std::size_t>(i)] || wanted) << "cell " << i;
        }
    }
}

TEST_F(ScriptRunnerTest, HoldingParksTheSlotsPieceAndPlacingFromTheHoldSlotEmptiesIt) {
    LaunchReturningPlayer();
    const PlaySnapshot before = TakeSnapshot();
    ASSERT_EQ(before.hold, -1);
    ScriptRunner script;
    ASSERT_TRUE(script.LoadText("hold 2"));
    ASSERT_EQ(RunScript(script, 600), ScriptRunner::Status::Done) << script.error();
    const PlaySnapshot held = TakeSnapshot();
    EXPECT_EQ(held.hold, before.tray[2]);
    EXPECT_EQ(held.tray[2], -1);
    EXPECT_EQ(held.tray[0], before.tray[0]);

    ScriptRunner place;
    ASSERT_TRUE(place.LoadText("place 3 0"));
    ASSERT_EQ(RunScript(place, 600), ScriptRunner::Status::Done) << place.error();
    EXPECT_EQ(TakeSnapshot().hold, -1);
    for (int cell : CoveredCells(before.tray[2], 0)) EXPECT_TRUE(TakeSnapshot().filled[static_cast<std::size_t>(cell)]) << cell;
}

// A hover is the place gesture without the release: the piece stays lifted over the cells asked for, shows
// them as its landing cells, and nothing is placed however long the finger rests there.
TEST_F(ScriptRunnerTest, AHoverKeepsThePieceLiftedOverItsLandingCellsWithoutPlacingIt) {
    LaunchReturningPlayer();
    const PlaySnapshot before = TakeSnapshot();
    const int piece = before.tray[0];
    ASSERT_GE(piece, 0);
    const int scoreBefore = GameManager::Instance()->currentScore;
    ScriptRunner script;
    ASSERT_TRUE(script.LoadText("hover 0 0"));
    EXPECT_EQ(RunScript(script, 120), ScriptRunner::Status::Running) << "the finger never lifts";
    Piece* lifted = PieceManager::Instance()->piecesInGame[0].get();
    ASSERT_NE(lifted, nullptr);
    EXPECT_TRUE(PlayingManager::Instance()->IsDrag);
    std::vector<int> previewed;
    for (const auto& cell : lifted->blocksOnBoard) previewed.push_back(cell->blockIndex);
    std::sort(previewed.begin(), previewed.end());
    std::vector<int> covered = CoveredCells(piece, 0);
    std::sort(covered.begin(), covered.end());
    EXPECT_EQ(previewed, covered);
    EXPECT_EQ(driver.placements(), 0);
    EXPECT_EQ(GameManager::Instance()->currentScore, scoreBefore);
    EXPECT_EQ(TakeSnapshot().tray, before.tray);
}

// A hover on a named control keeps the finger on it: the button swells as it does under a finger and does
// not act until the finger comes up.
TEST_F(ScriptRunnerTest, AHoverOnAControlShowsItPressedWithoutActing) {
    LaunchReturningPlayer();
    eng::GameObject* hammer = eng::Scene::Current().Find("BtnHammer");
    ASSERT_NE(hammer, nullptr);
    const float rest = hammer->localScale().x;
    ScriptRunner script;
    ASSERT_TRUE(script.LoadText("hover hammer\n"));
    EXPECT_EQ(RunScript(script, 600), ScriptRunner::Status::Done) << script.error();
    for (int i = 0; i < 5; ++i) Frame();
    EXPECT_GT(hammer->localScale().x, rest) << "the button shows pressed";
    EXPECT_EQ(BoosterManager::Instance()->GetBoosterType(), BoosterType::NONE) << "a finger still down has not pressed it";
    eng::Input::PointerUp(eng::Input::PointerPosition());
    for (int i = 0; i < 3; ++i) Frame();
    EXPECT_EQ(BoosterManager::Instance()->GetBoosterType(), BoosterType::ONE_BLOCK_DESTROY) << "lifted, the press counts";
}

TEST_F(ScriptRunnerTest, APieceDroppedWhereItDoesNotFitGoesBackAndIsNotCounted) {
    LaunchReturningPlayer();
    const PlaySnapshot before = TakeSnapshot();
    // Every piece of the first deal is wider or taller than one square, so its top-left square on the last
    // cell leaves the rest of it off the board.
    int slot = -1;
    for (int s = 0; s < 3 && slot < 0; ++s)
        if (PieceCells(before.tray[static_cast<std::size_t>(s)]).size() > 1) slot = s;
    ASSERT_GE(slot, 0);
    ScriptRunner script;
    ASSERT_TRUE(script.LoadText("place " + std::to_string(slot) + " 99"));
    ASSERT_EQ(RunScript(script, 600), ScriptRunner::Status::Done) << script.error();
    EXPECT_EQ(driver.placements(), 0);
    EXPECT_EQ(TakeSnapshot().tray, before.tray);
    EXPECT_EQ(TakeSnapshot().filled, before.filled);
}

// The bot's choice on a board it is given: a line it can close beats packing, and a full board has no move.
TEST_F(ScriptRunnerTest, TheBotClosesALineWhenItCanAndHasNoMoveOnAFullBoard) {
    LaunchReturningPlayer();  // the piece templates the bot reads
    int square = -1;
    for (int id = 0; id < 64 && square < 0; ++id)
        if (PieceCells(id).size() == 1) square = id;
    ASSERT_GE(square, 0) << "the catalogue has a single square";
    PlaySnapshot s;
    s.playing = true;
    for (int x = 0; x < 9; ++x) s.filled[static_cast<std::size_t>(70 + x)] = true;  // row 7 but its last cell
    s.tray = {-1, square, -1};
    const Autoplay::Move m = Autoplay::BestMove(s);
    EXPECT_EQ(m.slot, 1);
    EXPECT_EQ(m.cell, 79);
    EXPECT_GE(m.score, 100) << "a closed line weighs a hundred";

    s.filled.fill(true);
    EXPECT_EQ(Autoplay::BestMove(s).slot, -1);
    EXPECT_EQ(Autoplay::AnyMove(s, 7).slot, -1);
    s.filled[55] = false;
    const Autoplay::Move only = Autoplay::AnyMove(s, 12345);
    EXPECT_EQ(only.slot, 1);
    EXPECT_EQ(only.cell, 55);
}

}  // namespace
