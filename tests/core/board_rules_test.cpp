// The puzzle's rules on the plain board, as tables of boards and moves: no scene, no pointer, no waiting.
// The scene tests of this folder drive the same moves through dragged pieces.
#include "core/board_rules.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace BoardRules;

// A board drawn top row first, '#' filled and '.' empty; rows left out are empty.
Cells Board(const std::vector<std::string>& rows) {
    // Value-initialised, so cells the drawing leaves out stay empty. Columns past kSide are
    // ignored, but rows are not checked: a drawing may have at most kSide of them.
    Cells cells{};
    for (std::size_t y = 0; y < rows.size(); ++y)
        for (std::size_t x = 0; x < rows[y].size() && x < kSide; ++x) cells[y * kSide + x] = rows[y][x] == '#';
    return cells;
}
// One line of text a row, so that a mismatch shows up as two drawings instead of a list of a
// hundred flags.
std::string Picture(const Cells& cells) {
    std::string out;
    for (int y = 0; y < kSide; ++y) {
        for (int x = 0; x < kSide; ++x) out += cells[static_cast<std::size_t>(y * kSide + x)] ? '#' : '.';
        out += '\n';
    }
    return out;
}
// Does no range check: Cell(10, 2) would be the same index as Cell(0, 3).
int Cell(int x, int y) { return y * kSide + x; }

// Squares are {x, y} offsets from the cell a piece is dropped on; y grows downwards. Each shape
// here has its first square at {0, 0}, so that square lands on the drop cell itself.
const Shape kSingle{{0, 0}};
const Shape kDominoAcross{{0, 0}, {1, 0}};
const Shape kThreeDown{{0, 0}, {0, 1}, {0, 2}};
const Shape kSquare{{0, 0}, {1, 0}, {0, 1}, {1, 1}};
// An L whose first square is not its leftmost: the foot sticks out to the left below it.
const Shape kHook{{0, 0}, {0, 1}, {-1, 2}, {0, 2}};

const std::string kRowNine = "##########";
// No rows at all, which Board reads as an empty board.
const std::vector<std::string> kEmpty;

// Several cases have an index that looks valid although the square is off the board. A domino on
// (9, 2) would put its second square on index 30, the start of row 3, and the hook on (0, 0) would
// put its foot on 2 * 10 - 1 = 19, the end of row 1. Columns must therefore be checked apart from
// the index.
TEST(BoardRulesTest, APieceFitsOnlyWhereEverySquareLandsOnAnEmptyCellOfTheBoard) {
    struct Case {
        const char* name;
        std::vector<std::string> board;
        // Null stands for a shape without squares; the loop puts an empty Shape in its place.
        const Shape* shape;
        int at;
        bool fits;
    };
    const Case cases[] = {
        {"a single on an empty board", kEmpty, &kSingle, Cell(0, 0), true},
        {"a single on a filled cell", {"#"}, &kSingle, Cell(0, 0), false},
        {"a domino ending on the right edge", kEmpty, &kDominoAcross, Cell(8, 3), true},
        {"a domino past the right edge", kEmpty, &kDominoAcross, Cell(9, 3), false},
        {"a domino does not wrap to the next row", kEmpty, &kDominoAcross, Cell(9, 2), false},
        {"three down ending on the bottom row", kEmpty, &kThreeDown, Cell(4, 7), true},
        {"three down past the bottom row", kEmpty, &kThreeDown, Cell(4, 8), false},
        {"a square into a 2x2 hole", {"##########", "##..######", "##..######"}, &kSquare, Cell(2, 1), true},
        {"a square one cell off the hole", {"##########", "##..######", "##..######"}, &kSquare, Cell(1, 1), false},
        {"a hook's foot past the left edge", kEmpty, &kHook, Cell(0, 0), false},
        {"a hook's foot on the left edge", kEmpty, &kHook, Cell(1, 0), true},
        {"a hook whose foot lands on a filled cell", {"", "", "#"}, &kHook, Cell(1, 0), false},
        {"a cell before the board", kEmpty, &kSingle, -1, false},
        {"a cell after the board", kEmpty, &kSingle, kCells, false},
        {"a piece without squares", kEmpty, nullptr, Cell(0, 0), false},
    };
    // With no squares there is nothing to collide, so a plain test of each square would accept it;
    // the rule is that an empty piece never fits.
    const Shape none;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Fits(Board(c.board), c.shape ? *c.shape : none, c.at), c.fits);
    }
}

