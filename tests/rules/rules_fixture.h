#pragma once
// Drawn boards and a game state to play moves on, for the rules' tables.
#include "core/rules/game_model.h"
#include "core/rules/piece_catalogue.h"
#include "tests/support/scripted_random.h"

#include <string>
#include <vector>

namespace rules_test {

// A 10x10 board drawn top row first, '#' filled and '.' empty; rows left out are empty. Cells are listed
// in reading order, as the stored list of a loaded game would name them.
inline std::vector<int> Drawn(const std::vector<std::string>& rows) {
    std::vector<int> cells;
    for (std::size_t y = 0; y < rows.size() && y < 10; ++y)
        for (std::size_t x = 0; x < rows[y].size() && x < 10; ++x)
            if (rows[y][x] == '#') cells.push_back(static_cast<int>(y * 10 + x));
    return cells;
}
inline std::string Picture(const rules::GameState& s) {
    const BoardBits board = s.Board();
    std::string out;
    for (int y = 0; y < s.height; ++y) {
        for (int x = 0; x < s.width; ++x) out += board.Filled(x, y) ? '#' : '.';
        out += '\n';
    }
    return out;
}
inline std::string Picture(const std::vector<std::string>& rows) {
    rules::GameState s;
    s.filled = Drawn(rows);
    return Picture(s);
}
inline int Cell(int x, int y) { return y * 10 + x; }

// The draw that deals this piece.
inline int DrawOf(int id, const rules::PieceDeal& deal = rules::PieceDeal::Catalogue()) {
    for (int b = 1; b < deal.DrawEnd(); ++b)
        if (deal.Pick(b) == id) return b;
    return 0;
}

// Piece identifiers used by the tables.
inline constexpr int kSingle = 0, kDominoAcross = 1, kDominoDown = 2, kThreeAcross = 3, kFiveAcross = 11,
                     kFiveDown = 12, kSquare = 17, kNine = 18;

struct Game {
    ScriptedRandom random;
    rules::MoneyTables tables;
    rules::Rules rules{random, rules::PieceDeal::Catalogue(), &tables};
    rules::GameState state;

    Game() {
        state.tray[0] = {kSingle, kSingle};
        state.tray[1] = {kSingle, kSingle};
        state.tray[2] = {kSingle, kSingle};
    }
    // The next deals give these pieces, slot 0 first.
    void WillDeal(std::initializer_list<int> ids) {
        for (int id : ids) random.ints.push_back(DrawOf(id));
    }
    rules::Events Play(const rules::Move& m) { return rules::Apply(state, m, rules); }
};

}  // namespace rules_test
