/*
 * Plays moves on a GameState: Apply passes the move to its handler, which changes the state in
 * place and returns Events. Handlers that can refuse do so before touching the state. A placement
 * has a fixed order: squares down, full lines out, undo step kept, an emptied tray dealt, points
 * fed to score and bar, stamina and any turn cost taken, and last the verdict on the result.
 * Deals, bar and rewards share the random source in Rules, so reordering those steps changes which
 * draws each receives.
 */
#include "core/rules/game_model.h"

#include "core/rules/piece_catalogue.h"

#include <algorithm>
#include <limits>

namespace rules {
namespace {

// The sum is made in long long and then clamped, so 2147483647 + 5 stays 2147483647; plain int
// addition would overflow, which is undefined behaviour.
int SaturatingAdd(int a, int b) {
    const long long sum = static_cast<long long>(a) + b;
    return static_cast<int>(std::clamp<long long>(sum, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

bool Valid(const GameState& s, int cell) { return cell >= 0 && cell < s.width * s.height; }

void Erase(std::vector<int>& list, int value) {
    if (auto it = std::find(list.begin(), list.end(), value); it != list.end()) list.erase(it);
}

// With four steps stored, a fifth drops the oldest first, so undo reaches back four steps at most.
void Push(GameState& s, UndoStep step) {
    if (s.history.size() >= kMaxHistory) s.history.erase(s.history.begin());
    s.history.push_back(std::move(step));
}

// Every score change feeds the bar; the bar's completions each pay a reward.
void Score(GameState& s, Events& e, Rules& rules) {
    // Squares and cleared cells both count: a three-square piece completing one row of a board 10
    // wide scores 3 + 10 = 13, its squares in that row counting twice.
    const int points = e.Points();
    s.score = SaturatingAdd(s.score, points);
    s.best = std::max(s.best, s.score);
    const BarOutcome bar = AddToBar(s.bar, points, rules.random);
    e.bar.boxGold += bar.boxGold;
    e.bar.boxesOpened += bar.boxesOpened;
    e.bar.completions += bar.completions;
    s.gold = SaturatingAdd(s.gold, bar.boxGold);
    // Default tables take the place of a null pointer, which must not be dereferenced.
    static const MoneyTables kNoTables;
    for (int i = 0; i < bar.completions; ++i) {
        RewardPaid paid = PayReward(s.wallet, rules.tables ? *rules.tables : kNoTables, s.cash, rules.random);
        s.gold = SaturatingAdd(s.gold, paid.gold);
        e.rewards.push_back(paid);
    }
}

// The verdict is recomputed in both directions, so an undo or a hammer blow can bring a finished
// game back to Playing. The event marks only the change from Playing to GameOver, not a game that
// was over already.
void JudgeAfter(GameState& s, Events& e) {
    const Verdict before = s.verdict;
    s.verdict = Judge(s);
    e.gameOverNow = before == Verdict::Playing && s.verdict == Verdict::GameOver;
}

// The old undo steps go with the old board, since their cells would otherwise be put back onto the
// new one. Score, gold, stamina and the bar stay as they are.
void ClearBoard(GameState& s, Rules& rules) {
    s.filled.clear();
    s.history.clear();
    s.hold = {};
    s.verdict = Verdict::Playing;
    DealTray(s, rules);
}

}  // namespace

Events PlaceOnBoard(GameState& s, const move::Place& m) {
    Events e;
    // The comma expression sets the reason and then returns e.
    if (s.verdict == Verdict::GameOver) return e.refused = Refusal::GameIsOver, e;
    if (m.slot < 0 || m.slot > kHoldSlot) return e.refused = Refusal::NoPiece, e;
    // The range check above has to come first, because kHoldSlot is one past the last tray index.
    // The reference lets the later reset empty the real slot.
    SlotPiece& slot = m.slot == kHoldSlot ? s.hold : s.tray[static_cast<std::size_t>(m.slot)];
    if (slot.Empty() || !IsPieceID(slot.id)) return e.refused = Refusal::NoPiece, e;
    BoardBits board = s.Board();
    const std::vector<int> cells = CellsAt(slot.id, m.anchor, s.width, s.height);
    // CellsAt gives no cells when the anchor or a square is off the board, so an empty list means
    // the piece does not fit.
    if (cells.empty() || std::any_of(cells.begin(), cells.end(), [&](int c) { return board.cells().Has(c); }))
        return e.refused = Refusal::DoesNotFit, e;

    UndoStep step;
    step.pieces = s.TrayIDs();
    step.hide = cells;
    // Copied before the new squares go in: if lines clear, undo restores this whole list,
    // including its fill order.
    const std::vector<int> before = s.filled;
    // The list and the bit board are updated together, so the line search below sees the new
    // piece.
    for (int c : cells) {
        s.filled.push_back(c);
        board.Set(c % s.width, c / s.width, true);
    }
    e.placed = cells;
    e.squarePoints = static_cast<int>(cells.size());
    e.lines = board.FindFullLines();
    if (e.lines.Any()) {
        step.destroyLine = true;
        step.show = before;
        e.cleared = board.CellsOf(e.lines).Indices();
        for (int c : e.cleared) Erase(s.filled, c);
        e.clearPoints = static_cast<int>(e.cleared.size());
    }
    Push(s, std::move(step));
    slot = {};
    return e;
}

Events ClearFullLines(GameState& s) {
    Events e;
    const BoardBits board = s.Board();
    e.lines = board.FindFullLines();
    if (!e.lines.Any()) return e;
    e.cleared = board.CellsOf(e.lines).Indices();
    for (int c : e.cleared) Erase(s.filled, c);
    e.clearPoints = static_cast<int>(e.cleared.size());
    return e;
}

namespace {

void SpendStep(GameState& s, Events& e) {
    // Running out of stamina does not refuse a move; the step is simply not spent or reported.
    if (s.stamina <= 0) return;
    --s.stamina;
    e.staminaSpent = true;
}

}  // namespace

Events ClearFullLines(GameState& s, Rules& rules) {
    Events e = ClearFullLines(s);
    // Leaving here without a full line takes no random draws and no stamina.
    if (e.cleared.empty()) return e;
    Score(s, e, rules);
    SpendStep(s, e);
    JudgeAfter(s, e);
    return e;
}

namespace {

Events Place(GameState& s, const move::Place& m, Rules& rules) {
    // Copied now because PlaceOnBoard empties the slot, and the turn cost below still needs to
    // know whether the piece was turned. The slot number is unchecked at this point, so a bad one
    // yields an empty piece and PlaceOnBoard refuses it.
    const SlotPiece used = m.slot == kHoldSlot ? s.hold : m.slot >= 0 && m.slot < kTraySlots ? s.tray[static_cast<std::size_t>(m.slot)] : SlotPiece{};
    Events e = PlaceOnBoard(s, m);
    if (e.refused != Refusal::None) return e;
    // A held piece is never part of a deal; the third tray piece used brings the next three.
    if (m.slot != kHoldSlot && std::all_of(s.tray.begin(), s.tray.end(), [](const SlotPiece& p) { return p.Empty(); })) {
        DealTray(s, rules);
        e.dealt = true;
    }
    Score(s, e, rules);
    SpendStep(s, e);
    if (used.Turned()) {
        s.gold = SaturatingAdd(s.gold, -kRotationGold);
        e.rotationGold = kRotationGold;
        // Tested after paying: 200 gold becomes 80, which is below 120, so the flag is set.
        e.goldRunsShort = s.gold < kRotationGold;
    }
    JudgeAfter(s, e);
    return e;
}

Events Hold(GameState& s, const move::Hold& m, Rules& rules) {
    Events e;
    if (s.verdict == Verdict::GameOver) return e.refused = Refusal::GameIsOver, e;
    if (m.slot < 0 || m.slot >= kTraySlots || s.tray[static_cast<std::size_t>(m.slot)].Empty())
        return e.refused = Refusal::NoPiece, e;
    if (!s.hold.Empty()) return e.refused = Refusal::HoldTaken, e;
    // Both identifiers move along, so a turned piece still counts as turned when it is later
    // placed from the hold slot. Holding records no undo step and spends no stamina.
    s.hold = s.tray[static_cast<std::size_t>(m.slot)];
    s.tray[static_cast<std::size_t>(m.slot)] = {};
    if (std::all_of(s.tray.begin(), s.tray.end(), [](const SlotPiece& p) { return p.Empty(); })) {
        DealTray(s, rules);
        e.dealt = true;
    }
    JudgeAfter(s, e);
    return e;
}

// Takes back cells and tray only; score, gold, stamina and the bar keep what the step gave or
// cost.
Events Undo(GameState& s) {
    Events e;
    if (s.history.empty()) return e.refused = Refusal::NothingToUndo, e;
    const UndoStep step = s.history.back();
    s.history.pop_back();
    // When lines went, the step's show list is the entire board before the placement, so the list
    // is rebuilt from nothing and the placed cells need no separate erasing.
    if (step.destroyLine) s.filled.clear();
    for (int c : step.hide) {
        if (!step.destroyLine) Erase(s.filled, c);
        if (Valid(s, c)) e.hidden.push_back(c);
    }
    for (int c : step.show) {
        if (!Valid(s, c)) continue;
        if (std::find(s.filled.begin(), s.filled.end(), c) == s.filled.end()) s.filled.push_back(c);
        e.shown.push_back(c);
    }
    // The tray comes back as it was before the step; a step keeps no record of the hold slot, which empties.
    for (std::size_t i = 0; i < s.tray.size(); ++i) {
        const int id = IsPieceID(step.pieces[i]) ? step.pieces[i] : -1;
        s.tray[i] = {id, id};
    }
    s.hold = {};
    JudgeAfter(s, e);
    return e;
}

Events Hammer(GameState& s, const move::Hammer& m, Rules& rules) {
    Events e;
    // There is no game-over check here, so the hammer also works on a finished game.
    if (!Valid(s, m.cell) || std::find(s.filled.begin(), s.filled.end(), m.cell) == s.filled.end())
        return e.refused = Refusal::EmptyCell, e;
    Erase(s.filled, m.cell);
    e.cleared = {m.cell};
    e.clearPoints = 1;
    UndoStep step;
    step.show = {m.cell};
    step.pieces = s.TrayIDs();
    Push(s, std::move(step));
    Score(s, e, rules);
    JudgeAfter(s, e);
    return e;
}

Events Rotate(GameState& s, const move::Rotate& m) {
    Events e;
    if (m.slot < 0 || m.slot > kHoldSlot) return e.refused = Refusal::NoPiece, e;
    SlotPiece& slot = m.slot == kHoldSlot ? s.hold : s.tray[static_cast<std::size_t>(m.slot)];
    if (slot.Empty()) return e.refused = Refusal::NoPiece, e;
    if (!Turns(slot.id)) return e.refused = Refusal::DoesNotTurn, e;
    // Turning is free until placement. A piece turned all the way round has its dealt identifier
    // again and costs nothing.
    slot.id = NextPieceID(slot.id);
    // The turned piece may fit where the dealt one did not, or the other way round.
    JudgeAfter(s, e);
    return e;
}

}  // namespace

BoardBits GameState::Board() const {
    // Every move reads the board at least once; an empty board of the size is laid out once and copied.
    static thread_local BoardBits empty;
    if (empty.width() != width || empty.height() != height) empty.Reset(width, height);
    BoardBits board = empty;
    // Cells outside the board are skipped. On a width of 10, cell 37 is x 7, y 3.
    for (int c : filled)
        if (c >= 0 && c < width * height) board.Set(c % width, c / width, true);
    return board;
}

std::array<int, kTraySlots> GameState::TrayIDs() const {
    std::array<int, kTraySlots> ids{};
    for (std::size_t i = 0; i < ids.size(); ++i) ids[i] = tray[i].id;
    return ids;
}

void DealTray(GameState& state, Rules& rules) {
    for (SlotPiece& slot : state.tray) {
        const int id = rules.deal.Draw(rules.random);
        slot = {id, id};
    }
}

bool FitsAnywhere(const BoardBits& board, int id) {
    // The identifier is checked first because MasksOf answers an unknown one with piece 0's masks.
    return IsPieceID(id) && MasksOf(id, board.width(), board.height()).FitsAnywhere(board);
}

Verdict VerdictOf(const std::array<SlotFit, kTraySlots>& tray, SlotFit hold) {
    int stuck = 0;
    for (SlotFit fit : tray) {
        if (fit == SlotFit::Fits) return Verdict::Playing;
        if (fit == SlotFit::Stuck) ++stuck;
    }
    // A tray with nothing in it has no stuck pieces and so counts as Playing.
    if (stuck >= 2) return Verdict::GameOver;
    return stuck == 1 && hold == SlotFit::Stuck ? Verdict::GameOver : Verdict::Playing;
}

Verdict Judge(const GameState& state) {
    const BoardBits board = state.Board();
    const FreeRuns free(board);  // read once for the whole tray
    auto fitsAs = [&](int id) { return IsPieceID(id) && MasksOf(id, board.width(), board.height()).FitsAnywhere(free); };
    auto fit = [&](const SlotPiece& p) {
        if (p.Empty()) return SlotFit::Empty;
        const bool fits = fitsAs(p.id) || (p.Turned() && fitsAs(p.dealtId));
        return fits ? SlotFit::Fits : SlotFit::Stuck;
    };
    std::array<SlotFit, kTraySlots> tray{};
    for (std::size_t i = 0; i < tray.size(); ++i) tray[i] = fit(state.tray[i]);
    return VerdictOf(tray, fit(state.hold));
}

int AnchorOfFirstSquare(int id, int cell, int width, int height) {
    if (!IsPieceID(id) || width <= 0 || cell < 0 || cell >= width * height) return -1;
    const PieceTemplate& t = Template(id);
    const auto [fx, fy] = t.squares.front();
    // Reverses the offset in CellsAt for the first square. A flat line of three starting on cell
    // 25 of a 10 by 10 board gives x = 5 - 0 + 1 = 6, y = 2, anchor 26. Only the pivot is checked:
    // cell 28 gives 29, though the third square would leave the board.
    const int x = cell % width - fx + (t.width - 1) / 2, y = cell / width - fy + (t.height - 1) / 2;
    return x < 0 || y < 0 || x >= width || y >= height ? -1 : y * width + x;
}

Events Apply(GameState& state, const Move& m, Rules& rules) {
    struct Visitor {
        GameState& s;
        Rules& rules;
        Events operator()(const move::Place& p) { return Place(s, p, rules); }
        Events operator()(const move::Hold& h) { return Hold(s, h, rules); }
        Events operator()(const move::Undo&) { return Undo(s); }
        Events operator()(const move::Hammer& h) { return Hammer(s, h, rules); }
        Events operator()(const move::Rotate& r) { return Rotate(s, r); }
        Events operator()(const move::Restart&) {
            // Only the running score is reset; best is kept.
            s.score = 0;
            ClearBoard(s, rules);
            return {};
        }
        Events operator()(const move::ContinueAfterVideo&) {
            ClearBoard(s, rules);
            return {};
        }
        Events operator()(const move::WheelResult& w) {
            // A negative win counts as zero, and the total may rise above kMaxStamina.
            s.stamina = SaturatingAdd(s.stamina, std::max(w.steps, 0));
            return {};
        }
        Events operator()(const move::RewardVideo& v) {
            s.gold = SaturatingAdd(s.gold, std::max(v.gold, 0) * 2);
            return {};
        }
    };
    return std::visit(Visitor{state, rules}, m);
}

}  // namespace rules
