// The board's rules on the play grid's bits (the fit check of a full tray, the line search, a placement
// with its clearing) beside a bare bitboard written here for comparison: a 10x10 board in one 128-bit word,
// a shape shifted to each anchor. The game's figure should stay within a small factor of the bare one.
#include "core/rules/board_bits.h"

#include <benchmark/benchmark.h>

#include <array>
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

void BM_TrayFitCheckBits(benchmark::State& state) {
    const BoardBits board = FilledBoard(static_cast<int>(state.range(0)));
    std::vector<ShapeMasks> tray;
    for (const char* d : kFullTray) tray.emplace_back(Shape(d), kSide, kSide);
    int total = 0;
    for (auto _ : state) {
        total = 0;
        for (const ShapeMasks& piece : tray) total += piece.CountFits(board).first;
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
}  // namespace
