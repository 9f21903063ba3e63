#include "core/rules/board_bits.h"

#include <algorithm>

std::vector<int> CellMask::Indices() const {
    std::vector<int> out;
    out.reserve(static_cast<std::size_t>(Count()));
    for (std::uint64_t w = lo; w; w &= w - 1) out.push_back(std::countr_zero(w));
    for (std::uint64_t w = hi; w; w &= w - 1) out.push_back(64 + std::countr_zero(w));
    return out;
}

void BoardBits::Reset(int width, int height) {
    const bool fits = width > 0 && height > 0 && width <= kMaxSide && height <= kMaxSide && width * height <= kMaxCells;
    width_ = fits ? width : 0;
    height_ = fits ? height : 0;
    cells_ = all_ = {};
    rows_.fill({});
    columns_.fill({});
    for (int y = 0; y < height_; ++y)
        for (int x = 0; x < width_; ++x) {
            const CellMask bit = CellMask::Bit(y * width_ + x);
            rows_[static_cast<std::size_t>(y)] = rows_[static_cast<std::size_t>(y)] | bit;
            columns_[static_cast<std::size_t>(x)] = columns_[static_cast<std::size_t>(x)] | bit;
            all_ = all_ | bit;
        }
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
    if (shape.empty()) return;
    int w = 0, h = 0;
    for (auto [x, y] : shape) {
        w = std::max(w, x + 1);
        h = std::max(h, y + 1);
    }
    const int shiftX = (w - 1) / 2, shiftY = (h - 1) / 2;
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
            if (!inside) continue;
            const int anchor = ay * width_ + ax;
            placements_[static_cast<std::size_t>(anchor)] = m;
            valid_.push_back(anchor);
        }
}

bool ShapeMasks::FitsAnywhere(const BoardBits& board) const {
    const CellMask filled = board.cells();
    return std::any_of(valid_.begin(), valid_.end(),
                       [&](int anchor) { return !placements_[static_cast<std::size_t>(anchor)].Meets(filled); });
}

std::pair<int, int> ShapeMasks::CountFits(const BoardBits& board) const {
    const CellMask filled = board.cells();
    int count = 0, last = -1;
    for (int anchor : valid_) {
        if (placements_[static_cast<std::size_t>(anchor)].Meets(filled)) continue;
        ++count;
        last = anchor;
    }
    return {count, last};
}

MoveOutcome PlaceAndClear(BoardBits& board, const ShapeMasks& piece, int anchor, int pointsPerSquare,
                          int pointsPerClearedCell) {
    MoveOutcome out;
    if (anchor < 0 || anchor >= piece.width() * piece.height() || piece.width() != board.width() ||
        piece.height() != board.height() || !piece.FitsAt(board, anchor))
        return out;
    const CellMask squares = piece.At(anchor);
    out.placed = true;
    out.placementPoints = squares.Count() * pointsPerSquare;
    board.SetCells(board.cells() | squares);
    out.lines = board.FindFullLines();
    const CellMask cleared = board.CellsOf(out.lines);
    out.clearedCells = cleared.Count();
    out.clearingPoints = out.clearedCells * pointsPerClearedCell;
    board.SetCells(board.cells().Without(cleared));
    return out;
}
