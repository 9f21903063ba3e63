// The tray, the hold slot and the verdict as moves on the model: when a deal comes, what a stored step with
// damaged cells undoes, and when the game is over.
#include "tests/rules/rules_fixture.h"

#include <gtest/gtest.h>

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

}  // namespace
