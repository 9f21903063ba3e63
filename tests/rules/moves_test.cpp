// The tray, the hold slot and the verdict as moves on the model: when a deal comes, what a stored step with
// damaged cells undoes, and when the game is over.
#include "tests/rules/rules_fixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {
using namespace rules_test;
using rules::move::Hold;
using rules::move::Place;

TEST(RulesMovesTest, TheTrayIsDealtAfreshOnceItsThreeSlotsAreEmptyWhereverThePiecesWent) {
    struct Step {
        enum Kind { PlaceIt, HoldIt } kind;
        int slot;  // 3 the hold slot
        rules::Refusal refused;
        bool dealt;
    };
    struct Case {
        const char* name;
        std::array<int, 3> tray;
        int hold;
        std::vector<Step> steps;
        int holdAfter;
    };
    const rules::Refusal ok = rules::Refusal::None;
    const Case cases[] = {
        {"three placements", {kSingle, kSingle, kSingle}, -1,
         {{Step::PlaceIt, 0, ok, false}, {Step::PlaceIt, 2, ok, false}, {Step::PlaceIt, 1, ok, true}}, -1},
        {"a piece set aside counts as used", {kSingle, kDominoAcross, kSingle}, -1,
         {{Step::HoldIt, 1, ok, false}, {Step::PlaceIt, 0, ok, false}, {Step::PlaceIt, 2, ok, true}}, kDominoAcross},
        {"placing the held piece uses no tray slot", {kSingle, kSingle, kSingle}, -1,
         {{Step::HoldIt, 1, ok, false}, {Step::PlaceIt, 3, ok, false}, {Step::PlaceIt, 0, ok, false},
          {Step::PlaceIt, 2, ok, true}},
         -1},
        {"a restored tray with one piece left", {-1, kSingle, -1}, kNine, {{Step::PlaceIt, 1, ok, true}}, kNine},
        {"an occupied hold slot takes nothing", {kSingle, kSingle, kSingle}, kNine,
         {{Step::HoldIt, 0, rules::Refusal::HoldTaken, false}, {Step::PlaceIt, 0, ok, false},
          {Step::PlaceIt, 1, ok, false}, {Step::PlaceIt, 2, ok, true}},
         kNine},
        {"an empty slot or one off the tray takes nothing", {-1, kSingle, -1}, -1,
         {{Step::PlaceIt, 0, rules::Refusal::NoPiece, false}, {Step::PlaceIt, 5, rules::Refusal::NoPiece, false},
          {Step::HoldIt, -1, rules::Refusal::NoPiece, false}, {Step::PlaceIt, 1, ok, true}},
         -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Game g;
        for (std::size_t i = 0; i < 3; ++i) g.state.tray[i] = {c.tray[i], c.tray[i]};
        g.state.hold = {c.hold, c.hold};
        g.WillDeal({kSquare, kSquare, kSquare});
        int cell = 0;
        for (std::size_t i = 0; i < c.steps.size(); ++i) {
            SCOPED_TRACE("step " + std::to_string(i));
            const Step& s = c.steps[i];
            const rules::Events e = s.kind == Step::HoldIt ? g.Play(Hold{s.slot}) : g.Play(Place{s.slot, Cell(cell, 0)});
            cell += 3;  // each piece lands clear of the others
            EXPECT_EQ(e.refused, s.refused);
            EXPECT_EQ(e.dealt, s.dealt);
        }
        EXPECT_EQ(g.state.hold.id, c.holdAfter);
        EXPECT_EQ(g.state.TrayIDs(), (std::array<int, 3>{kSquare, kSquare, kSquare})) << "the deal came";
    }
}

TEST(RulesMovesTest, AStoredStepWithCellsOffTheBoardUndoesTheRestAndNothingElse) {
    Game g;
    g.state.filled = Drawn({"", ".#", "", "", "#"});
    rules::UndoStep step;
    step.hide = {Cell(1, 1), 250};
    step.show = {-4, Cell(2, 2)};
    step.pieces = {kSingle, 77, -1};
    g.state.history = {step};
    const rules::Events e = g.Play(rules::move::Undo{});
    EXPECT_EQ(Picture(g.state), Picture({"", "", "..#", "", "#"}));
    EXPECT_EQ(e.hidden, std::vector<int>{Cell(1, 1)});
    EXPECT_EQ(e.shown, std::vector<int>{Cell(2, 2)});
    EXPECT_EQ(g.state.TrayIDs(), (std::array<int, 3>{kSingle, -1, -1})) << "an unknown piece leaves its slot empty";
}

TEST(RulesMovesTest, APieceFitsAnywhereUntilTheLastHoleOfItsShapeIsGone) {
    rules::GameState s;
    s.filled = Drawn({"##########", "##########", "##########", "##########", "##########", "##########",
                      "##########", "##########", "#########.", "########.."});
    struct Case {
        int id;
        bool fits;
    };
    for (const Case& c : {Case{kSingle, true}, Case{kDominoAcross, true}, Case{kSquare, false}, Case{4, false}}) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(rules::FitsAnywhere(s.Board(), c.id), c.fits);
    }
    s.filled.push_back(Cell(8, 9));
    EXPECT_FALSE(rules::FitsAnywhere(s.Board(), kDominoAcross));
    EXPECT_TRUE(rules::FitsAnywhere(s.Board(), kSingle));
    EXPECT_FALSE(rules::FitsAnywhere(s.Board(), 31)) << "an unknown piece fits nowhere";
}

