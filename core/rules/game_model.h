#pragma once
// One game as plain values: the board, the tray and the hold slot, the undo history, the score and the
// score bar, gold, stamina and the cash wallet. A move is a value too; applying it gives the state after it
// and the list of what happened, which the scene shows and the store writes as one step.
#include "core/rules/board_bits.h"
#include "core/rules/piece_deal.h"
#include "core/rules/reward_pay.h"
#include "core/rules/score_bar.h"

#include <array>
#include <string>
#include <variant>
#include <vector>

namespace rules {

inline constexpr int kTraySlots = 3, kHoldSlot = 3;
inline constexpr std::size_t kMaxHistory = 4;
inline constexpr int kRotationGold = 120;  // paid when a turned piece is placed
inline constexpr int kMaxStamina = 200;    // stamina regenerates up to here

struct SlotPiece {
    int id = -1;      // what the slot shows now, turns included; -1 empty
    int dealtId = -1;  // what was dealt into it, before any turn
    bool Empty() const { return id < 0; }
    bool Turned() const { return id != dealtId; }
    bool operator==(const SlotPiece&) const = default;
};

// What a step changed, so that undo can take it back: the cells to empty again and, when lines went (or
// the hammer struck), the cells to fill again; the tray as it was before the step.
struct UndoStep {
    std::vector<int> show, hide;
    std::array<int, kTraySlots> pieces{-1, -1, -1};
    bool destroyLine = false;
    bool operator==(const UndoStep&) const = default;
};

enum class Verdict { Playing, GameOver };

struct GameState {
    int width = 10, height = 10;
    std::vector<int> filled;  // the filled cells, y * width + x, in the order they were filled
    std::array<SlotPiece, kTraySlots> tray;
    SlotPiece hold;
    std::vector<UndoStep> history;  // oldest first, at most kMaxHistory
    int score = 0, best = 0;
    ScoreBar bar;
    int gold = 0;
    int stamina = kMaxStamina;
    Wallet wallet;
    CashLayer cash = CashLayer::Off;
    Verdict verdict = Verdict::Playing;

    BoardBits Board() const;
    std::array<int, kTraySlots> TrayIDs() const;
};

namespace move {
struct Place {
    int slot;    // 0..2 a tray slot, 3 the hold slot
    int anchor;  // the cell under the piece's pivot
};
struct Hold {
    int slot;
};
struct Undo {};
struct Hammer {
    int cell;
};
struct Rotate {
    int slot;
};
struct Restart {};
struct ContinueAfterVideo {};  // a fresh board that keeps the score
struct WheelResult {
    int steps;  // stamina won
};
struct RewardVideo {
    int gold;  // the reward's gold once more, twice
};
}  // namespace move
using Move = std::variant<move::Place, move::Hold, move::Undo, move::Hammer, move::Rotate, move::Restart,
                          move::ContinueAfterVideo, move::WheelResult, move::RewardVideo>;

enum class Refusal { None, NoPiece, DoesNotFit, HoldTaken, NothingToUndo, EmptyCell, DoesNotTurn, GameIsOver };

struct Events {
    Refusal refused = Refusal::None;  // a refused move changed nothing
    std::vector<int> placed;          // cells the piece took, in its drawing order
    FullLines lines;
    std::vector<int> cleared;  // cells the lines emptied, ascending
    std::vector<int> shown, hidden;  // an undo's cells filled and emptied again
    int squarePoints = 0, clearPoints = 0;
    bool dealt = false;  // the tray was dealt three new pieces
    int rotationGold = 0;  // gold the placement of a turned piece cost
    bool goldRunsShort = false;  // gold is below the price of a turn afterwards
    bool staminaSpent = false;
    BarOutcome bar;
    std::vector<RewardPaid> rewards;  // one per completion, in order
    bool gameOverNow = false;  // this move ended the game
    int Points() const { return squarePoints + clearPoints; }
};

struct Rules {
    RandomSource& random;
    const PieceDeal& deal = PieceDeal::Catalogue();
    const MoneyTables* tables = nullptr;
};

Events Apply(GameState& state, const Move& m, Rules& rules);
// The board's half of a placement, which needs no draw: the piece's squares go down, the lines they
// complete are emptied, the squares and the emptied cells are counted as points and the undo step is kept;
// the slot empties. Dealing, the score bar, stamina, a turn's gold and the verdict are the rest of Apply.
Events PlaceOnBoard(GameState& state, const move::Place& m);
// The full lines of a board read as it was stored (by an older build, or one cut inside a step) emptied,
// as the step that filled them would have: their cells and points. Nothing else changes.
Events ClearFullLines(GameState& state);
// The same clearing as a whole step, as the clearing of the placement that filled them would have been:
// its points feed the score and the bar (boxes and rewards drawn from the stream), it spends a step of
// stamina, and the game is judged on the board it leaves. A board without a full line changes nothing.
Events ClearFullLines(GameState& state, Rules& rules);

// Whether each slot's piece fits somewhere on the board.
enum class SlotFit { Empty, Fits, Stuck };
// The game is over when no tray piece fits and either two or more of them are stuck (whatever the hold slot
// holds), or the single stuck one has a held piece beside it that does not fit either. One stuck piece with
// an empty hold slot is not the end: it can still be set aside.
Verdict VerdictOf(const std::array<SlotFit, kTraySlots>& tray, SlotFit hold);

// Deals three pieces into the tray from the stream, slot 0 first.
void DealTray(GameState& state, Rules& rules);
// The verdict for the tray and the hold slot on the state's board. A turned piece is not played yet:
// leaving rotation mode gives its dealt shape back for nothing, so it is stuck only when neither fits.
Verdict Judge(const GameState& state);
// Whether the piece fits anywhere on the board.
bool FitsAnywhere(const BoardBits& board, int id);
// The anchor (the cell under the pivot) of the placement whose topmost-then-leftmost square is on `cell`;
// -1 when the pivot would be off the board.
int AnchorOfFirstSquare(int id, int cell, int width, int height);

}  // namespace rules
