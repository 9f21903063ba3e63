#pragma once
// The ranges the fields of the saved records keep, applied when they are loaded: a stored text that
// was edited, or damaged where no check caught it, gives its out-of-range fields the nearest value in
// range, one log line each, and the rest of the saved game stays as it was.
#include "save/saved_records.h"

#include <vector>

// Scores are 0 to kCounterMax (save/local_storage.h); the undo history keeps its newest kMaxHistory steps.
// Cells and tray pieces are checked where the board
// and the tray are set up, against the board and the piece templates they go to.
void HoldToRanges(std::vector<DataMode>& modes);
// The score bar's fill is 0 to 2: a full bar whose reward has not opened yet, and the next bar's points.
void HoldToRanges(GameSetting& setting);
