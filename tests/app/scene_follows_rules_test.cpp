// The scene follows the board rules: a seeded game played through the pointer, checked after every move
// against the plain model of the same move (the board, the points, the stored undo step, the deal, the
// game-over verdict).
#include "app/autoplay.h"
#include "core/board_rules.h"
#include "economy/wangzhuan_popup.h"
#include "in_process_fixture.h"

#include <algorithm>

namespace {

std::vector<int> Sorted(std::vector<int> v) {
    std::sort(v.begin(), v.end());
    return v;
}

BoardRules::SlotFit FitOf(const BoardRules::Cells& board, int pieceId) {
    if (pieceId < 0) return BoardRules::SlotFit::Empty;
    return BoardRules::FitsAnywhere(board, PieceCells(pieceId)) ? BoardRules::SlotFit::Fits : BoardRules::SlotFit::Stuck;
}

BoardRules::Verdict VerdictOf(const PlaySnapshot& s) {
    std::array<BoardRules::SlotFit, 3> tray{};
    for (std::size_t slot = 0; slot < 3; ++slot) tray[slot] = FitOf(s.filled, s.tray[slot]);
    return BoardRules::GameOverTest(tray, FitOf(s.filled, s.hold));
}

class SceneFollowsRulesTest : public InProcessGame {};

TEST_F(SceneFollowsRulesTest, ASeededGameMatchesTheRulesAfterEveryMoveUntilItIsOver) {
    SkipTutorial();
    Launch();
    UntilIdle();
    ASSERT_TRUE(driver.Idle());
    constexpr int kMoves = 200;
    int moves = 0, holds = 0, clearings = 0, deals = 0;
    // A full score bar opens the reward popup, which pays gold only, once the bar has run up (a second at
    // most); it is closed before the next move, as a player would, once it has shown for a moment.
    auto closeReward = [&] {
        for (int i = 0; i < 75 && !(WangzhuanPopup::Instance && WangzhuanPopup::Instance->isShowing); ++i) Frame();
        for (int i = 0; i < 600; ++i) {
            WangzhuanPopup* reward = WangzhuanPopup::Instance;
            if (!reward || !reward->isShowing) return true;
            std::string why;
            if (!driver.Gesturing() && driver.quietFrames() >= 30)
                for (const char* control : {"reward_first_ok", "reward_ok", "reward_ok_plain"})
                    if (driver.PressControl(control, why)) break;
            Frame();
        }
        return false;
    };
    for (; moves < kMoves; ++moves) {
        ASSERT_TRUE(closeReward()) << "the reward popup did not close";
        UntilIdle();
        const PlaySnapshot before = TakeSnapshot();
        if (before.gameOver) break;
        SCOPED_TRACE("move " + std::to_string(moves));
        ASSERT_EQ(VerdictOf(before), BoardRules::Verdict::Playing) << "the game goes on only while a move is left";
        BoardRules::Tray tray{before.tray, before.hold};
        const int scoreBefore = game->currentScore;
        std::string why;

        // Every fifth move, and whenever nothing fits, the first piece goes to an empty hold slot, so the hold
        // path is checked too.
        const Autoplay::Move move = Autoplay::BestMove(before);
        const auto first = std::find_if(before.tray.begin(), before.tray.end(), [](int id) { return id >= 0; });
        if (before.hold < 0 && (moves % 5 == 4 || move.slot < 0) && first != before.tray.end()) {
            const int slot = static_cast<int>(first - before.tray.begin());
            ASSERT_TRUE(driver.Hold(slot, why)) << why;
            UntilIdle();
            const BoardRules::Deal deal = BoardRules::TakeFromSlot(tray, slot, BoardRules::TakeInto::Hold);
            const PlaySnapshot after = TakeSnapshot();
            EXPECT_EQ(after.hold, tray.hold);
            EXPECT_EQ(after.filled, before.filled);
            EXPECT_EQ(game->currentScore, scoreBefore);
            if (deal == BoardRules::Deal::Kept) {
                EXPECT_EQ(after.tray, tray.slots);
            }
            ++holds;
            continue;
        }

        if (move.slot < 0) {  // nothing fits and nothing can be set aside: the game-over test has its say
            for (int i = 0; i < 120 && !TakeSnapshot().gameOver; ++i) Frame();
            break;
        }
        const int pieceId = move.slot < 3 ? before.tray[static_cast<std::size_t>(move.slot)] : before.hold;
        BoardRules::Cells board = before.filled;
        const BoardRules::Placement placement = BoardRules::Place(board, PieceCells(pieceId), move.cell);
        ASSERT_FALSE(placement.squares.empty()) << "the bot only picks placements that fit";
        const DataPlacePiece expected = BoardRules::StepOf(before.filled, placement, before.tray);
        BoardRules::Deal deal = BoardRules::Deal::Kept;
        if (move.slot < 3)
            deal = BoardRules::TakeFromSlot(tray, move.slot, BoardRules::TakeInto::Board);
        else
            BoardRules::TakeFromHold(tray);

        ASSERT_TRUE(driver.Place(move.slot, move.cell, why)) << why;
        UntilIdle();
        const PlaySnapshot after = TakeSnapshot();
        EXPECT_EQ(after.filled, board);
        EXPECT_EQ(game->currentScore - scoreBefore, placement.points);
        ASSERT_FALSE(game->currentDataMode->dataPlacePieces.empty());
        const DataPlacePiece& stored = game->currentDataMode->dataPlacePieces.back();
        EXPECT_EQ(Sorted(stored.blocksHideIndex), Sorted(expected.blocksHideIndex));
        EXPECT_EQ(Sorted(stored.blocksShowIndex), Sorted(expected.blocksShowIndex));
        EXPECT_EQ(stored.DestroyLine, expected.DestroyLine);
        EXPECT_EQ(stored.pieces, expected.pieces);
        EXPECT_EQ(after.hold, tray.hold);
        if (deal == BoardRules::Deal::Fresh) {
            for (int id : after.tray) EXPECT_GE(id, 0) << "a fresh deal fills every slot";
            ++deals;
        } else {
            EXPECT_EQ(after.tray, tray.slots);
        }
        clearings += placement.cleared.cells.empty() ? 0 : 1;
        if (::testing::Test::HasFailure()) break;  // one wrong move makes every later one wrong too
    }
    const PlaySnapshot end = TakeSnapshot();
    EXPECT_EQ(end.gameOver, VerdictOf(end) == BoardRules::Verdict::GameOver);
    // The game was long enough to go through every path the model describes.
    EXPECT_GE(moves, 20);
    EXPECT_GE(holds, 2);
    EXPECT_GE(clearings, 3);
    EXPECT_GE(deals, 3);
}

}  // namespace