TEST(BoardRulesTest, APieceFitsAnywhereUntilTheLastHoleOfItsShapeIsGone) {
    // Three cells are empty: (9, 8), (8, 9) and (9, 9). The domino lies in the bottom row, the
    // square would also need (8, 8), and three down finds just two free cells in column 9.
    Cells board = Board({"##########", "##########", "##########", "##########", "##########",
                         "##########", "##########", "##########", "#########.", "########.."});
    EXPECT_TRUE(FitsAnywhere(board, kSingle));
    EXPECT_TRUE(FitsAnywhere(board, kDominoAcross));
    EXPECT_FALSE(FitsAnywhere(board, kSquare));
    EXPECT_FALSE(FitsAnywhere(board, kThreeDown));
    // Leaves (9, 8) and (9, 9), one above the other: still two empty cells, but no longer room for
    // a domino lying across.
    board[static_cast<std::size_t>(Cell(8, 9))] = true;
    EXPECT_FALSE(FitsAnywhere(board, kDominoAcross));
    EXPECT_TRUE(FitsAnywhere(board, kSingle));
}

TEST(BoardRulesTest, ADropClearsEveryRowAndColumnItCompletesAndScoresSquaresAndClearedCells) {
    struct Case {
        const char* name;
        std::vector<std::string> board;
        const Shape* shape;
        int at;
        // Expected lines in ascending order, as the vectors are compared element by element.
        std::vector<int> rows, columns;
        // Written as squares placed plus cells cleared. A cell where a row and a column cross
        // counts once, so one of each gives 19, and ten of each give 100, not 200.
        int points;
        std::vector<std::string> after;
    };
    const Case cases[] = {
        {"no line: one point a square", kEmpty, &kSquare, Cell(4, 4), {}, {}, 4,
         {"", "", "", "", "....##", "....##"}},
        {"a domino closes the bottom row",
         {"", "", "", "", "", "", "", "", "#", "####..####"}, &kDominoAcross, Cell(4, 9), {9}, {}, 2 + 10,
         {"", "", "", "", "", "", "", "", "#"}},
        {"a single closes a row and a column through the same cell: that cell counts once",
         {".#########", "#", "#", "#", "#", "#", "#", "#", "#", "#"}, &kSingle, Cell(0, 0), {0}, {0}, 1 + 19,
         kEmpty},
        {"three down close two rows and leave the third square",
         {"", "", "", "", "", "", "", "#########.", "#########.", "........#."}, &kThreeDown, Cell(9, 7),
         {7, 8}, {}, 3 + 20, {"", "", "", "", "", "", "", "", "", "........##"}},
        {"a square closes two columns",
         {"##", "##", "##", "##", "..", "..", "##", "##", "##", "##"}, &kSquare, Cell(0, 4), {}, {0, 1}, 4 + 20,
         kEmpty},
        {"a filled board's last hole closes everything",
         {"##########", "##########", "##########", "##########", "##########", "##########", "##########",
          "##########", "##########", "#########."},
         &kSingle, Cell(9, 9), {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}, 1 + 100, kEmpty},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Place works on the board it is given, so each case draws its own.
        Cells board = Board(c.board);
        const Placement placement = Place(board, *c.shape, c.at);
        EXPECT_EQ(placement.squares.size(), c.shape->size());
        EXPECT_EQ(placement.cleared.rows, c.rows);
        EXPECT_EQ(placement.cleared.columns, c.columns);
        EXPECT_EQ(placement.points, c.points);
        // In the three-down case rows 7 and 8 vanish, but the square at (9, 9) stays beside the
        // one already at (8, 9). Cleared rows leave gaps; nothing above them falls down.
        EXPECT_EQ(Picture(board), Picture(Board(c.after)));
    }
}

