#pragma once
// The screen in pixels (origin top-left, y down) and its safe area. The backend sets them.
#include "platform/math.h"

namespace eng::Screen {
int width();
int height();
// The part of the screen not covered by notches or rounded corners, in pixels from the top-left.
Rect safeArea();
float dpi();
// Where the game lays itself out. A phone gives it the whole screen, whatever its shape; a desktop window can
// be any shape, so there the game keeps a portrait column: the whole window while its shape lies between a
// tablet's and the tallest phone's, else the largest column of the nearest of those shapes centred in it
// (the world's backdrop fills the rest, so a landscape or a very tall window letterboxes).
enum class GameAreaShape { WholeScreen, PortraitColumn };
void SetGameAreaShape(GameAreaShape shape);
// The game's area in pixels from the screen's top-left.
Rect gameArea();
// The safe area inside the game's column, in pixels from the column's top-left.
Rect gameSafeArea();
// The column's shape, height over width: a 4:3 tablet's and a 20:9 phone's.
inline constexpr float kWidestGameAspect = 4.f / 3.f;
inline constexpr float kTallestGameAspect = 20.f / 9.f;
void Set(int widthPx, int heightPx, Rect safeAreaPx, float dpi = 160.f);
}  // namespace eng::Screen
