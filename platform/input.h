#pragma once
// Pointer input: the first pointer only (mouse or first touch), in screen pixels (origin top-left, y down).
// The backend feeds it once a frame before the scene ticks; tests feed it the same way.
#include "platform/math.h"

#include <string>
#include <vector>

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
// The back press of this frame is handled (it closed a popup or a view): later readers this frame see none,
// so that one press closes one thing and not the view that a closing popup has just opened.
void TakeBack();
// Text typed this frame (UTF-8) and whether backspace was pressed; the focused input field reads them.
const std::string& TypedText();
int BackspacesThisFrame();

// Everything that edits a field this frame, in the order it came: committed text (typed, or from an input
// method), text pasted from the clipboard, and the editing keys.
enum class EditKind { Text, Paste, Backspace, Delete, Left, Right, Home, End };
struct EditEvent {
    EditKind kind;
    std::string text;  // for Text and Paste
};
const std::vector<EditEvent>& EditEvents();
// The text an input method is composing (Japanese, Korean, Chinese) and not yet committed, with the caret's
// place in it in code points. It lasts across frames until the method commits or drops it.
const std::string& Composition();
int CompositionCaret();

// Whether a field takes text (so the front end opens text input, an on-screen keyboard or an input method),
// and where that field is on the screen (so the method's candidate list opens beside it). Set by the field.
bool TextInputWanted();
Rect TextInputArea();
void SetTextInputWanted(bool wanted, Rect screenArea = {});

// Feeding (backend and tests). Press and release in one frame count as both.
void BeginFrame();  // clears the this-frame flags
void SetPointerPosition(Vec2 screenPx);
void PointerDown(Vec2 screenPx);
void PointerUp(Vec2 screenPx);
void CancelPointer();  // nothing when no press is held
void PressBack();
void AddTypedText(const std::string& utf8);
void AddBackspace();
void AddPaste(const std::string& utf8);
void AddEditKey(EditKind key);  // Delete, Left, Right, Home or End (Backspace also works)
void SetComposition(const std::string& utf8, int caret);
void Reset();
}  // namespace eng::Input
