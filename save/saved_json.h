#pragma once
// The JSON form of the saved records: keys in field order, no white space. Readers take keys in any order,
// use the field default for a missing key, and refuse (with a reason, leaving `out` untouched) text that is
// not JSON, too large or deep, or has a field of the wrong type.
//
// Reading the saved game is two steps: ParseDataInGame() takes the stored text, then DataInGame::Load()
// rebuilds the mode records from the wrapped copy inside it.
#include "platform/json.h"
#include "save/saved_records.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

std::string ToJson(const DataPlacePiece& record);
std::string ToJson(const DataMode& record);
std::string ToJson(const DataInGame& record);
std::string ToJson(const GameSetting& record);

bool ParseDataPlacePiece(std::string_view text, DataPlacePiece& out, std::string& error);
bool ParseDataMode(std::string_view text, DataMode& out, std::string& error);
bool ParseDataInGame(std::string_view text, DataInGame& out, std::string& error);
bool ParseGameSetting(std::string_view text, GameSetting& out, std::string& error);

// A list written as the text {"private_ad":[...]}.
std::string WrapArray(std::span<const int> list);
std::string WrapArray(const std::vector<DataPlacePiece>& records);
std::string WrapArray(const std::vector<DataMode>& records);
// The list under "private_ad" of such a text.
bool UnwrapArray(std::string_view text, eng::Json& list, std::string& error);

// Readers of records nested in other records.
bool ReadRecord(const eng::Json& value, const std::string& path, DataPlacePiece& out, std::string& error);
bool ReadRecord(const eng::Json& value, const std::string& path, DataMode& out, std::string& error);
bool ReadRecord(const eng::Json& value, const std::string& path, BombDetail& out, std::string& error);
