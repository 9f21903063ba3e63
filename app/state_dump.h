#pragma once
#include <string>

// The state of the running game as one JSON object: score, best, gold, steps, filled (sorted cell indices),
// tray (three ids, -1 empty), hold, gameOver and placements (this run).
std::string DumpStateJson(int placements);
