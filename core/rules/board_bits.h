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
    // The highest cell index, -1 for no cells.
    int Last() const { return hi ? 127 - std::countl_zero(hi) : lo ? 63 - std::countl_zero(lo) : -1; }
    bool Covers(CellMask o) const { return (lo & o.lo) == o.lo && (hi & o.hi) == o.hi; }
    CellMask operator|(CellMask o) const { return {lo | o.lo, hi | o.hi}; }
    CellMask operator&(CellMask o) const { return {lo & o.lo, hi & o.hi}; }
    CellMask Without(CellMask o) const { return {lo & ~o.lo, hi & ~o.hi}; }
    CellMask operator~() const { return {~lo, ~hi}; }
    // Cell i + n moved to cell i, or cell i to cell i + n, for 0 <= n < 128; cells pushed past either end
    // go. Without branches: the fit search runs them for every square of every piece.
    CellMask ShiftedDown(int n) const {
        const int s = n & 63;
        const std::uint64_t carried = (hi << 1) << (63 - s);  // hi << (64 - s), and none when s is 0
        return n < 64 ? CellMask{(lo >> s) | carried, hi >> s} : CellMask{hi >> s, 0};
    }
    CellMask ShiftedUp(int n) const {
        const int s = n & 63;
        const std::uint64_t carried = (lo >> 1) >> (63 - s);
        return n < 64 ? CellMask{lo << s, (hi << s) | carried} : CellMask{0, lo << s};
    }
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

// A board's free cells read along its rows: bit b of Of(n) is set when the n cells from cell b on are all
// free. A run may pass the end of a row; the placements that read one never do. Made once for a whole
// tray, every piece then tests all its anchors with one shift and AND per row of its shape.
class FreeRuns {
public:
    static constexpr int kLongest = 5;  // a longer row of a shape is read as several runs

    FreeRuns() = default;  // no cell free
    explicit FreeRuns(const BoardBits& board, int longest = kLongest) {
        runs_[0] = ~board.cells();
        for (int n = 1; n < longest && n < kLongest; ++n)
            runs_[static_cast<std::size_t>(n)] = runs_[static_cast<std::size_t>(n - 1)] & runs_[0].ShiftedDown(n);
    }
    // 1 <= length <= the longest asked for.
    CellMask Of(int length) const { return runs_[static_cast<std::size_t>(length - 1)]; }

private:
    std::array<CellMask, kLongest> runs_{};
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
    // Every anchor where the piece fits, found for all anchors at once: the free runs shifted back by each
    // row's offset and ANDed leave the boxes whose every square is free. The runs are read at the shape's
    // own size.
    CellMask FitAnchors(const FreeRuns& free) const {
        const CellMask boxes = FitBoxes(free);
        return pivot_ >= 0 ? boxes.ShiftedUp(pivot_) : boxes.ShiftedDown(-pivot_);
    }
    CellMask FitAnchors(const BoardBits& board) const { return FitAnchors(FreeRuns(board, longestRun_)); }
    bool FitsAnywhere(const FreeRuns& free) const { return !FitBoxes(free).Empty(); }
    bool FitsAnywhere(const BoardBits& board) const { return FitsAnywhere(FreeRuns(board, longestRun_)); }
    // The number of anchors where the piece fits, and the last of them (-1 when none). Boxes and anchors
    // are the same placements, in the same order.
    std::pair<int, int> CountFits(const FreeRuns& free) const {
        const CellMask boxes = FitBoxes(free);
        return {boxes.Count(), boxes.Empty() ? -1 : boxes.Last() + pivot_};
    }
    std::pair<int, int> CountFits(const BoardBits& board) const { return CountFits(FreeRuns(board, longestRun_)); }

private:
    // The top-left cells of the squares' box of every placement that fits.
    CellMask FitBoxes(const FreeRuns& free) const {
        CellMask boxes = boxes_;
        for (const Run& run : runs_) boxes = boxes & free.Of(run.length).ShiftedDown(run.offset);
        return boxes;
    }

    int width_ = 0, height_ = 0, squares_ = 0;
    std::vector<CellMask> placements_;  // one per anchor (cell index), in the board's order
    // The same placements by the top-left cell of the squares' box: the squares as runs along their rows,
    // each by its first cell's index from the box's; the boxes whose placement stays on the board (and
    // whose anchor is a cell of it); and the anchor's index from the box's (negative when the pivot lies
    // left of or above the squares).
    struct Run {
        int offset = 0, length = 1;
    };
    std::vector<Run> runs_;
    int longestRun_ = 1;
    CellMask boxes_;
    int pivot_ = 0;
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
