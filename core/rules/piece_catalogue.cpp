#include "core/rules/piece_catalogue.h"

#include <algorithm>
#include <map>
#include <memory>
#include <mutex>
#include <utility>

namespace rules {
namespace {

struct Drawing {
    const char* rows;  // rows separated by '/', '#' a square; empty: the turn of the identifier before it
    int weight;
};

// Each group's first identifier is drawn; the others are its turns, in the order of the successor table.
constexpr Drawing kDrawings[kPieceCount] = {
    {"#", 4},                                  // 0  single
    {"##", 6},          {"", 6},               // 1, 2  domino
    {"###", 6},         {"", 6},               // 3, 4  line of three
    {"#./##", 4},       {"", 4}, {"", 4}, {"", 4},  // 5..8  small corner
    {"####", 4},        {"", 4},               // 9, 10  line of four
    {"#####", 3},       {"", 3},               // 11, 12  line of five
    {"###/.#.", 3},     {"", 3}, {"", 3}, {"", 3},  // 13..16  tee
    {"##/##", 6},                              // 17  square of four
    {"###/###/###", 2},                        // 18  square of nine
    {"#./#./##", 3},    {"", 3}, {"", 3}, {"", 3},  // 19..22  ell
    {".#/.#/##", 3},    {"", 3}, {"", 3}, {"", 3},  // 23..26  jay
    {"#../#../###", 2}, {"", 2}, {"", 2}, {"", 2},  // 27..30  big corner
};

constexpr int kNext[kPieceCount] = {0,  2,  1,  4,  3,  6,  7,  8,  5,  10, 9,  12, 11, 15, 16, 14,
                                    13, 0,  0,  20, 21, 22, 19, 24, 25, 26, 23, 28, 29, 30, 27};

using Squares = std::vector<std::pair<int, int>>;

std::pair<int, int> Extent(const Squares& squares) {
    int w = 0, h = 0;
    for (auto [x, y] : squares) {
        w = std::max(w, x + 1);
        h = std::max(h, y + 1);
    }
    return {w, h};
}

// A quarter turn clockwise on screen, kept at the top-left corner, read row by row.
Squares TurnClockwise(const Squares& squares) {
    const int h = Extent(squares).second;
    Squares out;
    for (auto [x, y] : squares) out.push_back({h - 1 - y, x});
    std::sort(out.begin(), out.end(), [](auto a, auto b) { return a.second != b.second ? a.second < b.second : a.first < b.first; });
    return out;
}

std::array<PieceTemplate, kPieceCount> Build() {
    std::array<PieceTemplate, kPieceCount> all;
    for (int id = 0; id < kPieceCount; ++id) {
        all[static_cast<std::size_t>(id)].id = id;
        all[static_cast<std::size_t>(id)].weight = kDrawings[id].weight;
    }
    // Each drawn shape and then its turns, round its rotation group (the successor table's cycles).
    for (int drawn = 0; drawn < kPieceCount; ++drawn) {
        if (!*kDrawings[drawn].rows) continue;
        Squares squares = ShapeMasks::Drawn(kDrawings[drawn].rows);
        for (int id = drawn;;) {
            PieceTemplate& t = all[static_cast<std::size_t>(id)];
            t.squares = squares;
            t.family = drawn;
            std::tie(t.width, t.height) = Extent(squares);
            id = kNext[id];
            if (id == 0 || id == drawn) break;
            squares = TurnClockwise(squares);
        }
    }
    return all;
}

}  // namespace

bool IsPieceID(int id) { return id >= 0 && id < kPieceCount; }

const PieceTemplate& Template(int id) {
    static const std::array<PieceTemplate, kPieceCount> all = Build();
    return all[static_cast<std::size_t>(IsPieceID(id) ? id : 0)];
}

int NextPieceID(int id) { return id >= 1 && id < kPieceCount ? kNext[id] : 0; }

const ShapeMasks& MasksOf(int id, int width, int height) {
    // Every piece's placements for one board size, made together the first time the size is asked for and
    // kept. Pieces are asked for from the main thread and from the benchmarks' and tests' own threads alike;
    // each thread remembers the size it last asked for, so the verdict after every step takes no lock.
    struct SizeTable {
        int width, height;
        std::array<ShapeMasks, kPieceCount> masks;
    };
    thread_local const SizeTable* last = nullptr;
    if (!last || last->width != width || last->height != height) {
        static std::mutex lock;
        static std::map<std::pair<int, int>, std::unique_ptr<SizeTable>> made;
        std::lock_guard<std::mutex> held(lock);
        auto& entry = made[{width, height}];
        if (!entry) {
            BoardBits board;
            board.Reset(width, height);
            entry = std::make_unique<SizeTable>(SizeTable{width, height, {}});
            for (int piece = 0; piece < kPieceCount; ++piece)
                entry->masks[static_cast<std::size_t>(piece)] = ShapeMasks(Template(piece).squares, board.width(), board.height());
        }
        last = entry.get();
    }
    return last->masks[static_cast<std::size_t>(IsPieceID(id) ? id : 0)];
}

std::vector<int> CellsAt(int id, int anchor, int width, int height) {
    std::vector<int> cells;
    if (!IsPieceID(id) || width <= 0 || height <= 0 || anchor < 0 || anchor >= width * height) return cells;
    const PieceTemplate& t = Template(id);
    const int ax = anchor % width, ay = anchor / width;
    for (auto [x, y] : t.squares) {
        const int cx = ax + x - (t.width - 1) / 2, cy = ay + y - (t.height - 1) / 2;
        if (cx < 0 || cy < 0 || cx >= width || cy >= height) return {};
        cells.push_back(cy * width + cx);
    }
    return cells;
}

}  // namespace rules
