/*
 * Turns board geometry into bit masks once, so that later questions about lines and fits are mask
 * operations. Reset prepares one mask per row and column, which the full-line search and the
 * clearing then compare with the filled cells. The ShapeMasks constructor borrows an empty board
 * for its size and bounds checks and precomputes where a shape can lie. PlaceAndClear joins the
 * two, so its board and piece must have been built for the same width and height.
 */
#include "core/rules/board_bits.h"

#include <algorithm>

// Each round reads the lowest set bit and w &= w - 1 removes it, so the order is increasing: bits
// 2 and 4 of lo give 2, 4, and bit 0 of hi gives 64.
std::vector<int> CellMask::Indices() const {
    std::vector<int> out;
    out.reserve(static_cast<std::size_t>(Count()));
    for (std::uint64_t w = lo; w; w &= w - 1) out.push_back(std::countr_zero(w));
    for (std::uint64_t w = hi; w; w &= w - 1) out.push_back(64 + std::countr_zero(w));
    return out;
}

void BoardBits::Reset(int width, int height) {
    // Both sides are bounded before they are multiplied, so the product cannot overflow. 10 by 10
    // fits with 100 cells; 16 by 16 passes the side limit but not the cell limit.
    const bool fits = width > 0 && height > 0 && width <= kMaxSide && height <= kMaxSide && width * height <= kMaxCells;
    width_ = fits ? width : 0;
    height_ = fits ? height : 0;
    cells_ = all_ = {};
    rows_.fill({});
    columns_.fill({});
    if (width_ == 0) return;
    // The model builds a board for every verdict: each line is one mask moved along, not a walk of the cells.
    const CellMask firstRow{(std::uint64_t{1} << width_) - 1, 0};  // width_ <= kMaxSide
    CellMask firstColumn;
    for (int y = 0; y < height_; ++y) {
        // With width 8 the first row is bits 0 to 7, so row 2 is bits 16 to 23. The first column
        // gathers bits 0, 8, 16 and so on, and column 3 is that mask moved up by 3.
        rows_[static_cast<std::size_t>(y)] = firstRow.ShiftedUp(y * width_);
        firstColumn = firstColumn | CellMask::Bit(y * width_);
        all_ = all_ | rows_[static_cast<std::size_t>(y)];
    }
    for (int x = 0; x < width_; ++x) columns_[static_cast<std::size_t>(x)] = firstColumn.ShiftedUp(x);
}

void BoardBits::Set(int x, int y, bool filled) {
    if (!Contains(x, y)) return;
    const CellMask bit = CellMask::Bit(y * width_ + x);
    cells_ = filled ? cells_ | bit : cells_.Without(bit);
}

FullLines BoardBits::FindFullLines() const {
    FullLines lines;
    for (int y = 0; y < height_; ++y)
        if (cells_.Covers(rows_[static_cast<std::size_t>(y)])) lines.rows |= 1u << y;
    for (int x = 0; x < width_; ++x)
        if (cells_.Covers(columns_[static_cast<std::size_t>(x)])) lines.columns |= 1u << x;
    return lines;
}

// Joining the masks makes a crossing count once: one row and one column of an 8 by 8 board give 15
// cells, not 16.
CellMask BoardBits::CellsOf(FullLines lines) const {
    CellMask out;
    for (std::uint32_t r = lines.rows; r; r &= r - 1) out = out | rows_[static_cast<std::size_t>(std::countr_zero(r))];
    for (std::uint32_t c = lines.columns; c; c &= c - 1)
        out = out | columns_[static_cast<std::size_t>(std::countr_zero(c))];
    return out & all_;
}

ShapeMasks::Cells ShapeMasks::Drawn(std::string_view rows) {
    Cells cells;
    int x = 0, y = 0;
    for (char ch : rows) {
        if (ch == '/') {
            ++y;
            x = 0;
            continue;
        }
        // A character other than '#' and '/' only advances the column, so "#./##" gives (0, 0),
        // (0, 1) and (1, 1).
        if (ch == '#') cells.push_back({x, y});
        ++x;
    }
    return cells;
}

