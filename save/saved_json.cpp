#include "save/saved_json.h"

#include "save/json_fields.h"

#include <charconv>
#include <cmath>

namespace {
using eng::Json;

// A float written through its shortest form, so 0.1f is stored as 0.1 and not 0.10000000149011612.
// JSON has no infinities or NaN; such a value would be unreadable, so it is stored as 0.
Json FloatValue(float f) {
    if (!std::isfinite(f)) return 0.0;
    char buffer[32];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, f).ptr;
    double d = 0;
    std::from_chars(buffer, end, d);
    return d;
}

Json ToJsonValue(const BombDetail& b) {
    Json j = Json::object();
    j["bombIndex"] = b.bombIndex;
    j["stepBomb"] = b.stepBomb;
    return j;
}

template <typename T>
Json ListValue(const std::vector<T>& records) {
    Json list = Json::array();
    for (const T& r : records) list.push_back(ToJsonValue(r));
    return list;
}

Json ToJsonValue(const DataInGame& d) {
    Json j = Json::object();
    j["dataGameModes"] = ListValue(d.dataGameModes);
    j["jsonGameMode"] = d.jsonGameMode;
    return j;
}

Json ToJsonValue(const GameSetting& s) {
    Json j = Json::object();
    j["muteMusic"] = s.muteMusic;
    j["muteSound"] = s.muteSound;
    j["machineShock"] = s.machineShock;
    j["tutorialClassic"] = s.tutorialClassic;
    j["tutorialHexa"] = s.tutorialHexa;
    j["fillTimer"] = FloatValue(s.fillTimer);
    return j;
}

bool ReadRecord(const Json& value, const std::string& path, DataInGame& out, std::string& error) {
    return FieldReader(value, path, error).Records("dataGameModes", out.dataGameModes).String("jsonGameMode", out.jsonGameMode).Ok();
}

bool ReadRecord(const Json& value, const std::string& path, GameSetting& out, std::string& error) {
    return FieldReader(value, path, error)
        .Bool("muteMusic", out.muteMusic)
        .Bool("muteSound", out.muteSound)
        .Bool("machineShock", out.machineShock)
        .Bool("tutorialClassic", out.tutorialClassic)
        .Bool("tutorialHexa", out.tutorialHexa)
        .Float("fillTimer", out.fillTimer)
        .Ok();
}

// Decodes into a fresh record and hands it over only when every field was read.
template <typename T>
bool ParseDocument(std::string_view text, T& out, std::string& error) {
    auto document = eng::ParseJson(text, &error);
    if (!document) return false;
    T record;
    if (!ReadRecord(*document, "", record, error)) return false;
    out = std::move(record);
    return true;
}
}  // namespace

Json ToJsonValue(const DataPlacePiece& p) {
    Json j = Json::object();
    j["blocksShowIndex"] = p.blocksShowIndex;
    j["blocksHideIndex"] = p.blocksHideIndex;
    j["pieces"] = p.pieces;
    j["DestroyLine"] = p.DestroyLine;
    j["dataPosition"] = p.dataPosition;
    j["dataPieces"] = p.dataPieces;
    j["dataPiecesShape"] = p.dataPiecesShape;
    j["datablocksHideIndex"] = p.datablocksHideIndex;
    j["datablocksShowIndex"] = p.datablocksShowIndex;
    j["dataBombsIndex"] = p.dataBombsIndex;
    return j;
}

Json ToJsonValue(const DataMode& m) {
    Json j = Json::object();
    j["dataGameMode"] = static_cast<int>(m.dataGameMode);
    j["currentScore"] = m.currentScore;
    j["bestScore"] = m.bestScore;
    j["dataPlacePieces"] = ListValue(m.dataPlacePieces);
    j["blocksModeIndex"] = m.blocksModeIndex;
    j["bombDetails"] = ListValue(m.bombDetails);
    j["stepBomb"] = m.stepBomb;
    j["jsonPlacePieces"] = m.jsonPlacePieces;
    j["List_ChoosePieces"] = m.List_ChoosePieces;
    return j;
}

bool ReadRecord(const Json& value, const std::string& path, BombDetail& out, std::string& error) {
    return FieldReader(value, path, error).Int("bombIndex", out.bombIndex).Int("stepBomb", out.stepBomb).Ok();
}

bool ReadRecord(const Json& value, const std::string& path, DataPlacePiece& out, std::string& error) {
    return FieldReader(value, path, error)
        .IntList("blocksShowIndex", out.blocksShowIndex)
        .IntList("blocksHideIndex", out.blocksHideIndex)
        .IntArray("pieces", out.pieces)
        .Bool("DestroyLine", out.DestroyLine)
        .String("dataPosition", out.dataPosition)
        .String("dataPieces", out.dataPieces)
        .String("dataPiecesShape", out.dataPiecesShape)
        .String("datablocksHideIndex", out.datablocksHideIndex)
        .String("datablocksShowIndex", out.datablocksShowIndex)
        .String("dataBombsIndex", out.dataBombsIndex)
        .Ok();
}

bool ReadRecord(const Json& value, const std::string& path, DataMode& out, std::string& error) {
    int mode = static_cast<int>(out.dataGameMode);
    const bool ok = FieldReader(value, path, error)
                        .Int("dataGameMode", mode)
                        .Int("currentScore", out.currentScore)
                        .Int("bestScore", out.bestScore)
                        .Records("dataPlacePieces", out.dataPlacePieces)
                        .IntList("blocksModeIndex", out.blocksModeIndex)
                        .Records("bombDetails", out.bombDetails)
                        .Int("stepBomb", out.stepBomb)
                        .String("jsonPlacePieces", out.jsonPlacePieces)
                        .IntArray("List_ChoosePieces", out.List_ChoosePieces)
                        .Ok();
    out.dataGameMode = static_cast<DataGameMode>(mode);
    return ok;
}

std::string ToJson(const DataPlacePiece& record) { return eng::DumpJson(ToJsonValue(record)); }
std::string ToJson(const DataMode& record) { return eng::DumpJson(ToJsonValue(record)); }
std::string ToJson(const DataInGame& record) { return eng::DumpJson(ToJsonValue(record)); }
std::string ToJson(const GameSetting& record) { return eng::DumpJson(ToJsonValue(record)); }

bool ParseDataPlacePiece(std::string_view text, DataPlacePiece& out, std::string& error) {
    return ParseDocument(text, out, error);
}
bool ParseDataMode(std::string_view text, DataMode& out, std::string& error) { return ParseDocument(text, out, error); }
bool ParseDataInGame(std::string_view text, DataInGame& out, std::string& error) {
    return ParseDocument(text, out, error);
}
bool ParseGameSetting(std::string_view text, GameSetting& out, std::string& error) {
    return ParseDocument(text, out, error);
}

std::string WrapArray(const Json& list) {
    Json wrapper = Json::object();
    wrapper["private_ad"] = list;
    return eng::DumpJson(wrapper);
}

bool UnwrapArray(std::string_view text, Json& list, std::string& error) {
    auto document = eng::ParseJson(text, &error);
    if (!document) return false;
    auto it = document->is_object() ? document->find("private_ad") : document->end();
    if (it == document->end() || !it->is_array()) {
        error = "expected a list under \"private_ad\"";
        return false;
    }
    list = std::move(*it);
    return true;
}