TEST(BoardRulesTest, ADropThatDoesNotFitChangesNothingAndScoresNothing) {
    const Cells before = Board({"#", "", "", "", "", "", "", "", "", "####..####"});
    Cells board = before;
    // The first square hits the filled (3, 9) while the second would land on the empty (4, 9). The
    // whole piece must be refused, without filling the free half.
    const Placement placement = Place(board, kDominoAcross, Cell(3, 9));
    EXPECT_TRUE(placement.squares.empty());
    EXPECT_TRUE(placement.cleared.cells.empty());
    EXPECT_EQ(placement.points, 0);
    EXPECT_EQ(board, before);
}

TEST(BoardRulesTest, TheStoredStepUndoesThePlacementWithOrWithoutClearedLines) {
    struct Case {
        const char* name;
        std::vector<std::string> board;
        const Shape* shape;
        int at;
        bool destroyLine;
    };
    const Case cases[] = {
        {"a plain placement", {"#", "##"}, &kSquare, Cell(5, 5), false},
        {"a placement that clears a row", {"", "", "", "", "", "", "", "", "#", "####..####"}, &kDominoAcross,
         Cell(4, 9), true},
        {"a placement that clears a row and leaves a square of itself",
         {"", "", "", "", "", "", "", "#########.", "#########.", "........#."}, &kThreeDown, Cell(9, 7), true},
    };
    // The tray is stored in the step as it stands, including -1 for an empty slot.
    const std::array<int, 3> tray{7, -1, 12};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The board before the move is kept because Place overwrites it, and both StepOf and the
        // final comparison need it.
        const Cells before = Board(c.board);
        Cells board = before;
        const Placement placement = Place(board, *c.shape, c.at);
        const DataPlacePiece step = StepOf(before, placement, tray);
        // The hide list names the squares just placed, which Undo empties; the show list names
        // cells it fills again, and has entries only when lines were cleared.
        EXPECT_EQ(step.blocksHideIndex, placement.squares);
        EXPECT_EQ(step.pieces, tray);
        EXPECT_EQ(step.DestroyLine, c.destroyLine);
        EXPECT_EQ(step.blocksShowIndex.empty(), !c.destroyLine) << "only a clearing keeps the cells before it";
        // The case that leaves a square behind needs both lists: (9, 9) has to be emptied, while
        // the old cells of rows 7 and 8 come back without the piece's own (9, 7) and (9, 8).
        EXPECT_EQ(Picture(Undo(board, step)), Picture(before));
    }
}

TEST(BoardRulesTest, UndoReadsAStoredStepWithCellsOffTheBoardWithoutTouchingTheRest) {
    DataPlacePiece step;
    // The board has cells 0 to 99, so 250 here and -4 below must be skipped while the valid
    // entries beside them still take effect.
    step.blocksHideIndex = {Cell(1, 1), 250};
    step.blocksShowIndex = {-4, Cell(2, 2)};
    const Cells now = Board({"", ".#", "", "", "#"});
    // (1, 1) is emptied, (2, 2) is filled, and (0, 4), which neither list names, stays.
    EXPECT_EQ(Picture(Undo(now, step)), Picture(Board({"", "", "..#", "", "#"})));
}

