/*
 * Plays the puzzle on a flat array of filled flags, without touching scene objects. Place asks
 * Fits first, then fills the squares and clears what FullLines finds; StepOf turns that result
 * into a record, and Undo rebuilds the earlier board from it. The tray functions and GameOverTest
 * work on piece identifiers and fit states alone. No state is kept between calls, so a caller that
 * wants an undo record must copy the board before Place changes it.
 */
#include "core/board_rules.h"

#include <algorithm>

namespace BoardRules {
namespace {

bool OnBoard(int x, int y) { return x >= 0 && y >= 0 && x < kSide && y < kSide; }
// Row-major: x 3, y 2 gives 2 * 10 + 3 = 23. There is no range check, so OnBoard has to pass
// first.
std::size_t At(int x, int y) { return static_cast<std::size_t>(y * kSide + x); }

void RemoveIndex(std::vector<int>& list, int index) {
    auto it = std::find(list.begin(), list.end(), index);
    if (it != list.end()) list.erase(it);
}

}  // namespace

bool Fits(const Cells& board, const Shape& shape, int at) {
    if (shape.empty() || at < 0 || at >= kCells) return false;
    const int x0 = at % kSide, y0 = at / kSide;
    for (auto [dx, dy] : shape) {
        // Column and row are checked apart so that a piece cannot wrap. From 28 (column 8, row 2)
        // an offset of 2 gives column 10, which fails, while plain index arithmetic would reach
        // 30, the start of the next row.
        const int x = x0 + dx, y = y0 + dy;
        if (!OnBoard(x, y) || board[At(x, y)]) return false;
    }
    return true;
}

bool FitsAnywhere(const Cells& board, const Shape& shape) {
    for (int at = 0; at < kCells; ++at)
        if (Fits(board, shape, at)) return true;
    return false;
}

Lines FullLines(const Cells& board) {
    Lines lines;
    // Marking cells first lists a crossing once: a full row and a full column give 10 + 10 - 1 =
    // 19 cells, not 20.
    std::array<bool, kCells> onLine{};
    for (int y = 0; y < kSide; ++y) {
        bool full = true;
        for (int x = 0; x < kSide && full; ++x) full = board[At(x, y)];
        if (!full) continue;
        lines.rows.push_back(y);
        for (int x = 0; x < kSide; ++x) onLine[At(x, y)] = true;
    }
    for (int x = 0; x < kSide; ++x) {
        bool full = true;
        for (int y = 0; y < kSide && full; ++y) full = board[At(x, y)];
        if (!full) continue;
        lines.columns.push_back(x);
        for (int y = 0; y < kSide; ++y) onLine[At(x, y)] = true;
    }
    for (int i = 0; i < kCells; ++i)
        if (onLine[static_cast<std::size_t>(i)]) lines.cells.push_back(i);
    return lines;
}

Placement Place(Cells& board, const Shape& shape, int at) {
    Placement placement;
    if (!Fits(board, shape, at)) return placement;
    const int x0 = at % kSide, y0 = at / kSide;
    for (auto [dx, dy] : shape) {
        board[At(x0 + dx, y0 + dy)] = true;
        placement.squares.push_back((y0 + dy) * kSide + x0 + dx);
    }
    // Both directions are judged before anything is emptied, so clearing a row cannot break a
    // column completed by the same drop.
    placement.cleared = FullLines(board);
    for (int cell : placement.cleared.cells) board[static_cast<std::size_t>(cell)] = false;
    // Four squares that complete one row score 4 + 10 = 14; squares on the cleared line count in
    // both parts.
    placement.points = static_cast<int>(placement.squares.size() + placement.cleared.cells.size());
    return placement;
}

DataPlacePiece StepOf(const Cells& before, const Placement& placement, const std::array<int, 3>& trayBefore) {
    DataPlacePiece step;
    step.blocksHideIndex = placement.squares;
    step.pieces = trayBefore;
    if (!placement.cleared.cells.empty()) {
        step.DestroyLine = true;
        // Hiding the placed squares cannot bring back a cleared line, so the whole earlier board
        // is listed. Without a clear the hide list is enough.
        for (int i = 0; i < kCells; ++i)
            if (before[static_cast<std::size_t>(i)]) step.blocksShowIndex.push_back(i);
    }
    return step;
}

Cells Undo(const Cells& now, const DataPlacePiece& step) {
    // The same order as the board's own undo: a step that cleared lines starts from an empty board.
    std::vector<int> filled;
    if (!step.DestroyLine)
        for (int i = 0; i < kCells; ++i)
            if (now[static_cast<std::size_t>(i)]) filled.push_back(i);
    for (int index : step.blocksHideIndex) RemoveIndex(filled, index);
    for (int index : step.blocksShowIndex) filled.push_back(index);
    Cells out{};
    // Setting a flag twice does no harm, so duplicates in the list need no handling; indices off
    // the board are dropped.
    for (int index : filled)
        if (index >= 0 && index < kCells) out[static_cast<std::size_t>(index)] = true;
    return out;
}

Deal TakeFromSlot(Tray& tray, int slot, TakeInto into) {
    if (slot < 0 || slot >= 3) return Deal::Kept;
    int& piece = tray.slots[static_cast<std::size_t>(slot)];
    if (piece < 0 || (into == TakeInto::Hold && tray.hold >= 0)) return Deal::Kept;
    // piece refers to the slot itself, so its value must be copied to the hold before the next
    // line empties it.
    if (into == TakeInto::Hold) tray.hold = piece;
    piece = -1;
    // Counted after the slot is emptied, so moving the last tray piece to the hold also asks for a
    // fresh deal.
    const bool empty = std::all_of(tray.slots.begin(), tray.slots.end(), [](int id) { return id < 0; });
    return empty ? Deal::Fresh : Deal::Kept;
}

void TakeFromHold(Tray& tray) { tray.hold = -1; }

Verdict GameOverTest(const std::array<SlotFit, 3>& tray, SlotFit hold) {
    int stuck = 0;
    for (SlotFit fit : tray) {
        if (fit == SlotFit::Fits) return Verdict::Playing;
        if (fit == SlotFit::Stuck) ++stuck;
    }
    if (stuck >= 2) return Verdict::GameOver;
    // One stuck piece with an empty or fitting hold plays on, and so does a tray with no pieces at
    // all, where stuck is 0.
    return stuck == 1 && hold == SlotFit::Stuck ? Verdict::GameOver : Verdict::Playing;
}

}  // namespace BoardRules
