#pragma once
// The piece templates as JSON, for tools: an array of {id, cells, weight, active, next}, where cells are the
// grid offsets [dx, dy] (dy down) of every square from the topmost-then-leftmost one.
#include <string>

std::string DumpPiecesJson();
