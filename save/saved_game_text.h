#pragma once
// The stored text of the saved game, kept between saves. Most of it is the text of the mode records, written
// twice (as records and, escaped, inside jsonGameMode), and a placement changes only the record being played:
// each record's text and its escaped copy are kept until that record changes.
#include "save/saved_records.h"

#include <string>
#include <vector>

class SavedGameText {
public:
    // Refreshes the copies of `mode` and game.jsonGameMode as DataInGame::SaveDataMode does, and returns the
    // same text as ToJson(game) would then give.
    std::string Save(DataInGame& game, DataMode& mode);

private:
    struct ModeText {
        DataMode record;  // the record the texts were written from
        std::string text;
        std::string escaped;  // text as it reads inside a JSON string, without the quotes
    };
    std::vector<ModeText> modes_;
};
