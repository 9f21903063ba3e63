#pragma once
// The puzzle's rules on a plain 10×10 board, apart from the scene: where a piece fits, which lines a drop
// completes, what a placement scores, the step record it stores for undo, when the tray is dealt afresh and
// when the game is over. The scene's pieces and cells follow these rules; tests and the bot read them here.
#include "save/saved_records.h"

#include <array>
#include <utility>
#include <vector>

namespace BoardRules {
inline constexpr int kSide = 10;
inline constexpr int kCells = kSide * kSide;

// The filled cells, index y * 10 + x with y growing downwards (the cells' blockIndex).
using Cells = std::array<bool, kCells>;
// A piece's squares as offsets [dx, dy] (dy down) from its topmost-then-leftmost square.
using Shape = std::vector<std::pair<int, int>>;

// Every square of the piece, its first square on `at`, lands on an empty cell of the board.
bool Fits(const Cells& board, const Shape& shape, int at);
bool FitsAnywhere(const Cells& board, const Shape& shape);

struct Lines {
    std::vector<int> rows, columns;  // the full ones, ascending
    std::vector<int> cells;          // the cells on them, each once, ascending
};
Lines FullLines(const Cells& board);

struct Placement {
    std::vector<int> squares;  // the cells the piece took, in the shape's order
    Lines cleared;
    int points = 0;  // one per placed square and one per cleared cell
};
// Drops the piece with its first square on `at` and clears the lines it completes. A piece that does not
// fit changes nothing and yields no squares.
Placement Place(Cells& board, const Shape& shape, int at);

// The undo record of a placement: the placed cells to hide again and, when lines went, every cell that was
// filled before so that undo can put them back. `trayBefore` is the tray with the placed piece still in it.
DataPlacePiece StepOf(const Cells& before, const Placement& placement, const std::array<int, 3>& trayBefore);
// The board as an undo of `step` leaves it.
Cells Undo(const Cells& now, const DataPlacePiece& step);

struct Tray {
    std::array<int, 3> slots{-1, -1, -1};  // piece identifiers, -1 empty
    int hold = -1;
};
enum class Deal { Kept, Fresh };
// Takes the piece out of a tray slot (placed, or moved to the empty hold slot when `into` says so). The
// tray is dealt afresh once all three slots are empty; the held piece stays where it is.
enum class TakeInto { Board, Hold };
Deal TakeFromSlot(Tray& tray, int slot, TakeInto into);
// A held piece placed on the board frees the hold slot; it is never part of a deal.
void TakeFromHold(Tray& tray);

// Whether each slot's piece fits somewhere on the board.
enum class SlotFit { Empty, Fits, Stuck };
enum class Verdict { Playing, GameOver };
// The game is over when no tray piece fits and either two or more of them are stuck (whatever the hold slot
// holds), or the single stuck one has a held piece beside it that does not fit either. One stuck piece with
// an empty hold slot is not the end: it can still be set aside.
Verdict GameOverTest(const std::array<SlotFit, 3>& tray, SlotFit hold);
}  // namespace BoardRules
