#include "save/saved_game_text.h"

#include "save/json_writer.h"
#include "save/saved_json.h"

#include <string_view>

namespace {
// The escaped form of a text. The text of a record is valid UTF-8 (the writer replaces bad bytes), and escaping
// valid UTF-8 goes byte by byte, so escaped pieces put together are the escaped whole.
std::string Escaped(std::string_view text) {
    JsonWriter w;
    w.String(text);
    std::string quoted = w.Take();
    return quoted.substr(1, quoted.size() - 2);
}

template <typename Part>
std::string Joined(const std::vector<Part>& parts, std::string_view open, std::string_view close,
                   std::string Part::*field) {
    std::size_t size = open.size() + close.size() + parts.size();
    for (const Part& p : parts) size += (p.*field).size();
    std::string out;
    out.reserve(size);
    out += open;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        if (i > 0) out.push_back(',');
        out += parts[i].*field;
    }
    out += close;
    return out;
}
}  // namespace

std::string SavedGameText::Save(DataInGame& game, DataMode& mode) {
    mode.Save();
    const std::vector<DataMode>& records = game.dataGameModes;
    modes_.resize(records.size());
    for (std::size_t i = 0; i < records.size(); ++i) {
        ModeText& kept = modes_[i];
        if (!kept.text.empty() && kept.record == records[i]) continue;
        kept.record = records[i];
        kept.text = ToJson(kept.record);
        kept.escaped = Escaped(kept.text);
    }
    // The same shapes as WrapArray(records) and ToJson(game): {"private_ad":[...]} and
    // {"dataGameModes":[...],"jsonGameMode":"..."}.
    static const std::string kWrapOpen = R"({"private_ad":[)", kWrapClose = "]}";
    static const std::string kEscapedWrapOpen = Escaped(kWrapOpen), kEscapedWrapClose = Escaped(kWrapClose);
    game.jsonGameMode = Joined(modes_, kWrapOpen, kWrapClose, &ModeText::text);
    std::string out = Joined(modes_, R"({"dataGameModes":[)", R"(],"jsonGameMode":")", &ModeText::text);
    out += Joined(modes_, kEscapedWrapOpen, kEscapedWrapClose, &ModeText::escaped);
    out += "\"}";
    return out;
}
