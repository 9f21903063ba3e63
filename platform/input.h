#pragma once
// Pointer input: the first pointer only (mouse or first touch), in screen pixels (origin top-left, y down).
// The backend feeds it once a frame before the scene ticks; tests feed it the same way.
#include "platform/math.h"

#include <string>

namespace eng::Input {
bool PointerPressedThisFrame();
bool PointerReleasedThisFrame();
bool PointerHeld();
// The press in progress was taken away (the window lost focus, or its release never reached us): this frame
// counts as a release too, but at no place the player chose, so it ends drags and presses without their effect.
bool PointerCancelledThisFrame();
Vec2 PointerPosition();
// The device's back action (Escape on the desktop, the back key on Android), this frame.
bool BackPressedThisFrame();
// Text typed this frame (UTF-8) and whether backspace was pressed; the focused input field reads them.
const std::string& TypedText();
int BackspacesThisFrame();

// Feeding (backend and tests). Press and release in one frame count as both.
void BeginFrame();  // clears the this-frame flags
void SetPointerPosition(Vec2 screenPx);
void PointerDown(Vec2 screenPx);
void PointerUp(Vec2 screenPx);
void CancelPointer();  // nothing when no press is held
void PressBack();
void AddTypedText(const std::string& utf8);
void AddBackspace();
void Reset();
}  // namespace eng::Input
