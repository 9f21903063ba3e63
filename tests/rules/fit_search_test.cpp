// The fit search tests every anchor of a piece at once; it must answer exactly what trying the piece's
// squares at each anchor in turn answers, for every piece and turn of the catalogue, on both board sizes
// the game plays, on the boards where shifted bits go wrong first: empty, full, free only along an edge or
// in a corner, and filled at random.
#include "tests/rules/rules_fixture.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <random>
#include <string>
#include <vector>

namespace {

// The plain check: the pivot on each cell in turn, every square on the board and free.
struct PlainFits {
    // The last fitting anchor as a cell index, row by row; it stays -1 when nothing fits.
    int count = 0, last = -1;
};
// Works out the expected answer by brute force, sharing no masks or shifts with the search it
// checks.
PlainFits PlainCheck(const BoardBits& board, int id) {
    const rules::PieceTemplate& t = rules::Template(id);
    PlainFits out;
    for (int ay = 0; ay < board.height(); ++ay)
        for (int ax = 0; ax < board.width(); ++ax) {
            bool fits = true;
            for (auto [x, y] : t.squares) {
                // The pivot is the middle square of the piece's box, rounded towards the top left:
                // column 1 of a width of three, column 0 of a width of two. A piece three wide
                // with its pivot at x = 0 therefore reaches x = -1 and does not fit.
                const int cx = ax + x - (t.width - 1) / 2, cy = ay + y - (t.height - 1) / 2;
                // Contains comes before Filled, so Filled is never asked about a cell off the
                // board.
                fits = fits && board.Contains(cx, cy) && !board.Filled(cx, cy);
            }
            if (!fits) continue;
            ++out.count;
            // Anchors are visited in row order, so the value left at the end is the highest index
            // that fits.
            out.last = ay * board.width() + ax;
        }
    return out;
}

struct BoardCase {
    std::string name;
    // Takes the side as an argument because the same case fills both the 8x8 and the 10x10 board.
    std::function<bool(int x, int y, int side)> filled;
};

std::vector<BoardCase> BoardCases() {
    std::vector<BoardCase> cases = {
        {"empty", [](int, int, int) { return false; }},
        {"full", [](int, int, int) { return true; }},
        {"free along the top row only", [](int, int y, int) { return y != 0; }},
        {"free along the bottom row only", [](int, int y, int side) { return y != side - 1; }},
        {"free down the left column only", [](int x, int, int) { return x != 0; }},
        {"free down the right column only", [](int x, int, int side) { return x != side - 1; }},
        {"free round the edge only", [](int x, int y, int side) { return x > 0 && y > 0 && x < side - 1 && y < side - 1; }},
        {"filled round the edge only", [](int x, int y, int side) { return x == 0 || y == 0 || x == side - 1 || y == side - 1; }},
        {"a 3x3 hole in the top-left corner", [](int x, int y, int) { return x > 2 || y > 2; }},
        {"a 3x3 hole in the bottom-right corner", [](int x, int y, int side) { return x < side - 3 || y < side - 3; }},
        {"a 5-cell hole at the end of the last row", [](int x, int y, int side) { return y != side - 1 || x < side - 5; }},
        {"checkerboard", [](int x, int y, int) { return (x + y) % 2 == 0; }},
        {"every third column filled", [](int x, int, int) { return x % 3 == 2; }},
    };
    // Random boards from sparse to crowded, each drawn the same every run.
    for (int fill : {10, 30, 50, 70, 85}) {
        for (unsigned seed = 0; seed < 4; ++seed) {
            // Each pair of fill and seed gets its own generator seed, 1000 to 1003 for 10% and
            // 8500 to 8503 for 85%, so adding or removing a case leaves the other boards as they
            // were.
            std::mt19937 draw(static_cast<unsigned>(fill) * 100 + seed);
            std::uniform_int_distribution<int> pct(0, 99);
            std::vector<bool> cells;
            // Enough cells for the larger board; the 8x8 board reads the first 64 of them with a
            // stride of 8. The list is copied into the case below because it ends with this pass
            // of the loop.
            for (int i = 0; i < 10 * 10; ++i) cells.push_back(pct(draw) < fill);
            cases.push_back({"random " + std::to_string(fill) + "% full #" + std::to_string(seed),
                             [cells](int x, int y, int side) { return static_cast<bool>(cells[static_cast<std::size_t>(y * side + x)]); }});
        }
    }
    return cases;
}

TEST(RulesFitSearchTest, EveryAnchorAtOnceAnswersWhatTryingEachAnchorAnswers) {
    // Counts of both answers over all boards and pieces, checked at the end.
    int fitting = 0, stuck = 0;
    for (int side : {8, 10}) {
        for (const BoardCase& c : BoardCases()) {
            BoardBits board;
            board.Reset(side, side);
            for (int y = 0; y < side; ++y)
                for (int x = 0; x < side; ++x) board.Set(x, y, c.filled(x, y, side));
            // Built once the board is filled and then shared by every piece tried on it, as a
            // tray's pieces would share it.
            const FreeRuns tray(board);
            for (int id = 0; id < rules::kPieceCount; ++id) {
                SCOPED_TRACE(std::to_string(side) + "x" + std::to_string(side) + ", " + c.name + ", piece " + std::to_string(id));
                const PlainFits plain = PlainCheck(board, id);
                // The masks are made for one board size, so they are fetched for the side being
                // tested.
                const ShapeMasks& masks = rules::MasksOf(id, side, side);
                // Comparing the last anchor as well as the count catches a search that finds the
                // right number of places but shifts them.
                EXPECT_EQ(masks.CountFits(board), std::make_pair(plain.count, plain.last));
                EXPECT_EQ(masks.CountFits(tray), std::make_pair(plain.count, plain.last)) << "read from the tray's shared runs";
                EXPECT_EQ(masks.FitAnchors(board).Count(), plain.count);
                EXPECT_EQ(rules::FitsAnywhere(board, id), plain.count > 0);
                (plain.count > 0 ? fitting : stuck)++;
            }
        }
    }
    // The boards try both answers for many pieces, or the comparison proves little.
    EXPECT_GT(fitting, 400);
    EXPECT_GT(stuck, 400);
}

TEST(RulesFitSearchTest, TheVerdictFollowsThePlainCheckOfEachSlot) {
    std::mt19937 draw(11);
    std::uniform_int_distribution<int> piece(0, rules::kPieceCount - 1), pct(0, 99);
    int over = 0, playing = 0;
    for (int round = 0; round < 400; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        rules::GameState s;
        s.width = s.height = round % 2 ? 8 : 10;
        // The fill runs from 40% to 94%, crowded enough that many rounds end the game while others
        // still have room.
        const int fill = 40 + round % 55;
        for (int cell = 0; cell < s.width * s.height; ++cell)
            if (pct(draw) < fill) s.filled.push_back(cell);
        // Turned and dealt shape are the same here, so checking one id is enough to judge the
        // slot.
        for (auto& slot : s.tray) {
            const int id = piece(draw);
            slot = {id, id};
        }
        // Every third round empties one tray slot, taking them in turn: round 0 empties slot 0,
        // round 3 slot 1, round 6 slot 2, round 9 slot 0 again.
        if (round % 3 == 0) s.tray[static_cast<std::size_t>(round % 9 / 3)] = {};
        const int held = piece(draw);
        s.hold = round % 4 == 0 ? rules::SlotPiece{} : rules::SlotPiece{held, held};
        const BoardBits board = s.Board();
        // Emptiness is asked first, since an empty slot has no piece whose squares could be looked
        // up.
        auto fit = [&](const rules::SlotPiece& p) {
            return p.Empty() ? rules::SlotFit::Empty : PlainCheck(board, p.id).count > 0 ? rules::SlotFit::Fits : rules::SlotFit::Stuck;
        };
        std::array<rules::SlotFit, rules::kTraySlots> tray{};
        for (std::size_t i = 0; i < tray.size(); ++i) tray[i] = fit(s.tray[i]);
        // The expected verdict goes through the rules' own VerdictOf, so this checks how Judge
        // finds each slot's fit and passes it on, not the verdict table itself.
        const rules::Verdict expected = rules::VerdictOf(tray, fit(s.hold));
        EXPECT_EQ(rules::Judge(s), expected);
        (expected == rules::Verdict::GameOver ? over : playing)++;
    }
    EXPECT_GT(over, 40);
    EXPECT_GT(playing, 40);
}

}  // namespace
