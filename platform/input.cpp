#include "platform/input.h"

namespace eng::Input {
namespace {
struct State {
    bool pressed = false, released = false, cancelled = false, held = false, back = false;
    Vec2 position{};
    std::string typed;
    int backspaces = 0;
} g_input;
}  // namespace

bool PointerPressedThisFrame() { return g_input.pressed; }
bool PointerReleasedThisFrame() { return g_input.released; }
bool PointerHeld() { return g_input.held; }
bool PointerCancelledThisFrame() { return g_input.cancelled; }
Vec2 PointerPosition() { return g_input.position; }
bool BackPressedThisFrame() { return g_input.back; }
const std::string& TypedText() { return g_input.typed; }
int BackspacesThisFrame() { return g_input.backspaces; }

void BeginFrame() {
    g_input.pressed = g_input.released = g_input.cancelled = g_input.back = false;
    g_input.typed.clear();
    g_input.backspaces = 0;
}
void SetPointerPosition(Vec2 screenPx) { g_input.position = screenPx; }
void PointerDown(Vec2 screenPx) {
    g_input.position = screenPx;
    g_input.pressed = true;
    g_input.held = true;
}
void PointerUp(Vec2 screenPx) {
    g_input.position = screenPx;
    g_input.released = true;
    g_input.held = false;
}
void CancelPointer() {
    if (!g_input.held) return;
    g_input.released = g_input.cancelled = true;
    g_input.held = false;
}
void PressBack() { g_input.back = true; }
void AddTypedText(const std::string& utf8) { g_input.typed += utf8; }
void AddBackspace() { ++g_input.backspaces; }
void Reset() { g_input = State{}; }
}  // namespace eng::Input
