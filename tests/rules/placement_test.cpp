// A placement on drawn boards: where a piece fits, what it fills, which lines go, what it scores and what
// undo gives back.
#include "tests/rules/rules_fixture.h"

#include <gtest/gtest.h>

namespace {
using namespace rules_test;
using rules::move::Place;

const std::string kFull = "##########";

// Each case plays one move on a fresh game and checks the returned events against the state it
// leaves. A refused move must leave board, tray, score and history as they were, so the refused
// cases draw the same board before and after.
TEST(RulesPlacementTest, APieceLandsWithItsPivotOnTheAnchorAndClearsTheLinesItCompletes) {
    struct Case {
        const char* name;
        std::vector<std::string> board;
        int piece, anchor;
        rules::Refusal refused;
        std::vector<std::string> after;
        int squarePoints, clearPoints, rows, columns;
    };
    // Five down on (9, 4) has its pivot at (5 - 1) / 2 = 2, so it fills rows 2 to 6 of column 9.
    // That completes rows 3 and 4, and nothing drops when they go: 5 points for squares, 20 for
    // cleared cells. In the crossing case row 0 and column 9 hold 10 + 10 - 1 = 19 cells.
    const Case cases[] = {
        {"a single in a corner", {}, kSingle, Cell(0, 0), rules::Refusal::None, {"#"}, 1, 0, 0, 0},
        {"a single on a filled cell", {"#"}, kSingle, Cell(0, 0), rules::Refusal::DoesNotFit, {"#"}, 0, 0, 0, 0},
        // A shape two wide has its pivot on its left square: (w - 1) / 2 = 0.
        {"a domino across from its left square", {}, kDominoAcross, Cell(8, 0), rules::Refusal::None, {"........##"}, 2, 0, 0, 0},
        {"a domino past the right edge", {}, kDominoAcross, Cell(9, 0), rules::Refusal::DoesNotFit, {}, 0, 0, 0, 0},
        // Three wide: the pivot is the middle square, so the anchor may not be the edge cell.
        {"three across centred on its anchor", {}, kThreeAcross, Cell(1, 2), rules::Refusal::None, {"", "", "###"}, 3, 0, 0, 0},
        {"three across with its pivot on the edge", {}, kThreeAcross, Cell(0, 2), rules::Refusal::DoesNotFit, {}, 0, 0, 0, 0},
        {"the nine square round its centre", {}, kNine, Cell(1, 1), rules::Refusal::None, {"###", "###", "###"}, 9, 0, 0, 0},
        {"an anchor off the board", {}, kSingle, 100, rules::Refusal::DoesNotFit, {}, 0, 0, 0, 0},
        {"a negative anchor", {}, kSingle, -1, rules::Refusal::DoesNotFit, {}, 0, 0, 0, 0},
        {"the last cell of a row clears it", {"#########."}, kSingle, Cell(9, 0), rules::Refusal::None, {}, 1, 10, 1, 0},
        {"a row and a column crossing count the shared cell once",
         {"#########.", ".........#", ".........#", ".........#", ".........#", ".........#", ".........#",
          ".........#", ".........#", ".........#"},
         kSingle, Cell(9, 0), rules::Refusal::None, {}, 1, 19, 1, 1},
        {"five down closing two rows keeps the rest",
         {"", "", "", "#########.", "#########.", "#", "", "", "", ""},
         kFiveDown, Cell(9, 4), rules::Refusal::None, {"", "", ".........#", "", "", "#........#", ".........#"}, 5, 20, 2, 0},
        {"two rows at once with a square", {"", "", "", "", "", "", "", "", "########..", "########.."},
         kSquare, Cell(8, 8), rules::Refusal::None, {}, 4, 20, 2, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Game g;
        g.state.filled = Drawn(c.board);
        // The other two slots keep the singles the fixture put there, so using this one does not
        // empty the tray. With an empty tray a new deal would refill slot 0 and the last check of
        // the loop would fail.
        g.state.tray[0] = {c.piece, c.piece};
        const rules::Events e = g.Play(Place{0, c.anchor});
        EXPECT_EQ(e.refused, c.refused);
        EXPECT_EQ(Picture(g.state), Picture(c.after));
        EXPECT_EQ(e.squarePoints, c.squarePoints);
        EXPECT_EQ(e.clearPoints, c.clearPoints);
        // Rows and columns are reported as bit masks with one bit per cleared line, so the bit
        // count is the number of lines.
        EXPECT_EQ(std::popcount(e.lines.rows), c.rows);
        EXPECT_EQ(std::popcount(e.lines.columns), c.columns);
        EXPECT_EQ(g.state.score, c.squarePoints + c.clearPoints);
        EXPECT_EQ(g.state.history.size(), c.refused == rules::Refusal::None ? 1u : 0u) << "a refused move records nothing";
        EXPECT_EQ(g.state.tray[0].Empty(), c.refused == rules::Refusal::None);
    }
}

// Undo has to put back the whole board, not just lift off the placed squares, because cells that
// went with a completed line must return too. With ########.. and a domino on 8 and 9, row 0
// empties, and undo must bring back cells 0 to 7 and leave 8 and 9 empty.
TEST(RulesPlacementTest, UndoGivesBackTheBoardAndTheTrayOfTheStepButNotItsPoints) {
    struct Case {
        const char* name;
        std::vector<std::string> board;
        int piece, anchor;
    };
    const Case cases[] = {
        {"a step that cleared nothing", {"#...#", "", "", "", "", "", "", "", "", "##"}, kThreeAcross, Cell(5, 5)},
        {"a step that cleared a row", {"########..", "#", "", "", "", "", "", "", "", "#"}, kDominoAcross, Cell(8, 0)},
        {"a step that cleared a row and a column",
         {"#########.", "#........#", "#........#", "#........#", "#........#", "#........#", "#........#",
          "#........#", "#........#", "#........#"},
         kSingle, Cell(9, 0)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Game g;
        g.state.filled = Drawn(c.board);
        // Three different pieces, played from the middle slot, would show a piece that comes back
        // in the wrong slot.
        g.state.tray = {rules::SlotPiece{kFiveAcross, kFiveAcross}, rules::SlotPiece{c.piece, c.piece},
                        rules::SlotPiece{kSquare, kSquare}};
        g.state.hold = {kNine, kNine};
        const std::string before = Picture(g.state);
        ASSERT_EQ(g.Play(Place{1, c.anchor}).refused, rules::Refusal::None);
        const int scored = g.state.score;
        // Without a visible change here, the equality after the undo would prove nothing.
        EXPECT_NE(Picture(g.state), before);
        const rules::Events undo = g.Play(rules::move::Undo{});
        EXPECT_EQ(undo.refused, rules::Refusal::None);
        EXPECT_EQ(Picture(g.state), before);
        EXPECT_EQ(g.state.TrayIDs(), (std::array<int, 3>{kFiveAcross, c.piece, kSquare}));
        EXPECT_TRUE(g.state.hold.Empty()) << "a step keeps no record of the hold slot";
        EXPECT_EQ(g.state.score, scored) << "points are not taken back";
        EXPECT_EQ(g.Play(rules::move::Undo{}).refused, rules::Refusal::NothingToUndo);
    }
}

// Placements 0 to 4 go into row 5. The fifth pushes step 0 out of the history, leaving 1 to 4, and
// the hammer pushes out step 1, leaving 2, 3, 4 and the hammer. Four undos take back the hammer
// and then placements 4, 3 and 2, so the squares of 0 and 1 stay on the board.
TEST(RulesPlacementTest, TheHistoryKeepsTheLastFourStepsAndTheHammerIsOneOfThem) {
    Game g;
    for (int i = 0; i < 5; ++i) {
        // Refilled each round, since a placement empties its slot; the other two slots stay full,
        // so no deal happens here.
        g.state.tray[0] = {kSingle, kSingle};
        ASSERT_EQ(g.Play(Place{0, Cell(i, 5)}).refused, rules::Refusal::None);
    }
    EXPECT_EQ(g.state.history.size(), 4u);
    const rules::Events hammer = g.Play(rules::move::Hammer{Cell(2, 5)});
    EXPECT_EQ(hammer.cleared, std::vector<int>{Cell(2, 5)});
    EXPECT_EQ(g.state.score, 5 + 1) << "the hammer scores its cell";
    EXPECT_EQ(g.Play(rules::move::Hammer{Cell(2, 5)}).refused, rules::Refusal::EmptyCell);
    EXPECT_EQ(g.state.history.size(), 4u);
    g.Play(rules::move::Undo{});
    EXPECT_EQ(Picture(g.state), Picture({"", "", "", "", "", "#####"})) << "undoing the hammer fills its cell again";
    for (int i = 0; i < 3; ++i) EXPECT_EQ(g.Play(rules::move::Undo{}).refused, rules::Refusal::None);
    EXPECT_EQ(Picture(g.state), Picture({"", "", "", "", "", "##"})) << "the first step is no longer kept";
    EXPECT_EQ(g.Play(rules::move::Undo{}).refused, rules::Refusal::NothingToUndo);
}

// Holding a piece empties its tray slot as placing does. Slot 0 is placed, slot 1 goes to the
// hold, and slot 2 is then the last one, so placing it brings the deal.
TEST(RulesPlacementTest, TheThirdTrayPieceUsedDealsThreeNewOnesAndAHeldPieceNever) {
    Game g;
    // Queued before the move that deals: WillDeal looks up a draw for each identifier, and slot 0
    // takes the first.
    g.WillDeal({kNine, kSquare, kFiveDown});
    g.Play(Place{0, Cell(0, 0)});
    EXPECT_FALSE(g.Play(rules::move::Hold{1}).dealt);
    const rules::Events third = g.Play(Place{2, Cell(5, 5)});
    EXPECT_TRUE(third.dealt);
    EXPECT_EQ(g.state.TrayIDs(), (std::array<int, 3>{kNine, kSquare, kFiveDown}));
    EXPECT_EQ(g.Play(rules::move::Hold{0}).refused, rules::Refusal::HoldTaken);
    const rules::Events held = g.Play(Place{rules::kHoldSlot, Cell(7, 7)});
    EXPECT_FALSE(held.dealt);
    EXPECT_TRUE(g.state.hold.Empty());
    EXPECT_EQ(g.random.rangeCalls, 3) << "one deal of three draws";
}

// The price is 120, charged once for a piece that ends up turned and not for each turn. A domino
// looks the same after two turns, so three turns count as one: 200 - 120 = 80, while two cost
// nothing.
TEST(RulesPlacementTest, ATurnedPieceCostsGoldWhenPlacedAndAFullCircleIsFree) {
    struct Case {
        const char* name;
        int turns, goldBefore, goldAfter;
        bool short_;
    };
    const Case cases[] = {
        {"not turned", 0, 500, 500, false},
        {"turned once", 1, 500, 380, false},
        {"turned a full circle", 2, 500, 500, false},
        {"turned with exactly the price", 1, 120, 0, true},
        {"turned leaving less than another turn", 3, 200, 80, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Game g;
        g.state.gold = c.goldBefore;
        g.state.tray[0] = {kDominoAcross, kDominoAcross};
        for (int i = 0; i < c.turns; ++i) ASSERT_EQ(g.Play(rules::move::Rotate{0}).refused, rules::Refusal::None);
        ASSERT_EQ(g.Play(Place{0, Cell(4, 4)}).refused, rules::Refusal::None);
        EXPECT_EQ(g.state.gold, c.goldAfter);
        EXPECT_EQ(g.Play(rules::move::Undo{}).refused, rules::Refusal::None);
        EXPECT_EQ(g.state.gold, c.goldAfter) << "undo refunds no gold";
    }
    Game g;
    g.state.tray[0] = {kSquare, kSquare};
    EXPECT_EQ(g.Play(rules::move::Rotate{0}).refused, rules::Refusal::DoesNotTurn);
}

// Stamina stops at 0: the second placement reports none spent and the count does not go negative.
// The wheel result then brings it to 5.
TEST(RulesPlacementTest, EachPlacementSpendsOneStepOfStaminaUntilNoneIsLeft) {
    Game g;
    g.state.stamina = 1;
    EXPECT_TRUE(g.Play(Place{0, Cell(0, 0)}).staminaSpent);
    EXPECT_FALSE(g.Play(Place{1, Cell(2, 0)}).staminaSpent);
    EXPECT_EQ(g.state.stamina, 0);
    g.Play(rules::move::WheelResult{5});
    EXPECT_EQ(g.state.stamina, 5);
}

}  // namespace
