/*
 * Turns the saved records into JSON text and back. Writing runs through the Write overloads into a
 * JsonWriter, nested records inside their parents, while GameSetting builds a Json value and dumps
 * that. Reading parses the text into a Json tree first, then the ReadRecord overloads take the
 * fields out through a FieldReader. The two directions share nothing but the key names, so a key
 * renamed in a writer has to be renamed in its reader as well. WrapArray and UnwrapArray do the
 * same for bare lists kept under "private_ad".
 */
#include "save/saved_json.h"

#include "platform/compat.h"
#include "save/json_fields.h"
#include "save/json_writer.h"
#include "save/saved_ranges.h"

#include <charconv>
#include <cmath>

namespace {
using eng::Json;

// A float written through its shortest form, so 0.1f is stored as 0.1 and not 0.10000000149011612.
// JSON has no infinities or NaN; such a value would be unreadable, so it is stored as 0.
Json FloatValue(float f) {
    if (!std::isfinite(f)) return 0.0;
    char buffer[32];
    // The trip through text changes the double, not the float: widening 0.1f directly would carry
    // its binary error into the digits, while reading "0.1" back gives the double nearest to 0.1.
    const auto end = eng::ToChars(buffer, buffer + sizeof buffer, f).ptr;
    double d = 0;
    eng::FromChars(buffer, end, d);
    return d;
}

// The records the game writes after every placement go straight to text (save/json_writer.h).
void Write(JsonWriter& w, const DataMode& m);

void Write(JsonWriter& w, const BombDetail& b) {
    w.BeginObject().Key("bombIndex").Int(b.bombIndex).Key("stepBomb").Int(b.stepBomb).EndObject();
}

// The wrapped copies go out as they stand, without being rebuilt from the lists above them, so
// DataPlacePiece::Save() has to run first if they are to match.
void Write(JsonWriter& w, const DataPlacePiece& p) {
    w.BeginObject();
    w.Key("blocksShowIndex").IntList(p.blocksShowIndex);
    w.Key("blocksHideIndex").IntList(p.blocksHideIndex);
    w.Key("pieces").IntList(p.pieces);
    w.Key("DestroyLine").Bool(p.DestroyLine);
    w.Key("dataPosition").String(p.dataPosition);
    w.Key("dataPieces").String(p.dataPieces);
    w.Key("dataPiecesShape").String(p.dataPiecesShape);
    w.Key("datablocksHideIndex").String(p.datablocksHideIndex);
    w.Key("datablocksShowIndex").String(p.datablocksShowIndex);
    w.Key("dataBombsIndex").String(p.dataBombsIndex);
    w.EndObject();
}

// An empty vector gives []. The Write overload for T must be declared above this template:
// argument-dependent lookup at instantiation does not search the unnamed namespace. That is why
// the DataMode overload is declared ahead of its body.
template <typename T>
void WriteList(JsonWriter& w, const std::vector<T>& records) {
    w.BeginArray();
    for (const T& r : records) Write(w, r);
    w.EndArray();
}

// The history appears twice in the result, as records under dataPlacePieces and as escaped text
// under jsonPlacePieces. Only the first is taken from the live list here; the second is whatever
// DataMode::Save() last stored.
void Write(JsonWriter& w, const DataMode& m) {
    w.BeginObject();
    w.Key("dataGameMode").Int(static_cast<int>(m.dataGameMode));
    w.Key("currentScore").Int(m.currentScore);
    w.Key("bestScore").Int(m.bestScore);
    w.Key("dataPlacePieces");
    WriteList(w, m.dataPlacePieces);
    w.Key("blocksModeIndex").IntList(m.blocksModeIndex);
    // Left out while empty, so a game without coloured blocks saves the very text it always did.
    if (!m.blocksModeColour.empty()) w.Key("blocksModeColour").IntList(m.blocksModeColour);
    w.Key("bombDetails");
    WriteList(w, m.bombDetails);
    w.Key("stepBomb").Int(m.stepBomb);
    w.Key("jsonPlacePieces").String(m.jsonPlacePieces);
    w.Key("List_ChoosePieces").IntList(m.List_ChoosePieces);
    w.EndObject();
}

// SavedGameText::Save() puts this same object together by hand from kept pieces of text, so a key
// added, renamed or moved here must be changed there too, or the two texts will differ.
void Write(JsonWriter& w, const DataInGame& d) {
    w.BeginObject().Key("dataGameModes");
    WriteList(w, d.dataGameModes);
    w.Key("jsonGameMode").String(d.jsonGameMode);
    w.EndObject();
}

template <typename T>
std::string Written(const T& record) {
    JsonWriter w;
    Write(w, record);
    return w.Take();
}

// {"private_ad":list}, the list written by `write`.
template <typename WriteList>
std::string Wrapped(WriteList writeList) {
    JsonWriter w;
    w.BeginObject().Key("private_ad");
    writeList(w);
    w.EndObject();
    return w.Take();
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

// The structured records are read along with the wrapped text because DataInGame::Load() falls
// back on them when jsonGameMode cannot be read.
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
    // Starting from a new T means a missing key gives the field's default and not what `out` held
    // before: reading {"bestScore":50} over a record with a currentScore of 900 leaves
    // currentScore at 0.
    T record;
    if (!ReadRecord(*document, "", record, error)) return false;
    out = std::move(record);
    return true;
}
}  // namespace

