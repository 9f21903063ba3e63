#pragma once
// The 31 pieces of the game in one place: each one's squares, its weight in the deal and the piece it turns
// into. The scene draws its templates from here and the deal, the rotation and the fit test read it.
#include "core/rules/board_bits.h"

#include <array>
#include <utility>
#include <vector>

namespace rules {

inline constexpr int kPieceCount = 31;

struct PieceTemplate {
    int id = 0;
    // (x, y) with y down, the top-left corner of the shape's bounding box at (0, 0), in drawing order: the
    // order the placed piece's cells are recorded in.
    std::vector<std::pair<int, int>> squares;
    int width = 0, height = 0;
    int weight = 0;  // its share of the deal; every turn is dealt as well, with its group's weight
    int family = 0;  // the dealt identifier of the shape's rotation group: a turned piece keeps its colour
};

bool IsPieceID(int id);
// The template of a valid identifier (see IsPieceID).
const PieceTemplate& Template(int id);
// The identifier after a quarter turn clockwise; 0 for shapes that do not turn (and for unknown ones).
int NextPieceID(int id);
// Whether the piece has a turn of its own at all (the single, the squares do not).
inline bool Turns(int id) { return NextPieceID(id) != 0; }

// The board cells a piece covers with its pivot on `anchor`, on a board of the given size: a shape w wide
// and h high covers (ax + x - (w - 1) / 2, ay + y - (h - 1) / 2) for each of its squares. Made once per
// piece and board size.
const ShapeMasks& MasksOf(int id, int width, int height);
// The same cells, in the template's drawing order; empty when a square would leave the board.
std::vector<int> CellsAt(int id, int anchor, int width, int height);

}  // namespace rules
