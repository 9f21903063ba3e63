// The pieces and the deal: every turn is the quarter turn of the piece before it, a rotation group comes
// back to where it started, and a draw picks the piece whose run of the weights holds it.
#include "tests/rules/rules_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace {
using namespace rules_test;

// Draws a piece as text, rows joined by '/'. Each row takes width + 1 characters, the extra one
// for its separator, so square (x, y) lands at y * (width + 1) + x. Piece 6 is 2 by 2: six
// characters with separators at 2 and 5, and dropping the last leaves "##/#.".
std::string Drawing(int id) {
    const rules::PieceTemplate& t = rules::Template(id);
    std::string rows(static_cast<std::size_t>(t.height * (t.width + 1)), '.');
    for (int y = 0; y < t.height; ++y) rows[static_cast<std::size_t>(y * (t.width + 1) + t.width)] = '/';
    for (auto [x, y] : t.squares) rows[static_cast<std::size_t>(y * (t.width + 1) + x)] = '#';
    rows.pop_back();
    return rows;
}

TEST(RulesCatalogueTest, TurnsAreQuarterTurnsClockwiseRoundEachGroup) {
    struct Case {
        int id;
        const char* drawing;
        int next;
    };
    // A next of 0 means the piece does not turn, as for the squares 17 and 18. The ids in a group
    // need not run in order: 13 goes to 15, 14, 16 and back to 13.
    const Case cases[] = {
        {0, "#", 0},           {1, "##", 2},         {2, "#/#", 1},          {4, "#/#/#", 3},
        {5, "#./##", 6},       {6, "##/#.", 7},      {7, "##/.#", 8},        {8, ".#/##", 5},
        {12, "#/#/#/#/#", 11}, {13, "###/.#.", 15},  {15, ".#/##/.#", 14},   {14, ".#./###", 16},
        {16, "#./##/#.", 13},  {17, "##/##", 0},     {18, "###/###/###", 0}, {19, "#./#./##", 20},
        {20, "###/#..", 21},   {23, ".#/.#/##", 24}, {27, "#../#../###", 28}, {28, "###/#../#..", 29},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(Drawing(c.id), c.drawing);
        EXPECT_EQ(rules::NextPieceID(c.id), c.next);
    }
    // Follows each piece round its group. The limit of five turns stops a chain that never returns
    // to its start, and such a chain then fails the check for two or four turns.
    for (int id = 0; id < rules::kPieceCount; ++id) {
        SCOPED_TRACE(id);
        int at = id, turns = 0;
        do {
            const int next = rules::NextPieceID(at);
            // Stops before 0 is taken for a real next piece, which would compare this one with the
            // single square.
            if (next == 0) break;
            EXPECT_EQ(rules::Template(next).squares.size(), rules::Template(at).squares.size());
            EXPECT_EQ(rules::Template(next).family, rules::Template(id).family) << "a turned piece keeps its colour";
            at = next;
            ++turns;
        } while (at != id && turns < 5);
        // A piece said to turn but whose next is 0 arrives here with no turns counted and fails.
        if (rules::Turns(id)) {
            EXPECT_TRUE(turns == 2 || turns == 4) << "round in two or four turns";
        }
    }
    EXPECT_EQ(rules::NextPieceID(-1), 0);
    EXPECT_EQ(rules::NextPieceID(31), 0);
}

TEST(RulesCatalogueTest, ADrawPicksThePieceWhoseRunOfTheWeightsHoldsIt) {
    // Only positive weights get a run, in the order given: 5 holds draws 1 to 4, 2 holds 5, and 11
    // holds 6 to 8. Draws start at 1 and DrawEnd is one past the last, here 9.
    const rules::DealEntry entries[] = {{5, 4}, {9, 0}, {2, 1}, {7, -3}, {11, 3}};
    const rules::PieceDeal deal(entries);
    EXPECT_EQ(deal.DrawEnd(), 1 + 4 + 1 + 3);
    EXPECT_EQ(deal.LeftOut(), (std::vector<int>{9, 7}));
    struct Case {
        int draw, id;
    };
    // Both ends of each run, then draws outside them all, which pick nothing.
    const Case cases[] = {{0, -1}, {1, 5}, {4, 5}, {5, 2}, {6, 11}, {8, 11}, {9, -1}, {-7, -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.draw);
        EXPECT_EQ(deal.Pick(c.draw), c.id);
    }
    const rules::PieceDeal empty(std::span<const rules::DealEntry>{});
    ScriptedRandom random;
    EXPECT_EQ(empty.Draw(random), -1) << "nothing to deal deals nothing";
}

TEST(RulesCatalogueTest, TheGamesDealGivesEveryPieceItsOwnWeight) {
    const rules::PieceDeal& deal = rules::PieceDeal::Catalogue();
    std::vector<int> drawn(rules::kPieceCount, 0);
    // Tries each possible draw once, so the number of times a piece comes up is the length of its
    // run and must equal its weight.
    for (int b = 1; b < deal.DrawEnd(); ++b) {
        const int id = deal.Pick(b);
        ASSERT_TRUE(rules::IsPieceID(id)) << b;
        ++drawn[static_cast<std::size_t>(id)];
    }
    for (int id = 0; id < rules::kPieceCount; ++id) {
        SCOPED_TRACE(id);
        EXPECT_EQ(drawn[static_cast<std::size_t>(id)], rules::Template(id).weight);
    }
    EXPECT_EQ(deal.DrawEnd(), 111) << "the weights sum to 110";
}

}  // namespace
