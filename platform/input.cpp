/*
 * Holds the input state of the whole program in one global, which the feeding functions write and
 * the query functions read. BeginFrame must run before a frame's events are fed, or it would wipe
 * them. Nothing here locks, so feeding and reading belong on one thread.
 */
#include "platform/input.h"

namespace eng::Input {
namespace {
struct State {
    bool pressed = false, released = false, cancelled = false, held = false, back = false;
    Vec2 position{};
    std::string typed;
    int backspaces = 0;
    std::vector<EditEvent> edits;
    std::string composition;
    int compositionCaret = 0;
    bool textWanted = false;
    Rect textArea{};
} g_input;
}  // namespace

bool PointerPressedThisFrame() { return g_input.pressed; }
bool PointerReleasedThisFrame() { return g_input.released; }
bool PointerHeld() { return g_input.held; }
bool PointerCancelledThisFrame() { return g_input.cancelled; }
Vec2 PointerPosition() { return g_input.position; }
bool BackPressedThisFrame() { return g_input.back; }
// Clears the shared flag itself, so the press is gone for every later reader until PressBack is
// called again.
void TakeBack() { g_input.back = false; }
const std::string& TypedText() { return g_input.typed; }
int BackspacesThisFrame() { return g_input.backspaces; }
const std::vector<EditEvent>& EditEvents() { return g_input.edits; }
const std::string& Composition() { return g_input.composition; }
int CompositionCaret() { return g_input.compositionCaret; }
bool TextInputWanted() { return g_input.textWanted; }
Rect TextInputArea() { return g_input.textArea; }
void SetTextInputWanted(bool wanted, Rect screenArea) {
    g_input.textWanted = wanted;
    g_input.textArea = wanted ? screenArea : Rect{};
    // Without a field to commit into, a half-composed text would otherwise linger, as BeginFrame
    // does not clear it.
    if (!wanted) SetComposition("", 0);
}

void BeginFrame() {
    // Held, position, composition and the text field's state are left alone, because they last
    // longer than a frame.
    g_input.pressed = g_input.released = g_input.cancelled = g_input.back = false;
    g_input.typed.clear();
    g_input.backspaces = 0;
    g_input.edits.clear();
}
void SetPointerPosition(Vec2 screenPx) { g_input.position = screenPx; }
void PointerDown(Vec2 screenPx) {
    g_input.position = screenPx;
    g_input.pressed = true;
    g_input.held = true;
}
void PointerUp(Vec2 screenPx) {
    g_input.position = screenPx;
    // Pressed stays set, so a tap that starts and ends within one frame is still seen as both.
    g_input.released = true;
    g_input.held = false;
}
void CancelPointer() {
    // After a PointerUp nothing is held, so a late cancel cannot turn a finished release into a
    // cancelled one.
    if (!g_input.held) return;
    g_input.released = g_input.cancelled = true;
    g_input.held = false;
}
void PressBack() { g_input.back = true; }
void AddTypedText(const std::string& utf8) {
    g_input.typed += utf8;
    g_input.edits.push_back({EditKind::Text, utf8});
}
void AddBackspace() {
    ++g_input.backspaces;
    // Recorded twice, as a count and in order among the other edits; a reader should use one or
    // the other, or it deletes twice.
    g_input.edits.push_back({EditKind::Backspace, {}});
}
void AddPaste(const std::string& utf8) { g_input.edits.push_back({EditKind::Paste, utf8}); }
void AddEditKey(EditKind key) {
    if (key == EditKind::Backspace) return AddBackspace();
    if (key == EditKind::Text || key == EditKind::Paste) return;  // those carry text: AddTypedText, AddPaste
    g_input.edits.push_back({key, {}});
}
void SetComposition(const std::string& utf8, int caret) {
    g_input.composition = utf8;
    // Only the lower bound is enforced: a caret past the end of the text is stored as given.
    g_input.compositionCaret = caret < 0 ? 0 : caret;
}
void Reset() { g_input = State{}; }
}  // namespace eng::Input
