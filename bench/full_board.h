#pragma once
// The largest saved game play can make: the 10x10 time record with 90 cells filled and a full undo history of
// four line-clearing steps, each keeping the whole filled-cells list from before it, beside the six other
// mode records at their defaults.
#include "save/saved_records.h"

inline DataInGame FullBoardGame() {
    DataInGame game;
    game.Load();
    DataMode& mode = *game.FindDataMode(DataGameMode::TIME_10X10);
    mode.currentScore = 48213;
    mode.bestScore = 99120;
    for (int cell = 0; cell < 100; ++cell) {
        if (cell % 10 != 9) mode.blocksModeIndex.push_back((cell * 37) % 100);
    }
    mode.List_ChoosePieces = {12, 30, 7, 21};
    for (int step = 0; step < 4; ++step) {
        DataPlacePiece record;
        record.blocksShowIndex.assign(mode.blocksModeIndex.begin(), mode.blocksModeIndex.end() - step);
        record.blocksHideIndex = {40 + step, 41 + step, 50 + step, 51 + step, 60 + step};
        record.pieces = {12, 30 + step % 2, 7};
        record.DestroyLine = true;
        mode.AddDataPlacePiece(record);
    }
    game.SaveDataMode(mode);
    return game;
}
