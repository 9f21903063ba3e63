#pragma once
// The play grid: entry [x, y] is the board cell at those coordinates while it holds a block (placed or
// previewed), else none. Coordinates outside the grid read as none and are not written. The same cells are
// kept as bits, for the rules that only ask which cells are taken.
#include "core/block_board.h"
#include "core/rules/board_bits.h"

#include <vector>

class PlayGrid {
public:
    void Reset(int lengthX, int lengthY) {
        lengthX_ = lengthX > 0 ? lengthX : 0;
        lengthY_ = lengthY > 0 ? lengthY : 0;
        cells_.assign(static_cast<std::size_t>(lengthX_) * lengthY_, {});
        bits_.Reset(lengthX_, lengthY_);
    }
    int lengthX() const { return lengthX_; }
    int lengthY() const { return lengthY_; }
    bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < lengthX_ && y < lengthY_; }
    BlockBoard* Get(int x, int y) const { return Contains(x, y) ? cells_[Index(x, y)].get() : nullptr; }
    void Set(int x, int y, BlockBoard* cell) {
        if (!Contains(x, y)) return;
        cells_[Index(x, y)] = cell;
        bits_.Set(x, y, cell != nullptr);
    }
    void Put(BlockBoard* cell) { Set(cell->x, cell->y, cell); }
    void Remove(const BlockBoard* cell) { Set(cell->x, cell->y, nullptr); }
    // The taken cells as bits; empty of cells when the grid is larger than the bits hold.
    const BoardBits& bits() const { return bits_; }

private:
    std::size_t Index(int x, int y) const { return static_cast<std::size_t>(y) * lengthX_ + x; }
    int lengthX_ = 0, lengthY_ = 0;
    std::vector<eng::Ref<BlockBoard>> cells_;
    BoardBits bits_;
};
