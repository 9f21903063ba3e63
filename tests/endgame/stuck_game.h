#pragma once
// A saved game on which nothing of the tray fits: every other cell filled, two dominoes and a square.
#include "save/saved_json.h"

#include <string>

inline std::string StuckGameJson(int score, int best) {
    DataInGame saved;
    saved.Load(nullptr);
    DataMode* mode = saved.FindDataMode(DataGameMode::TIME_10X10);
    mode->currentScore = score;
    mode->bestScore = best;
    for (int cell = 0; cell < 100; ++cell)
        if ((cell % 10 + cell / 10) % 2 == 0) mode->blocksModeIndex.push_back(cell);
    mode->List_ChoosePieces = {1, 17, 3, -1};
    saved.SaveDataMode(*mode);
    return ToJson(saved);
}
