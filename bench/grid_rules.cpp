// The board's rules on the play grid's bits (the fit check of a full tray, the line search, a placement
// with its clearing) beside a bare bitboard written here for comparison: a 10x10 board in one 128-bit word.
// The fit check's floor tests every anchor at once (the free cells shifted back by each of the shape's
// cells and ANDed: what is left are the anchors where every cell is free); the shape shifted to each
// anchor in turn is kept beside it, as the slower bare loop it is. The game's figure should stay within a
// small factor of the floor.
#include "core/rules/board_bits.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace {
constexpr int kSide = 10;
using Word = unsigned __int128;

// The biggest shapes the tray deals: the square of nine, the line of five, the big corner and the ell.
const std::array<const char*, 4> kFullTray{"###/###/###", "#####", "#../#../###", "#./#./##"};

ShapeMasks::Cells Shape(const std::string& drawing) { return ShapeMasks::Drawn(drawing); }

// The same board as the scene benchmarks fill: about `percent` of the cells, never a whole line.
BoardBits FilledBoard(int percent) {
    BoardBits b;
    b.Reset(kSide, kSide);
    std::mt19937 draw(20261223);
    std::uniform_int_distribution<int> pct(0, 99);
    for (int y = 0; y < kSide; ++y) {
        const int gap = (y * 3) % kSide;
        for (int x = 0; x < kSide; ++x)
            if (x != gap && x != (kSide - 1 - y) && pct(draw) < percent) b.Set(x, y, true);
    }
    return b;
}

Word ToWord(CellMask m) { return (Word{m.hi} << 64) | m.lo; }

// The bare bitboard: a shape as a word at the top-left corner and how far it may be shifted.
struct BareShape {
    Word at0 = 0;
    int w = 0, h = 0;
};
BareShape Bare(const ShapeMasks::Cells& cells) {
    BareShape s;
    for (auto [x, y] : cells) {
        s.at0 |= Word{1} << (y * kSide + x);
        s.w = std::max(s.w, x + 1);
        s.h = std::max(s.h, y + 1);
    }
    return s;
}
int BareCount(const BareShape& s, Word board) {
    int n = 0;
    for (int y = 0; y + s.h <= kSide; ++y)
        for (int x = 0; x + s.w <= kSide; ++x) n += ((s.at0 << (y * kSide + x)) & board) == 0;
    return n;
}

// Every anchor at once: bit a of the answer is set when the shape placed with its top-left at a covers only
// free cells and stays on the board.
struct FloorShape {
    std::vector<int> offsets;  // y * kSide + x of each cell
    Word anchors = 0;          // the anchors where the shape stays on the board
};
FloorShape Floor(const ShapeMasks::Cells& cells) {
    FloorShape s;
    int w = 0, h = 0;
    for (auto [x, y] : cells) {
        s.offsets.push_back(y * kSide + x);
        w = std::max(w, x + 1);
        h = std::max(h, y + 1);
    }
    for (int y = 0; y + h <= kSide; ++y)
        for (int x = 0; x + w <= kSide; ++x) s.anchors |= Word{1} << (y * kSide + x);
    return s;
}
int FloorCount(const FloorShape& s, Word freeCells) {
    Word fits = s.anchors;
    for (int offset : s.offsets) fits &= freeCells >> offset;
    return __builtin_popcountll(static_cast<std::uint64_t>(fits)) + __builtin_popcountll(static_cast<std::uint64_t>(fits >> 64));
}
const Word kBoardCells = (Word{1} << (kSide * kSide)) - 1;

void BM_TrayFitCheckBits(benchmark::State& state) {
    const BoardBits board = FilledBoard(static_cast<int>(state.range(0)));
    std::vector<ShapeMasks> tray;
    for (const char* d : kFullTray) tray.emplace_back(Shape(d), kSide, kSide);
    int total = 0;
    for (auto _ : state) {
        total = 0;
        // As the game checks a tray: the board's free runs read once, then every piece against them.
        const FreeRuns free(board);
        for (const ShapeMasks& piece : tray) total += piece.CountFits(free).first;
        benchmark::DoNotOptimize(total);
    }
    state.counters["fits"] = total;
}
BENCHMARK(BM_TrayFitCheckBits)->Arg(0)->Arg(50)->Arg(80);

void BM_TrayFitCheckBareReference(benchmark::State& state) {
    const Word board = ToWord(FilledBoard(static_cast<int>(state.range(0))).cells());
    std::vector<BareShape> tray;
    for (const char* d : kFullTray) tray.push_back(Bare(Shape(d)));
    int total = 0;
    for (auto _ : state) {
        total = 0;
        benchmark::DoNotOptimize(board);
        for (const BareShape& piece : tray) total += BareCount(piece, board);
        benchmark::DoNotOptimize(total);
    }
    state.counters["fits"] = total;
}
BENCHMARK(BM_TrayFitCheckBareReference)->Arg(0)->Arg(50)->Arg(80);

void BM_TrayFitCheckAllAnchorsFloor(benchmark::State& state) {
    const Word board = ToWord(FilledBoard(static_cast<int>(state.range(0))).cells());
    std::vector<FloorShape> tray;
    std::vector<BareShape> bare;
    for (const char* d : kFullTray) {
        tray.push_back(Floor(Shape(d)));
        bare.push_back(Bare(Shape(d)));
    }
    int total = 0;
    for (auto _ : state) {
        total = 0;
        benchmark::DoNotOptimize(board);
        const Word freeCells = ~board & kBoardCells;
        for (const FloorShape& piece : tray) total += FloorCount(piece, freeCells);
        benchmark::DoNotOptimize(total);
    }
    // The floor answers what the per-anchor loop answers, or it measures nothing.
    int expected = 0;
    for (const BareShape& piece : bare) expected += BareCount(piece, board);
    if (total != expected) state.SkipWithError(("the floor counts " + std::to_string(total) + " fits, the loop " + std::to_string(expected)).c_str());
    state.counters["fits"] = total;
}
BENCHMARK(BM_TrayFitCheckAllAnchorsFloor)->Arg(0)->Arg(50)->Arg(80);

