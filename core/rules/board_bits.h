#pragma once
// The board as plain bits: which cells of a rectangular board (at most 128 cells) are filled, with the
// rules that only need that much: where a piece fits, which lines are full, what a placement scores and
// clears. Nothing here knows about the scene, so the rules can be tested as tables of boards and moves.
// Cell (x, y) is bit y * width + x, y = 0 the top row, as the board's blockIndex counts them.
#include <array>
#include <bit>
#include <cstdint>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

// A set of cells of a board of at most 128 cells.
struct CellMask {
    std::uint64_t lo = 0, hi = 0;

    static CellMask Bit(int index) {
        CellMask m;
        if (index < 64)
            m.lo = std::uint64_t{1} << index;
        else
            m.hi = std::uint64_t{1} << (index - 64);
        return m;
    }
    bool Empty() const { return (lo | hi) == 0; }
    bool Has(int index) const { return index < 64 ? (lo >> index) & 1 : (hi >> (index - 64)) & 1; }
    int Count() const { return std::popcount(lo) + std::popcount(hi); }
    bool Meets(CellMask o) const { return ((lo & o.lo) | (hi & o.hi)) != 0; }
    bool Covers(CellMask o) const { return (lo & o.lo) == o.lo && (hi & o.hi) == o.hi; }
    CellMask operator|(CellMask o) const { return {lo | o.lo, hi | o.hi}; }
    CellMask operator&(CellMask o) const { return {lo & o.lo, hi & o.hi}; }
    CellMask Without(CellMask o) const { return {lo & ~o.lo, hi & ~o.hi}; }
    bool operator==(const CellMask&) const = default;
    // The cell indices in increasing order.
    std::vector<int> Indices() const;
};

// The rows and columns that are full: bit y of rows, bit x of columns.
struct FullLines {
    std::uint32_t rows = 0, columns = 0;
    bool Any() const { return (rows | columns) != 0; }
    int Count() const { return std::popcount(rows) + std::popcount(columns); }
    bool operator==(const FullLines&) const = default;
};

class BoardBits {
public:
    static constexpr int kMaxCells = 128, kMaxSide = 32;

    // An empty board; sizes that do not fit the bits leave a board of no cells.
    void Reset(int width, int height);
    int width() const { return width_; }
    int height() const { return height_; }
    bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }
    bool Filled(int x, int y) const { return Contains(x, y) && cells_.Has(y * width_ + x); }
    // Cells outside the board are not written.
    void Set(int x, int y, bool filled);
    CellMask cells() const { return cells_; }
    void SetCells(CellMask cells) { cells_ = cells & all_; }
    CellMask Row(int y) const { return rows_[static_cast<std::size_t>(y)]; }
    CellMask Column(int x) const { return columns_[static_cast<std::size_t>(x)]; }
    bool RowFull(int y) const { return Contains(0, y) && cells_.Covers(Row(y)); }
    bool ColumnFull(int x) const { return Contains(x, 0) && cells_.Covers(Column(x)); }

    FullLines FindFullLines() const;
    // Every cell of those lines, each once.
    CellMask CellsOf(FullLines lines) const;

private:
    int width_ = 0, height_ = 0;
    CellMask cells_, all_;
    std::array<CellMask, kMaxSide> rows_{}, columns_{};
};

// One piece template's placements on a board of one size, each as the cells it covers. A placement is
// named by its anchor, the cell under the piece's pivot: a shape w wide and h high drawn with its top-left
// square at (0, 0) covers (ax + x - (w - 1) / 2, ay + y - (h - 1) / 2) for each of its squares (x, y).
class ShapeMasks {
public:
    using Cells = std::vector<std::pair<int, int>>;  // the shape's squares, (x, y) with y down

    // A shape drawn as rows separated by '/', '#' a square ("#./##" is a small corner).
    static Cells Drawn(std::string_view rows);

    ShapeMasks() = default;
    ShapeMasks(const Cells& shape, int width, int height);
    int width() const { return width_; }
    int height() const { return height_; }
    int squares() const { return squares_; }
    // The cells covered with the pivot on this anchor; empty where a square would leave the board.
    CellMask At(int anchor) const { return placements_[static_cast<std::size_t>(anchor)]; }

    bool FitsAt(const BoardBits& board, int anchor) const {
        const CellMask m = At(anchor);
        return !m.Empty() && !m.Meets(board.cells());
    }
    // Stops at the first fit.
    bool FitsAnywhere(const BoardBits& board) const;
    // The number of anchors where the piece fits, and the last of them (-1 when none).
    std::pair<int, int> CountFits(const BoardBits& board) const;

private:
    int width_ = 0, height_ = 0, squares_ = 0;
    std::vector<CellMask> placements_;  // one per anchor (cell index), in the board's order
    std::vector<int> valid_;            // the anchors whose placement stays on the board
};

// What one placement does to the board: the rule of a move, without its effects.
struct MoveOutcome {
    bool placed = false;      // false: the piece does not fit there, and the board is unchanged
    int placementPoints = 0;  // one per square placed
    FullLines lines;          // the lines the placement completed
    int clearedCells = 0;     // each cleared cell counts once, even where a row and a column cross
    int clearingPoints = 0;   // one per cleared cell
};

// Places the piece at the anchor and clears the lines it completes. Points per square and per cleared
// cell are the game's (both 1 in the classic mode).
MoveOutcome PlaceAndClear(BoardBits& board, const ShapeMasks& piece, int anchor, int pointsPerSquare = 1,
                          int pointsPerClearedCell = 1);