ShapeMasks::ShapeMasks(const Cells& shape, int width, int height) {
    BoardBits probe;
    probe.Reset(width, height);
    width_ = probe.width();
    height_ = probe.height();
    squares_ = static_cast<int>(shape.size());
    placements_.assign(static_cast<std::size_t>(width_) * height_, {});
    if (shape.empty() || width_ == 0) return;
    int w = 0, h = 0, left = shape.front().first, top = shape.front().second;
    for (auto [x, y] : shape) {
        // Width and height are measured from (0, 0), not from the leftmost square, so empty
        // leading columns or rows move the pivot.
        w = std::max(w, x + 1);
        h = std::max(h, y + 1);
        left = std::min(left, x);
        top = std::min(top, y);
    }
    const int shiftX = (w - 1) / 2, shiftY = (h - 1) / 2;
    // Each row's squares, left to right and each once, cut into runs of neighbours no longer than the
    // longest run the board is read for.
    Cells squares = shape;
    // Row order puts neighbours next to each other for the run search, and equal squares side by
    // side, which std::unique needs.
    std::sort(squares.begin(), squares.end(), [](auto a, auto b) { return a.second != b.second ? a.second < b.second : a.first < b.first; });
    squares.erase(std::unique(squares.begin(), squares.end()), squares.end());
    for (std::size_t i = 0; i < squares.size();) {
        const auto [x, y] = squares[i];
        int length = 1;
        // A row of seven squares becomes a run of 5 and a run of 2.
        while (length < FreeRuns::kLongest && i + static_cast<std::size_t>(length) < squares.size() &&
               squares[i + static_cast<std::size_t>(length)] == std::pair{x + length, y})
            ++length;
        runs_.push_back({(y - top) * width_ + (x - left), length});
        longestRun_ = std::max(longestRun_, length);
        i += static_cast<std::size_t>(length);
    }
    // A full 3 by 3 shape on width 8 has its pivot at 8 + 1 = 9 from the box's corner.
    pivot_ = (shiftY - top) * width_ + (shiftX - left);
    for (int ay = 0; ay < height_; ++ay)
        for (int ax = 0; ax < width_; ++ax) {
            CellMask m;
            bool inside = true;
            for (auto [x, y] : shape) {
                const int cx = ax + x - shiftX, cy = ay + y - shiftY;
                if (!probe.Contains(cx, cy)) {
                    inside = false;
                    break;
                }
                m = m | CellMask::Bit(cy * width_ + cx);
            }
            // The placement stays an empty mask, which FitsAt reads as no fit.
            if (!inside) continue;
            const int anchor = ay * width_ + ax;
            placements_[static_cast<std::size_t>(anchor)] = m;
            // The box's top-left cell is a board cell: the squares' leftmost column and top row are on it.
            boxes_ = boxes_ | CellMask::Bit(anchor - pivot_);
        }
}

MoveOutcome PlaceAndClear(BoardBits& board, const ShapeMasks& piece, int anchor, int pointsPerSquare,
                          int pointsPerClearedCell) {
    MoveOutcome out;
    // The anchor's range is tested before FitsAt uses it as an index.
    if (anchor < 0 || anchor >= piece.width() * piece.height() || piece.width() != board.width() ||
        piece.height() != board.height() || !piece.FitsAt(board, anchor))
        return out;
    const CellMask squares = piece.At(anchor);
    out.placed = true;
    out.placementPoints = squares.Count() * pointsPerSquare;
    board.SetCells(board.cells() | squares);
    // Rows and columns are both found before a cell is removed, so crossing lines both count. Two
    // squares completing a row of 8 score 2 for placement and 8 for clearing by default.
    out.lines = board.FindFullLines();
    const CellMask cleared = board.CellsOf(out.lines);
    out.clearedCells = cleared.Count();
    out.clearingPoints = out.clearedCells * pointsPerClearedCell;
    board.SetCells(board.cells().Without(cleared));
    return out;
}
