#pragma once
// The screen in pixels (origin top-left, y down) and its safe area. The backend sets them.
#include "platform/math.h"

namespace eng::Screen {
int width();
int height();
// The part of the screen not covered by notches or rounded corners, in pixels from the top-left.
Rect safeArea();
float dpi();
void Set(int widthPx, int heightPx, Rect safeAreaPx, float dpi = 160.f);
}  // namespace eng::Screen