// Unlike the two root readers above, this one and the next two are declared in the header. They
// read the elements of lists, and DataInGame::Load() and DataMode::Load() read such lists from
// another source file.
bool ReadRecord(const Json& value, const std::string& path, BombDetail& out, std::string& error) {
    return FieldReader(value, path, error).Int("bombIndex", out.bombIndex).Int("stepBomb", out.stepBomb).Ok();
}

// Cell lists vary in length and go through IntList; the tray has exactly three slots, so pieces
// goes through IntArray. The wrapped copies are taken as plain text, and unpacking dataPieces is
// left to DataPlacePiece::Load().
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
    // The reader fills an int, not an enum, so the mode passes through a local. It starts from the
    // record's present mode, which therefore survives when the key is missing.
    int mode = static_cast<int>(out.dataGameMode);
    const bool ok = FieldReader(value, path, error)
                        .Int("dataGameMode", mode)
                        .Int("currentScore", out.currentScore)
                        .Int("bestScore", out.bestScore)
                        .Records("dataPlacePieces", out.dataPlacePieces)
                        .IntList("blocksModeIndex", out.blocksModeIndex)
                        .IntList("blocksModeColour", out.blocksModeColour)
                        .Records("bombDetails", out.bombDetails)
                        .Int("stepBomb", out.stepBomb)
                        .String("jsonPlacePieces", out.jsonPlacePieces)
                        .IntArray("List_ChoosePieces", out.List_ChoosePieces)
                        .Ok();
    // This runs even when a field failed. ParseDocument then throws the whole record away, so the
    // half-read state does not reach its caller.
    out.dataGameMode = static_cast<DataGameMode>(mode);
    return ok;
}

std::string ToJson(const DataPlacePiece& record) { return Written(record); }
std::string ToJson(const DataMode& record) { return Written(record); }
std::string ToJson(const DataInGame& record) { return Written(record); }
std::string ToJson(const GameSetting& record) { return eng::DumpJson(ToJsonValue(record)); }

bool ParseDataPlacePiece(std::string_view text, DataPlacePiece& out, std::string& error) {
    return ParseDocument(text, out, error);
}
bool ParseDataMode(std::string_view text, DataMode& out, std::string& error) { return ParseDocument(text, out, error); }
bool ParseDataInGame(std::string_view text, DataInGame& out, std::string& error) {
    return ParseDocument(text, out, error);
}
bool ParseGameSetting(std::string_view text, GameSetting& out, std::string& error) {
    if (!ParseDocument(text, out, error)) return false;
    // The ranges are applied after the parse has succeeded, so a fill of 5 is corrected to 2 and
    // the settings still load. The mode records are not held here: DataInGame::Load() does that
    // once it has chosen which copy to use.
    HoldToRanges(out);
    return true;
}

// An empty list still gives {"private_ad":[]} and not an empty text. The loaders rely on the
// difference, since they take an empty text to mean that no copy was stored.
std::string WrapArray(std::span<const int> list) {
    return Wrapped([&](JsonWriter& w) { w.IntList(list); });
}
std::string WrapArray(const std::vector<DataPlacePiece>& records) {
    return Wrapped([&](JsonWriter& w) { WriteList(w, records); });
}
std::string WrapArray(const std::vector<DataMode>& records) {
    return Wrapped([&](JsonWriter& w) { WriteList(w, records); });
}

bool UnwrapArray(std::string_view text, Json& list, std::string& error) {
    auto document = eng::ParseJson(text, &error);
    if (!document) return false;
    // A root that is not an object counts as one without the key, so [1,2], {} and
    // {"private_ad":3} all end in the same error below.
    auto it = document->is_object() ? document->find("private_ad") : document->end();
    if (it == document->end() || !it->is_array()) {
        error = "expected a list under \"private_ad\"";
        return false;
    }
    // The list can be moved out because the parsed document is local and ends here. `list` is not
    // touched on the failing paths above.
    list = std::move(*it);
    return true;
}