TEST(RulesMovesTest, TheGameIsOverWhenNoTrayPieceFitsAndNothingIsLeftToSetAside) {
    using rules::SlotFit;
    using rules::Verdict;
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
        EXPECT_EQ(rules::VerdictOf(c.tray, c.hold), c.verdict);
    }
}

TEST(RulesMovesTest, APlacementThatLeavesNothingToPlayEndsTheGameAndNoMoveIsTakenAfter) {
    Game g;
    // Only the top-left corner is free; two nine squares wait in the tray behind the single.
    g.state.filled = Drawn({".#.#.#.#.#", "#.#.#.#.#.", ".#.#.#.#.#", "#.#.#.#.#.", ".#.#.#.#.#", "#.#.#.#.#.",
                            ".#.#.#.#.#", "#.#.#.#.#.", ".#.#.#.#.#", "#.#.#.#.#."});
    g.state.tray = {rules::SlotPiece{kSingle, kSingle}, rules::SlotPiece{kNine, kNine}, rules::SlotPiece{kNine, kNine}};
    EXPECT_EQ(rules::Judge(g.state), rules::Verdict::Playing);
    const rules::Events e = g.Play(Place{0, Cell(0, 0)});
    EXPECT_TRUE(e.gameOverNow);
    EXPECT_EQ(g.state.verdict, rules::Verdict::GameOver);
    EXPECT_EQ(g.Play(Place{0, Cell(2, 0)}).refused, rules::Refusal::GameIsOver);
    const rules::Events restart = g.Play(rules::move::Restart{});
    EXPECT_EQ(restart.refused, rules::Refusal::None);
    EXPECT_EQ(g.state.verdict, rules::Verdict::Playing);
    EXPECT_TRUE(g.state.filled.empty());
    EXPECT_EQ(g.state.score, 0);
}

// A turned piece is not played until it is placed: leaving rotation mode gives the dealt shape back for
// nothing, so the game goes on while either shape fits. A turn never ends the game on its own.
TEST(RulesMovesTest, ATurnedPieceIsStuckOnlyWhenNeitherItsTurnedNorItsDealtShapeFits) {
    // Row 0 has room for a line of five across and nothing else; no column has room for one down, and
    // no row is full (one hole each, in a different column).
    const std::vector<std::string> board = {".....#####", "###.######", "######.###", "#########.", "##.#######",
                                            "#####.####", "########.#", "#.########", "####.#####", "#######.##"};
    struct Case {
        const char* name;
        rules::SlotPiece turning;  // slot 0; slots 1 and 2 hold squares of nine, stuck
        rules::Verdict verdict;
    };
    const Case cases[] = {
        {"a line across, not turned", {kFiveAcross, kFiveAcross}, rules::Verdict::Playing},
        {"a line down, not turned", {kFiveDown, kFiveDown}, rules::Verdict::GameOver},
        {"turned down from across: the dealt shape still fits", {kFiveDown, kFiveAcross}, rules::Verdict::Playing},
        {"turned across from down: the turned shape fits", {kFiveAcross, kFiveDown}, rules::Verdict::Playing},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Game g;
        g.state.filled = Drawn(board);
        g.state.tray = {c.turning, rules::SlotPiece{kNine, kNine}, rules::SlotPiece{kNine, kNine}};
        EXPECT_EQ(rules::Judge(g.state), c.verdict);
        if (c.turning.dealtId != kFiveAcross) continue;
        // Turning a piece whose dealt shape fits, and turning it back, leaves the game going.
        for (int turn = 0; turn < 2; ++turn) {
            const rules::Events e = g.Play(rules::move::Rotate{0});
            ASSERT_EQ(e.refused, rules::Refusal::None);
            EXPECT_FALSE(e.gameOverNow);
            EXPECT_EQ(g.state.verdict, rules::Verdict::Playing);
        }
    }
}

