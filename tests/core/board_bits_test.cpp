// The board's rules on plain bits: placement, the line search and scoring, as tables of boards and moves,
// and the fit search against a walk over every cell.
#include "core/rules/board_bits.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace {
// A board drawn as rows, '#' a filled cell, '.' an empty one.
BoardBits Board(const std::vector<std::string>& rows) {
    // The first row gives the width and the number of rows the height, so a drawing needs at least
    // one row and its rows should be equally long. Boards of other sizes than 10x10 need nothing
    // more than a different drawing.
    BoardBits b;
    b.Reset(static_cast<int>(rows.front().size()), static_cast<int>(rows.size()));
    for (std::size_t y = 0; y < rows.size(); ++y)
        for (std::size_t x = 0; x < rows[y].size(); ++x) b.Set(static_cast<int>(x), static_cast<int>(y), rows[y][x] == '#');
    return b;
}
// Turns a board back into the form Board reads, so whole boards can be compared as drawings and a
// failing check prints them legibly.
std::vector<std::string> Rows(const BoardBits& b) {
    std::vector<std::string> rows;
    for (int y = 0; y < b.height(); ++y) {
        std::string row;
        for (int x = 0; x < b.width(); ++x) row += b.Filled(x, y) ? '#' : '.';
        rows.push_back(row);
    }
    return rows;
}
// Squares come as (x, y) pairs counted from the drawing's top-left corner, with '/' starting a new
// row. Empty leading columns or rows therefore still count towards the offsets.
ShapeMasks::Cells Shape(const std::string& drawing) { return ShapeMasks::Drawn(drawing); }
const std::vector<std::string> kEmpty10(10, "..........");
}  // namespace

