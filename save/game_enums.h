#pragma once
// The game's modes and boards. Their int values are stored in saved games, so they never change.

enum class GameMode : int { CLASSIC = 0, TIME = 1, BOMB = 2, HEXA = 3 };

enum class BoardType : int { Classic_8x8 = 0, Classic_10x10 = 1 };

// One saved mode record per mode and board.
enum class DataGameMode : int {
    CLASSIC_8X8 = 0,
    CLASSIC_10X10 = 1,
    TIME_8X8 = 2,
    TIME_10X10 = 3,
    BOMB_8X8 = 4,
    BOMB_10X10 = 5,
    HEXA = 6,
};
inline constexpr int kDataGameModeCount = 7;
