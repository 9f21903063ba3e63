#pragma once
// The piece templates as JSON, for tools: an array of {id, cells, weight, active, next}, where cells are the
// grid offsets [dx, dy] (dy down) of every square from the topmost-then-leftmost one.
#include <string>
#include <utility>
#include <vector>

class Piece;

std::string DumpPiecesJson();
// A piece's squares as grid offsets [dx, dy] (dy down) from its topmost-then-leftmost square, in that order.
std::vector<std::pair<int, int>> PieceGridCells(const Piece& piece);
