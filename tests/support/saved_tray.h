#pragma once
// A saved game whose time-mode tray holds these pieces (slots 0 to 2, then the held one; -1 empty), for
// the next launch on the current store.
#include "platform/prefs.h"
#include "save/saved_json.h"
#include "save/saved_records.h"

#include <array>

inline void StoreTray(const std::array<int, 4>& pieces) {
    DataInGame saved;
    saved.Load(nullptr);
    DataMode* mode = saved.FindDataMode(DataGameMode::TIME_10X10);
    mode->List_ChoosePieces = pieces;
    saved.SaveDataMode(*mode);
    eng::Prefs::Get().SetString("DataInGame", ToJson(saved));
}