// Boards with 0, 1, 2 and 4 full lines.
BoardBits LinesBoard(int lines) {
    BoardBits b = FilledBoard(50);
    for (int i = 0; i < lines; ++i)
        for (int k = 0; k < kSide; ++k) {
            if (i % 2 == 0) b.Set(k, i, true);
            else b.Set(i, k, true);
        }
    return b;
}

void BM_FullLinesBits(benchmark::State& state) {
    const BoardBits board = LinesBoard(static_cast<int>(state.range(0)));
    FullLines lines;
    for (auto _ : state) {
        lines = board.FindFullLines();
        benchmark::DoNotOptimize(lines);
    }
    state.counters["lines"] = lines.Count();
}
BENCHMARK(BM_FullLinesBits)->Arg(0)->Arg(4);

void BM_FullLinesBareReference(benchmark::State& state) {
    const Word board = ToWord(LinesBoard(static_cast<int>(state.range(0))).cells());
    Word column = 0;
    for (int y = 0; y < kSide; ++y) column |= Word{1} << (y * kSide);
    const Word row = (Word{1} << kSide) - 1;
    int count = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(board);
        std::uint32_t rows = 0, columns = 0;
        for (int i = 0; i < kSide; ++i) {
            if (((board >> (i * kSide)) & row) == row) rows |= 1u << i;
            if (((board >> i) & column) == column) columns |= 1u << i;
        }
        count = __builtin_popcount(rows) + __builtin_popcount(columns);
        benchmark::DoNotOptimize(count);
    }
    state.counters["lines"] = count;
}
BENCHMARK(BM_FullLinesBareReference)->Arg(0)->Arg(4);

// The rule of a clearing on its own: place a piece that completes 1, 2 or 4 lines, find them, clear them and
// count the points (the scene's BM_ClearLines adds the effects, the score text and the save).
void BM_PlaceAndClearRule(benchmark::State& state) {
    const int lines = static_cast<int>(state.range(0));
    BoardBits start;
    start.Reset(kSide, kSide);
    // Rows 0.. and columns 9.. full but for the cell the single fills at their crossing or end.
    for (int i = 0; i < (lines + 1) / 2; ++i)
        for (int k = 0; k < kSide; ++k) start.Set(k, i, true);
    for (int i = 0; i < lines / 2; ++i)
        for (int k = 0; k < kSide; ++k) start.Set(kSide - 1 - i, k, true);
    const ShapeMasks piece(lines == 4 ? Shape("##/##") : Shape("#"), kSide, kSide);
    const int anchor = lines == 4 ? 8 : lines == 2 ? 9 : 0;
    // Empty the cells the piece will take.
    for (int index : piece.At(anchor).Indices()) start.Set(index % kSide, index / kSide, false);
    MoveOutcome out;
    for (auto _ : state) {
        BoardBits board = start;
        out = PlaceAndClear(board, piece, anchor);
        benchmark::DoNotOptimize(out);
        benchmark::DoNotOptimize(board);
    }
    if (out.lines.Count() != lines) state.SkipWithError(("cleared " + std::to_string(out.lines.Count()) + " lines").c_str());
    state.counters["cells"] = out.clearedCells;
}
BENCHMARK(BM_PlaceAndClearRule)->Arg(1)->Arg(2)->Arg(4);

// The same placement on the bare word: the piece ORed in at its anchor, the full rows and columns found with
// masks, cleared, and the cleared cells counted.
void BM_PlaceAndClearBareReference(benchmark::State& state) {
    const int lines = static_cast<int>(state.range(0));
    Word start = 0;
    for (int i = 0; i < (lines + 1) / 2; ++i) start |= ((Word{1} << kSide) - 1) << (i * kSide);
    Word column = 0;
    for (int y = 0; y < kSide; ++y) column |= Word{1} << (y * kSide);
    for (int i = 0; i < lines / 2; ++i) start |= column << (kSide - 1 - i);
    const Word piece = lines == 4 ? (Word{3} | (Word{3} << kSide)) : Word{1};
    const int anchor = lines == 4 ? 8 * kSide + 8 : lines == 2 ? 9 : 0;
    start &= ~(piece << anchor);
    const Word row = (Word{1} << kSide) - 1;
    int cleared = 0, found = 0;
    for (auto _ : state) {
        Word board = start;
        benchmark::DoNotOptimize(board);
        board |= piece << anchor;
        Word full = 0;
        found = 0;
        for (int i = 0; i < kSide; ++i) {
            if (((board >> (i * kSide)) & row) == row) full |= row << (i * kSide), ++found;
            if (((board >> i) & column) == column) full |= column << i, ++found;
        }
        board &= ~full;
        cleared = __builtin_popcountll(static_cast<std::uint64_t>(full)) + __builtin_popcountll(static_cast<std::uint64_t>(full >> 64));
        benchmark::DoNotOptimize(board);
        benchmark::DoNotOptimize(cleared);
    }
    if (found != lines) state.SkipWithError(("cleared " + std::to_string(found) + " lines").c_str());
    state.counters["cells"] = cleared;
}
BENCHMARK(BM_PlaceAndClearBareReference)->Arg(1)->Arg(2)->Arg(4);
}  // namespace