// A hold that leaves two stuck pieces in the tray ends the game there, as a placement would: nothing is
// left to play or to set aside.
TEST(RulesMovesTest, AHoldThatLeavesTwoStuckPiecesEndsTheGame) {
    Game g;
    g.state.filled = Drawn({".#.#.#.#.#", "#.#.#.#.#.", ".#.#.#.#.#", "#.#.#.#.#.", ".#.#.#.#.#", "#.#.#.#.#.",
                            ".#.#.#.#.#", "#.#.#.#.#.", ".#.#.#.#.#", "#.#.#.#.#."});
    g.state.tray = {rules::SlotPiece{kSingle, kSingle}, rules::SlotPiece{kNine, kNine}, rules::SlotPiece{kNine, kNine}};
    const rules::Events e = g.Play(rules::move::Hold{0});
    ASSERT_EQ(e.refused, rules::Refusal::None);
    EXPECT_FALSE(e.dealt);
    EXPECT_TRUE(e.gameOverNow);
    EXPECT_EQ(g.state.verdict, rules::Verdict::GameOver);
}

// The full lines of a loaded board, cleared as a whole step: the points go to the score and the bar (its
// boxes and rewards drawn from the stream and paid in gold), a step of stamina is spent, and the game is
// judged on the board left. A board without one changes nothing and draws nothing.
TEST(RulesMovesTest, AStoredBoardsFullLinesClearAsAStepThatScoresSpendsAndJudges) {
    const std::string full = "##########";
    const std::string checks = ".#.#.#.#.#", checks2 = "#.#.#.#.#.";
    struct Case {
        const char* name;
        std::vector<std::string> board;
        std::array<int, 3> tray;
        int barPoints, stamina;
        int points, boxes, rewards, staminaAfter;
        rules::Verdict verdict;
    };
    const Case cases[] = {
        {"no full line", {"#########."}, {kSingle, kSingle, kSingle}, 25, 150, 0, 0, 0, 150, rules::Verdict::Playing},
        {"a row opens the first box", {"#", full}, {kSingle, kSingle, kSingle}, 25, 150, 10, 1, 0, 149, rules::Verdict::Playing},
        {"a row and a column fill the bar", {full, "#", "#", "#", "#", "#", "#", "#", "#", "#"}, {kSingle, kSingle, kSingle}, 95, 0, 19, 0, 1, 0,
         rules::Verdict::Playing},
        {"what is left holds no room for the tray", {full, checks, checks2, checks, checks2, checks, checks2, checks, checks2, checks},
         {kNine, kNine, -1}, 0, 200, 10, 0, 0, 199, rules::Verdict::GameOver},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Game g;
        g.state.filled = Drawn(c.board);
        for (std::size_t i = 0; i < 3; ++i) g.state.tray[i] = {c.tray[i], c.tray[i]};
        g.state.score = 40;
        g.state.gold = 500;
        g.state.stamina = c.stamina;
        g.state.bar = {c.barPoints, 2};
        g.random.ints = {12, 33};  // a box's gold, a reward's gold
        const rules::GameState before = g.state;
        const rules::Events e = rules::ClearFullLines(g.state, g.rules);
        EXPECT_EQ(e.Points(), c.points);
        EXPECT_EQ(g.state.score, 40 + c.points);
        EXPECT_EQ(g.state.bar.points, (c.barPoints + c.points) % rules::ScoreBar::kBarPoints);
        EXPECT_EQ(e.bar.boxesOpened, c.boxes);
        EXPECT_EQ(static_cast<int>(e.rewards.size()), c.rewards);
        int paid = e.bar.boxGold;
        for (const rules::RewardPaid& r : e.rewards) paid += r.gold;
        EXPECT_EQ(g.state.gold, 500 + paid);
        if (c.boxes + c.rewards > 0) {
            EXPECT_GT(paid, 0);
        }
        EXPECT_EQ(g.state.stamina, c.staminaAfter);
        EXPECT_EQ(e.staminaSpent, c.staminaAfter != c.stamina);
        EXPECT_EQ(g.state.verdict, c.verdict);
        EXPECT_EQ(e.gameOverNow, c.verdict == rules::Verdict::GameOver);
        // The tray, the hold slot and the undo history are the stored game's; only a placement records a step.
        EXPECT_EQ(g.state.tray, before.tray);
        EXPECT_TRUE(g.state.history.empty());
        if (c.points == 0) {
            EXPECT_EQ(g.state.filled, before.filled);
            EXPECT_EQ(g.random.rangeCalls + g.random.valueCalls, 0);
        }
    }
}

}  // namespace
