/*
 * Keeps the live records and their wrapped text copies in step, and edits a mode's undo history
 * and cell colours. Saving works from the inside out: each step wraps its lists, each mode its
 * steps, and the game then wraps the modes, so an outer copy contains fresh inner ones. Loading a
 * game unpacks only the outermost copy, whose records already carry their history as structured
 * data. A failed load reports its reason through an optional pointer.
 */
#include "save/saved_records.h"

#include "save/json_fields.h"
#include "save/saved_json.h"
#include "save/saved_ranges.h"

namespace {
// The index serves as the mode number, so DataGameMode has to run from 0 to kDataGameModeCount - 1
// without gaps.
std::vector<DataMode> FreshModes() {
    std::vector<DataMode> modes(kDataGameModeCount);
    for (int i = 0; i < kDataGameModeCount; ++i) modes[i].dataGameMode = static_cast<DataGameMode>(i);
    return modes;
}

void SetError(std::string* error, const std::string& why) {
    if (error) *error = why;
}

// Reads the list inside the wrapped copy `name` with `read(list, name, why)`.
template <typename Read>
bool ReadWrapped(const std::string& text, const std::string& name, std::string& why, Read read) {
    eng::Json list;
    if (!UnwrapArray(text, list, why)) {
        // UnwrapArray does not know which field it was given, so the name is put in front here.
        // `read` receives the name as its path instead.
        why = name + ": " + why;
        return false;
    }
    return read(list, name, why);
}

// The returned reader holds `out` by reference and must not outlive it. Both callers hand it
// straight to ReadWrapped.
template <typename T>
auto ReadListInto(std::vector<T>& out) {
    return [&out](const eng::Json& list, const std::string& name, std::string& why) {
        return FieldReader::ReadRecords(list, name, out, why);
    };
}
}  // namespace

void DataPlacePiece::Save() {
    dataPieces = WrapArray(pieces);
    datablocksHideIndex = WrapArray(blocksHideIndex);
    datablocksShowIndex = WrapArray(blocksShowIndex);
}

bool DataPlacePiece::Load(std::string* error) {
    if (dataPieces.empty()) return true;
    // Reading goes into a copy, so a list that fails part of the way through leaves pieces as it
    // was.
    std::array<int, 3> read = pieces;
    std::string why;
    if (!ReadWrapped(dataPieces, "dataPieces", why, [&](const eng::Json& list, const std::string& name, std::string& e) {
            return FieldReader::ReadIntArray(list, name, read, e);
        })) {
        SetError(error, why);
        return false;
    }
    pieces = read;
    return true;
}

// With four steps held, the oldest goes and the new one becomes the fourth. A longer history,
// which DataMode::Load() can leave, is first cut down to three, hence a loop and not a single
// check.
void DataMode::AddDataPlacePiece(DataPlacePiece record) {
    while (dataPlacePieces.size() >= kMaxHistory) dataPlacePieces.erase(dataPlacePieces.begin());
    dataPlacePieces.push_back(std::move(record));
}

// jsonPlacePieces still holds the old steps until the next Save(), so calling Load() before that
// would bring them back.
void DataMode::ClearData() {
    dataPlacePieces.clear();
    blocksModeIndex.clear();
    blocksModeColour.clear();
}

int DataMode::CellColour(int blockIndex) const {
    if (blockIndex < 0 || blockIndex >= static_cast<int>(blocksModeColour.size())) return -1;
    return blocksModeColour[static_cast<std::size_t>(blockIndex)];
}

void DataMode::SetCellColour(int blockIndex, int colour) {
    // Boards have at most a hundred cells; an index beyond that is a caller's fault, not a reason to grow.
    constexpr int kMaxCells = 100;
    if (blockIndex < 0 || blockIndex >= kMaxCells) return;
    // The gap is filled with -1 so that skipped cells keep the normal look: colouring cell 5 in an
    // empty list gives six entries, the first five of them -1.
    if (blockIndex >= static_cast<int>(blocksModeColour.size())) blocksModeColour.resize(static_cast<std::size_t>(blockIndex) + 1, -1);
    blocksModeColour[static_cast<std::size_t>(blockIndex)] = colour;
}

void DataMode::Save() {
    // The steps must be saved first, because the text made on the next line includes their own
    // wrapped copies.
    for (DataPlacePiece& step : dataPlacePieces) step.Save();
    jsonPlacePieces = WrapArray(dataPlacePieces);
}

bool DataMode::Load(std::string* error) {
    std::vector<DataPlacePiece> history;
    std::string why;
    if (!jsonPlacePieces.empty() && !ReadWrapped(jsonPlacePieces, "jsonPlacePieces", why, ReadListInto(history))) {
        SetError(error, why);
        return false;
    }
    // An empty jsonPlacePieces arrives here with an empty list and so clears the history, whereas
    // DataPlacePiece::Load() keeps its pieces in that case.
    dataPlacePieces = std::move(history);
    return true;
}

bool DataInGame::Load(std::string* error) {
    if (jsonGameMode.empty()) {
        dataGameModes = FreshModes();
        Save();
        return true;
    }
    std::vector<DataMode> modes;
    std::string why;
    if (ReadWrapped(jsonGameMode, "jsonGameMode", why, ReadListInto(modes))) {
        dataGameModes = std::move(modes);
        // Only the records are corrected; jsonGameMode keeps the values it was read with until the
        // next save.
        HoldToRanges(dataGameModes);
        return true;
    }
    SetError(error, why);
    if (dataGameModes.empty()) dataGameModes = FreshModes();
    HoldToRanges(dataGameModes);
    // Replaces the unreadable text with one made from the records just kept, after their ranges
    // were applied. The result is still false, so the caller learns that the copy was damaged.
    Save();
    return false;
}

void DataInGame::Save() {
    for (DataMode& m : dataGameModes) m.Save();
    jsonGameMode = WrapArray(dataGameModes);
}

// `mode` has to be an element of dataGameModes: changes made to a separate copy would not reach
// jsonGameMode. The other modes go in with the inner copies they already have.
void DataInGame::SaveDataMode(DataMode& mode) {
    mode.Save();
    jsonGameMode = WrapArray(dataGameModes);
}

DataMode* DataInGame::FindDataMode(DataGameMode mode) {
    for (DataMode& m : dataGameModes) {
        if (m.dataGameMode == mode) return &m;
    }
    return nullptr;
}

// These values differ from the field defaults, which a stored text with missing keys gets: without
// a tutorialClassic key the tutorial counts as done, while here it is pending.
GameSetting GameSetting::FirstLaunch() {
    GameSetting s;
    s.machineShock = true;
    s.tutorialClassic = true;
    s.tutorialHexa = true;
    return s;
}