// A shape w wide and h high starts (w - 1) / 2 columns left of its anchor and (h - 1) / 2 rows
// above it, in integer division. A domino at (4, 2) starts 0 columns left and covers cells 24 and
// 25. The upright five at (3, 2) starts two rows up, at cell 3; at (3, 8) it would reach row 10,
// which does not exist.
TEST(BoardBitsTest, PlacementsAreAnchoredOnTheCellUnderThePivot) {
    struct Case {
        const char* name;
        const char* shape;
        int ax, ay;
        std::vector<int> cells;  // expected cells, empty: off the board
    };
    const std::vector<Case> cases = {
        {"single on the top-left cell", "#", 0, 0, {0}},
        {"single on the last cell", "#", 9, 9, {99}},
        {"domino: an even width reaches right of the pivot", "##", 4, 2, {24, 25}},
        {"domino at the right edge leaves the board", "##", 9, 0, {}},
        {"line of three centred on its pivot", "###", 1, 0, {0, 1, 2}},
        {"line of three at the left edge leaves the board", "###", 0, 0, {}},
        {"square of four reaches right and down", "##/##", 8, 8, {88, 89, 98, 99}},
        {"square of nine centred", "###/###/###", 1, 1, {0, 1, 2, 10, 11, 12, 20, 21, 22}},
        {"square of nine off the top", "###/###/###", 5, 0, {}},
        {"tee: the row above, the stem below", "###/.#.", 5, 0, {4, 5, 6, 15}},
        {"upright line of five", "#/#/#/#/#", 3, 2, {3, 13, 23, 33, 43}},
        {"upright line of five off the bottom", "#/#/#/#/#", 3, 8, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ShapeMasks masks(Shape(c.shape), 10, 10);
        // Cells are numbered y * 10 + x and have to come out in ascending order, because vectors
        // compare element by element. A placement with even one square off the board has no cells
        // at all, not a clipped set.
        EXPECT_EQ(masks.At(c.ay * 10 + c.ax).Indices(), c.cells);
    }
}

// Bit y of the row mask and bit x of the column mask mark a full line, so {1u << 2, 1u << 9} means
// row 2 and column 9. In the board with two rows and two columns, column 8 is filled down to row 8
// but misses row 9, so it must not be reported.
TEST(BoardBitsTest, LineSearchFindsExactlyTheFullRowsAndColumns) {
    struct Case {
        const char* name;
        std::vector<std::string> board;
        FullLines lines;
        // Number of distinct cells in the full lines. Two rows and two columns share four cells:
        // 20 + 20 - 4 = 36. On the 4x4 board one row and one column give 4 + 4 - 1 = 7.
        int cells;
    };
    const std::vector<Case> cases = {
        {"empty board", kEmpty10, {0, 0}, 0},
        {"one row", {"..........", "##########", "..........", "..........", "..........", "..........", "..........",
                     "..........", "..........", ".........."}, {1u << 1, 0}, 10},
        {"a row missing its last cell", {"#########.", "..........", "..........", "..........", "..........",
                                         "..........", "..........", "..........", "..........", ".........."}, {0, 0}, 0},
        {"one column", {"#.........", "#.........", "#.........", "#.........", "#.........", "#.........", "#.........",
                        "#.........", "#.........", "#........."}, {0, 1u << 0}, 10},
        {"a row and a column cross: their shared cell counts once",
         {".........#", ".........#", "##########", ".........#", ".........#", ".........#", ".........#",
          ".........#", ".........#", ".........#"}, {1u << 2, 1u << 9}, 19},
        {"two rows and two columns", {"##########", "##########", "##......#.", "##......#.", "##......#.", "##......#.",
                                      "##......#.", "##......#.", "##......#.", "##........"},
         {0b11, 0b11}, 36},
        {"the whole board", std::vector<std::string>(10, "##########"), {0x3ff, 0x3ff}, 100},
        {"a small board", {"####", "#...", "#...", "#..."}, {1u, 1u}, 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const BoardBits b = Board(c.board);
        const FullLines lines = b.FindFullLines();
        EXPECT_EQ(lines, c.lines);
        EXPECT_EQ(b.CellsOf(lines).Count(), c.cells);
        // The single-line queries must agree with the masks for full and unfilled lines alike. The
        // loops use the board's own size, so the 4x4 board is asked about four rows and four
        // columns.
        for (int y = 0; y < b.height(); ++y) EXPECT_EQ(b.RowFull(y), ((c.lines.rows >> y) & 1) != 0) << "row " << y;
        for (int x = 0; x < b.width(); ++x) EXPECT_EQ(b.ColumnFull(x), ((c.lines.columns >> x) & 1) != 0) << "column " << x;
    }
}

TEST(BoardBitsTest, AMoveScoresItsSquaresThenClearsAndScoresTheLinesItCompletes) {
    struct Case {
        const char* name;
        std::vector<std::string> board;
        const char* shape;
        int ax, ay;
        // In order: whether it was placed, the points for its squares, the lines, the cells
        // cleared and the points for clearing. The last two are equal in this table because the
        // call leaves the point values at their defaults, one a square and one a cell.
        MoveOutcome expected;
        std::vector<std::string> after;
    };
    // Row 5 lacks just columns 4 and 5, so a domino anchored at (4, 5) completes it.
    const std::vector<std::string> rowGap = {"..........", "..........", "..........", "..........", "..........",
                                             "####..####", "..........", "..........", "..........", ".........."};
    // The one empty cell of both row 5 and column 4 is (4, 5), so a single there clears 10 + 10 -
    // 1 = 19 cells.
    const std::vector<std::string> cross = {"....#.....", "....#.....", "....#.....", "....#.....", "....#.....",
                                            "####.#####", "....#.....", "....#.....", "....#.....", "....#....."};
    const std::vector<std::string> cornerGap = {"..........", "..........", "..........", "..........", "..........",
                                                "..........", "..........", "..........", "########..",
                                                "########.."};
    // Here (4, 5) is already filled and both lines are full. A refused move must leave even these
    // lines standing: clearing belongs to a successful placement.
    const std::vector<std::string> crossed = {"....#.....", "....#.....", "....#.....", "....#.....", "....#.....",
                                              "##########", "....#.....", "....#.....", "....#.....", "....#....."};
    std::vector<std::string> rowGapPlusDomino = rowGap;
    rowGapPlusDomino[0] = "##........";
    const std::vector<Case> cases = {
        {"a domino on an empty board", kEmpty10, "##", 0, 0, {true, 2, {}, 0, 0},
         {"##........", "..........", "..........", "..........", "..........", "..........", "..........", "..........",
          "..........", ".........."}},
        {"a domino away from the gap", rowGap, "##", 0, 0, {true, 2, {}, 0, 0}, rowGapPlusDomino},
        {"a domino closes a row", rowGap, "##", 4, 5, {true, 2, {1u << 5, 0}, 10, 10}, kEmpty10},
        {"a single closes a row and a column", cross, "#", 4, 5, {true, 1, {1u << 5, 1u << 4}, 19, 19}, kEmpty10},
        {"a square of four closes two rows", cornerGap, "##/##", 8, 8,
         {true, 4, {0b11u << 8, 0}, 20, 20}, kEmpty10},
        {"on a filled cell: nothing changes", rowGap, "##", 3, 5, {false, 0, {}, 0, 0}, rowGap},
        {"off the board: nothing changes", rowGap, "##", 9, 5, {false, 0, {}, 0, 0}, rowGap},
        {"on a cell of a full line: nothing changes", crossed, "#", 4, 5, {false, 0, {}, 0, 0}, crossed},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh board for each case, since PlaceAndClear changes the board it is given.
        BoardBits b = Board(c.board);
        const ShapeMasks masks(Shape(c.shape), 10, 10);
        const MoveOutcome out = PlaceAndClear(b, masks, c.ay * 10 + c.ax);
        EXPECT_EQ(out.placed, c.expected.placed);
        EXPECT_EQ(out.placementPoints, c.expected.placementPoints);
        EXPECT_EQ(out.lines, c.expected.lines);
        EXPECT_EQ(out.clearedCells, c.expected.clearedCells);
        EXPECT_EQ(out.clearingPoints, c.expected.clearingPoints);
        EXPECT_EQ(Rows(b), c.after);
    }
}

TEST(BoardBitsTest, PointsFollowTheGamesValues) {
    BoardBits b = Board({"####..####", "..........", "..........", "..........", "..........", "..........", "..........",
                         "..........", "..........", ".........."});
    // Anchor 4 is row 0, column 4; the next arguments are the points a square and the points a
    // cleared cell. Two squares at 3 make 6, ten cells at 5 make 50; different values show that
    // the two are not swapped.
    const MoveOutcome out = PlaceAndClear(b, ShapeMasks(Shape("##"), 10, 10), 4, 3, 5);
    EXPECT_EQ(out.placementPoints, 6);
    EXPECT_EQ(out.clearingPoints, 50);
}

TEST(BoardBitsTest, FitSearchMatchesAWalkOverEveryAnchorOnRandomBoards) {
    const std::vector<const char*> shapes = {"#", "##", "#/#", "###", "#./##", "####", "#####", "###/.#.",
                                             "##/##", "###/###/###", "#./#./##", ".#/.#/##", "#../#../###",
                                             // drawings that leave their first column or row empty (the pivot
                                             // then lies left of or above the squares), rows with gaps, and rows
                                             // longer than the longest free run the board is read for
                                             ".#/.#", "./.#", "../..#/.##", "#.#", "#..#/.##.", "######", "#######/#"};
    // A fixed seed gives the same boards on each run with the same standard library, so a failing
    // round can be repeated.
    std::mt19937 rng(5);
    int fits = 0, stuck = 0;
    for (int round = 0; round < 200; ++round) {
        // Every third round uses an 8x8 board, so the search is also tried where a row is shorter
        // than ten cells.
        const int side = round % 3 == 0 ? 8 : 10;
        // The chance of a filled cell climbs from 0.1 to 0.9 over twenty rounds, then starts
        // again, to give both roomy and nearly full boards.
        std::bernoulli_distribution filled(0.1 + 0.8 * (round % 20) / 19.0);
        BoardBits b;
        b.Reset(side, side);
        for (int y = 0; y < side; ++y)
            for (int x = 0; x < side; ++x) b.Set(x, y, filled(rng));
        for (const char* drawing : shapes) {
            SCOPED_TRACE("round " + std::to_string(round) + ", shape " + drawing);
            const ShapeMasks::Cells shape = Shape(drawing);
            const ShapeMasks masks(shape, side, side);
            int w = 0, h = 0;
            // The size is measured from the drawing's corner, not from the first square: ".#/.#"
            // counts as two wide, although its squares take up one column.
            for (auto [x, y] : shape) w = std::max(w, x + 1), h = std::max(h, y + 1);
            int count = 0, last = -1;
            for (int ay = 0; ay < side; ++ay)
                for (int ax = 0; ax < side; ++ax) {
                    bool ok = true;
                    for (auto [x, y] : shape) {
                        // The same pivot rule as above, written out by hand so that the check does
                        // not lean on the masks. For ".#/.#" the shift is 0, so its squares land
                        // in column ax + 1.
                        const int cx = ax + x - (w - 1) / 2, cy = ay + y - (h - 1) / 2;
                        // The range checks come before Filled, so the board is asked only about
                        // cells that exist.
                        ok = ok && cx >= 0 && cy >= 0 && cx < side && cy < side && !b.Filled(cx, cy);
                    }
                    if (!ok) continue;
                    ++count;
                    last = ay * side + ax;
                }
            // Anchors are walked row by row, so last ends as the highest fitting index, or -1 when
            // nothing fits; CountFits must return the same pair.
            EXPECT_EQ(masks.CountFits(b), std::make_pair(count, last));
            EXPECT_EQ(masks.FitsAnywhere(b), count > 0);
            (count > 0 ? fits : stuck)++;
        }
    }
    // Both outcomes have to occur often among the 4000 pairs of board and shape; otherwise the
    // comparison could pass while exercising just one of them.
    EXPECT_GT(fits, 300);
    EXPECT_GT(stuck, 300);
}

// An expected width of 0 means the size is refused. 8x16 is 128 cells and accepted, 12x11 is 132
// and refused; 40x1 is refused despite having few cells, so a side can be too long by itself.
TEST(BoardBitsTest, SizesBeyondTheBitsLeaveABoardOfNoCells) {
    struct Case {
        int w, h, expectW;
    };
    for (const Case c : {Case{10, 10, 10}, Case{8, 16, 8}, Case{12, 11, 0}, Case{0, 5, 0}, Case{-3, 4, 0}, Case{40, 1, 0}}) {
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
        BoardBits b;
        b.Reset(c.w, c.h);
        EXPECT_EQ(b.width(), c.expectW);
        // Writing to a board without cells must have no effect, and reading it back gives empty.
        b.Set(0, 0, true);
        EXPECT_EQ(b.Filled(0, 0), c.expectW > 0);
        EXPECT_FALSE(b.Filled(c.w, 0));
    }
}