TEST(BoardRulesTest, TheTrayIsDealtAfreshOnceItsThreeSlotsAreEmptyWhereverThePiecesWent) {
    struct Move {
        int slot;  // 3 the hold slot
        TakeInto into;
        // The answer expected from TakeFromSlot. Moves from the hold slot do not check it.
        Deal deal;
    };
    struct Case {
        const char* name;
        // Three tray slots, then the hold slot; -1 means empty, other numbers are pieces.
        Tray tray;
        std::vector<Move> moves;
        // The hold slot after the last move. In the second case piece 2 went there from slot 1 and
        // remains, since a fresh deal concerns the tray alone.
        int holdAfter;
    };
    const Case cases[] = {
        {"three placements", {{1, 2, 3}, -1},
         {{0, TakeInto::Board, Deal::Kept}, {2, TakeInto::Board, Deal::Kept}, {1, TakeInto::Board, Deal::Fresh}}, -1},
        {"a piece set aside counts as used", {{1, 2, 3}, -1},
         {{1, TakeInto::Hold, Deal::Kept}, {0, TakeInto::Board, Deal::Kept}, {2, TakeInto::Board, Deal::Fresh}}, 2},
        {"placing the held piece uses no tray slot", {{1, 2, 3}, -1},
         {{1, TakeInto::Hold, Deal::Kept}, {3, TakeInto::Board, Deal::Kept}, {0, TakeInto::Board, Deal::Kept},
          {2, TakeInto::Board, Deal::Fresh}},
         -1},
        {"a restored tray with one piece left", {{-1, 5, -1}, 4}, {{1, TakeInto::Board, Deal::Fresh}}, 4},
        {"an occupied hold slot takes nothing", {{1, 2, 3}, 9},
         {{0, TakeInto::Hold, Deal::Kept}, {0, TakeInto::Board, Deal::Kept}, {1, TakeInto::Board, Deal::Kept},
          {2, TakeInto::Board, Deal::Fresh}},
         9},
        {"an empty slot or one off the tray takes nothing", {{-1, 2, -1}, -1},
         {{0, TakeInto::Board, Deal::Kept}, {5, TakeInto::Board, Deal::Kept}, {1, TakeInto::Board, Deal::Fresh}},
         -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A copy, because the moves change it and each continues from where the previous one left
        // off. Fresh is expected on the move that empties the last slot; a refused move, as into
        // an occupied hold slot, leaves its piece in the tray and so postpones the deal.
        Tray tray = c.tray;
        for (std::size_t i = 0; i < c.moves.size(); ++i) {
            SCOPED_TRACE("move " + std::to_string(i));
            const Move& m = c.moves[i];
            if (m.slot == 3) {
                TakeFromHold(tray);
                continue;
            }
            EXPECT_EQ(TakeFromSlot(tray, m.slot, m.into), m.deal);
        }
        EXPECT_EQ(tray.hold, c.holdAfter);
    }
}

// A fitting tray piece keeps the game going whatever else is stuck. Without one, two stuck pieces
// end it regardless of the hold slot. A single stuck piece ends it only if the held piece is stuck
// too, since an empty hold slot can take it and a fitting held piece can still be played. An empty
// tray never ends the game, even beside a stuck held piece.
TEST(BoardRulesTest, TheGameIsOverWhenNoTrayPieceFitsAndNothingIsLeftToSetAside) {
    constexpr SlotFit E = SlotFit::Empty, F = SlotFit::Fits, S = SlotFit::Stuck;
    struct Case {
        const char* name;
        std::array<SlotFit, 3> tray;
        SlotFit hold;
        Verdict verdict;
    };
    const Case cases[] = {
        {"every piece fits", {F, F, F}, E, Verdict::Playing},
        {"one fitting piece keeps the game going beside two stuck ones", {S, F, S}, S, Verdict::Playing},
        {"two stuck pieces", {S, S, E}, E, Verdict::GameOver},
        {"two stuck pieces even with a held piece that fits", {S, E, S}, F, Verdict::GameOver},
        {"three stuck pieces", {S, S, S}, E, Verdict::GameOver},
        {"one stuck piece can still go to the empty hold slot", {E, S, E}, E, Verdict::Playing},
        {"one stuck piece beside a held piece that fits", {E, E, S}, F, Verdict::Playing},
        {"one stuck piece beside a held piece that is stuck too", {S, E, E}, S, Verdict::GameOver},
        {"an empty tray waits for its deal", {E, E, E}, S, Verdict::Playing},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(GameOverTest(c.tray, c.hold), c.verdict);
    }
}

}  // namespace
