#pragma once
#include <string>

// The state of the running game as one JSON object: score, best, gold, steps, filled (sorted cell indices),
// tray (three ids, -1 empty), hold, gameOver, placements (this run) and screen: the screen's width and height,
// slots (each tray piece's pixel position, null when empty), cells (each board cell's centre) and liftPx (how
// far above the pointer a dragged piece rides).
std::string DumpStateJson(int placements);
