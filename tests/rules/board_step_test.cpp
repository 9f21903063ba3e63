// The board's half of a placement, which the scene plays on the board it shows, and the clearing of a
// stored board's full lines: they must do on the board exactly what a whole move does, and nothing else.
#include "tests/rules/rules_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <bit>
#include <string>
#include <vector>

namespace {
using namespace rules_test;
using rules::move::Place;

TEST(RulesBoardStepTest, TheBoardsHalfOfAPlacementIsTheMovesBoardWithoutDrawOrScore) {
    struct Case {
        const char* name;
        std::vector<std::string> board;
        std::array<int, 3> tray;
        int hold;
        Place move;
    };
    const Case cases[] = {
        {"one of three tray pieces", {}, {kSingle, kSquare, kSingle}, -1, {1, Cell(4, 4)}},
        // A whole move deals three new pieces here, and draws for them.
        {"the last tray piece", {}, {-1, kDominoAcross, -1}, -1, {1, Cell(0, 9)}},
        {"the held piece", {"#########."}, {kSingle, kSingle, kSingle}, kFiveDown, {3, Cell(9, 2)}},
        {"a piece closing a row and a column",
         {"#########.", ".........#", ".........#", ".........#", ".........#", ".........#", ".........#",
          ".........#", ".........#", ".........#"},
         {-1, -1, kSingle}, -1, {2, Cell(9, 0)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Game whole, half;
        for (Game* g : {&whole, &half}) {
            g->state.filled = Drawn(c.board);
            for (std::size_t i = 0; i < 3; ++i) g->state.tray[i] = {c.tray[i], c.tray[i]};
            g->state.hold = {c.hold, c.hold};
            g->state.score = 40;
            g->state.gold = 500;
        }
        whole.WillDeal({kSingle, kSingle, kSingle});
        const rules::Events all = whole.Play(c.move);
        const rules::Events board = rules::PlaceOnBoard(half.state, c.move);
        ASSERT_EQ(all.refused, rules::Refusal::None);
        ASSERT_EQ(board.refused, rules::Refusal::None);
        EXPECT_EQ(board.placed, all.placed);
        EXPECT_EQ(board.lines, all.lines);
        EXPECT_EQ(board.cleared, all.cleared);
        EXPECT_EQ(board.squarePoints, all.squarePoints);
        EXPECT_EQ(board.clearPoints, all.clearPoints);
        EXPECT_EQ(half.state.filled, whole.state.filled);
        EXPECT_EQ(half.state.history, whole.state.history);
        // Nothing is drawn and nothing beyond the board changes: the scene deals and scores on its own.
        EXPECT_EQ(half.random.rangeCalls + half.random.valueCalls, 0);
        EXPECT_FALSE(board.dealt);
        EXPECT_TRUE((c.move.slot == rules::kHoldSlot ? half.state.hold : half.state.tray[static_cast<std::size_t>(c.move.slot)]).Empty());
        EXPECT_EQ(half.state.score, 40);
        EXPECT_EQ(half.state.gold, 500);
        EXPECT_EQ(half.state.stamina, rules::kMaxStamina);
    }
}

TEST(RulesBoardStepTest, AStoredBoardsFullLinesAreEmptiedAndCountedAndNothingElse) {
    const std::string full = "##########";
    struct Case {
        const char* name;
        std::vector<std::string> board, after;
        int cleared, rows, columns;
    };
    const Case cases[] = {
        {"no full line", {"#########.", "#"}, {"#########.", "#"}, 0, 0, 0},
        {"one row among others", {"#", full, ".#"}, {"#", "", ".#"}, 10, 1, 0},
        {"a row and a column share a cell",
         {full, "#", "#", "#", "#", "#", "#", "#", "#", "#.#"}, {"", "", "", "", "", "", "", "", "", "..#"}, 19, 1, 1},
        {"a full board", {full, full, full, full, full, full, full, full, full, full}, {}, 100, 10, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Game g;
        g.state.filled = Drawn(c.board);
        g.state.score = 7;
        const auto tray = g.state.tray;
        const rules::Events e = rules::ClearFullLines(g.state);
        EXPECT_EQ(Picture(g.state), Picture(c.after));
        EXPECT_EQ(static_cast<int>(e.cleared.size()), c.cleared);
        EXPECT_EQ(e.clearPoints, c.cleared);
        EXPECT_EQ(std::popcount(e.lines.rows), c.rows);
        EXPECT_EQ(std::popcount(e.lines.columns), c.columns);
        // The cells keep the order they were stored in; the score, the tray and the history are untouched.
        std::vector<int> kept;
        for (int cell : Drawn(c.board))
            if (std::find(e.cleared.begin(), e.cleared.end(), cell) == e.cleared.end()) kept.push_back(cell);
        EXPECT_EQ(g.state.filled, kept);
        EXPECT_EQ(g.state.score, 7);
        EXPECT_EQ(g.state.tray, tray);
        EXPECT_TRUE(g.state.history.empty());
    }
}

}  // namespace
