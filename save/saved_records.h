#pragma once
// The saved game: one record per mode and board with its board, tray, scores and a short undo history, and
// the settings. GameManager owns them and writes them to the preference store as JSON (save/saved_json.h).
//
// Several fields hold "wrapped copies": a list written as the text {"private_ad":[...]}. They are refreshed by
// Save() and kept for stored data that expects them; only DataInGame::jsonGameMode is read back.
#include "save/game_enums.h"

#include <array>
#include <string>
#include <vector>

struct BombDetail {
    int bombIndex = 0;  // blockIndex of the cell
    int stepBomb = 0;   // steps left

    bool operator==(const BombDetail&) const = default;
};

// What one placement or one booster use changed, so it can be undone.
struct DataPlacePiece {
    std::vector<int> blocksShowIndex;  // cells to show again on undo
    std::vector<int> blocksHideIndex;  // cells to hide on undo: those the placed piece filled
    std::array<int, 3> pieces{0, 0, 0};  // tray slots 0..2 before the step (rotation included), -1 = empty
    bool DestroyLine = false;            // the step cleared at least one line
    std::string dataPosition;
    std::string dataPieces;  // wrapped copy of pieces
    std::string dataPiecesShape;
    std::string datablocksHideIndex;  // wrapped copy of blocksHideIndex
    std::string datablocksShowIndex;  // wrapped copy of blocksShowIndex
    std::string dataBombsIndex;

    void Save();
    // pieces = the list in dataPieces, when that text is not empty. False (pieces unchanged) when unreadable.
    bool Load(std::string* error = nullptr);

    bool operator==(const DataPlacePiece&) const = default;
};

struct DataMode {
    static constexpr std::size_t kMaxHistory = 4;

    DataGameMode dataGameMode = DataGameMode::CLASSIC_8X8;
    int currentScore = 0;
    int bestScore = 0;
    std::vector<DataPlacePiece> dataPlacePieces;  // undo history, oldest first, at most kMaxHistory
    std::vector<int> blocksModeIndex;             // blockIndex of every filled cell, in the order filled
    // By blockIndex, the colour of the block last placed on each cell (a cleared cell keeps its entry, so an
    // undo shows it again in its colour). -1, or a cell beyond the end (every cell of a save made before
    // blocks had colours), has the normal look.
    std::vector<int> blocksModeColour;
    std::vector<BombDetail> bombDetails;
    int stepBomb = 0;
    std::string jsonPlacePieces;  // wrapped copy of dataPlacePieces
    std::array<int, 4> List_ChoosePieces{-1, -1, -1, -1};  // unrotated ids of tray slots 0..2 and the hold slot

    // Drops the oldest step once the history is full, then appends.
    void AddDataPlacePiece(DataPlacePiece record);
    // The colour recorded for a cell, -1 for the normal look.
    int CellColour(int blockIndex) const;
    void SetCellColour(int blockIndex, int colour);
    // Empties the undo history and the filled cells; scores, tray and bombs stay.
    void ClearData();
    void Save();
    // History = the records in jsonPlacePieces (empty when that text is). False (history unchanged) when unreadable.
    bool Load(std::string* error = nullptr);

    bool operator==(const DataMode&) const = default;
};

struct DataInGame {
    std::vector<DataMode> dataGameModes;
    std::string jsonGameMode;  // wrapped copy of dataGameModes: the copy that is read back

    // Rebuilds the mode records from jsonGameMode; with none saved, one fresh record per DataGameMode.
    // When jsonGameMode cannot be read, returns false with the reason and keeps the records of the structured
    // copy (or fresh ones when it holds none), so a damaged copy never leaves the game without records.
    bool Load(std::string* error = nullptr);
    void Save();
    // Refreshes the copies of `mode`, then jsonGameMode from every record.
    void SaveDataMode(DataMode& mode);
    // The first record of that mode, or nullptr. Valid until the records are rebuilt by Load().
    DataMode* FindDataMode(DataGameMode mode);

    bool operator==(const DataInGame&) const = default;
};

struct GameSetting {
    bool muteMusic = false;
    bool muteSound = false;
    bool machineShock = false;     // vibrate when lines clear
    bool tutorialClassic = false;  // the first-game tutorial is still pending
    bool tutorialHexa = false;
    float fillTimer = 0;  // fill of the score bar, 1 = full

    // The settings of a first launch: sound on, vibration on, both tutorials pending.
    static GameSetting FirstLaunch();

    bool operator==(const GameSetting&) const = default;
};
