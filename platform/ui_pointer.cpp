#include "platform/input.h"
#include "platform/ui.h"
#include "platform/ui_space.h"
#include "platform/ui_state.h"

namespace eng {
namespace {
Ref<Button> g_pressedButton;
Ref<InputField> g_pressedField;

// The top-most raycast target of the subtree under the point: children draw after their parent and later
// siblings after earlier ones, so they are asked first. The walk carries each parent's rectangle and map
// into canvas space down, so every element is placed once.
Graphic* HitIn(const GameObject* g, const Rect& parentRect, const Affine2& parentToCanvas, Vec2 canvasPoint,
               bool isRoot) {
    if (!g->activeSelf()) return nullptr;
    if (auto* canvas = g->GetComponent<Canvas>(); canvas && !canvas->enabled()) return nullptr;
    if (auto* group = g->GetComponent<CanvasGroup>(); group && group->enabled() && !group->blocksRaycasts) return nullptr;
    auto* rt = g->GetComponent<RectTransform>();
    Rect rect{};
    Affine2 toCanvas{};
    if (isRoot) {
        rect = detail::OwnRect(g);
    } else {
        if (rt) {
            rt->KeepAnchoredPosition(parentRect);
            rect = detail::RectIn(*rt, parentRect);
        }
        const Vec3 p = g->localPosition(), s = g->localScale();
        toCanvas = parentToCanvas * Affine2::TRS(p.xy(), g->localRotationZ(), {s.x, s.y});
    }
    for (int i = g->childCount() - 1; i >= 0; --i)
        if (Graphic* hit = HitIn(g->GetChild(i), rect, toCanvas, canvasPoint, false)) return hit;
    if (!rt || !detail::Covers(toCanvas, rect, canvasPoint)) return nullptr;
    for (auto& c : g->components())
        if (auto* graphic = dynamic_cast<Graphic*>(c.get()))
            if (!graphic->IsDestroyed() && graphic->enabled() && graphic->raycastTarget) return graphic;
    return nullptr;
}

Graphic* Raycast(Vec2 screenPx) {
    static std::vector<Canvas*> canvases;
    UI::CanvasesInDrawOrder(canvases);
    for (auto it = canvases.rbegin(); it != canvases.rend(); ++it)
        if (Graphic* hit = HitIn((*it)->gameObject(), {}, {}, (*it)->ScreenToCanvas(screenPx), true)) return hit;
    return nullptr;
}

// The enabled pointer handlers on the button's object, after its listeners.
void NotifyHandlers(const Button& button, void (PointerHandler::*call)()) {
    std::vector<PointerHandler*> handlers;
    for (auto& c : button.gameObject()->components())
        if (!c->IsDestroyed() && c->enabled())
            if (auto* handler = dynamic_cast<PointerHandler*>(c.get())) handlers.push_back(handler);
    for (PointerHandler* handler : handlers) (handler->*call)();
}

struct Target {
    Button* button = nullptr;
    InputField* field = nullptr;
};
// Events go to the nearest button and field on the hit element or above it.
Target TargetAt(Vec2 screenPx) {
    Graphic* hit = Raycast(screenPx);
    if (!hit) return {};
    return {hit->gameObject()->GetComponentInParent<Button>(), hit->gameObject()->GetComponentInParent<InputField>()};
}
}  // namespace

namespace detail {
Button* PressedButton() { return g_pressedButton.get(); }
}  // namespace detail

namespace UI {
Graphic* TopElementAt(Vec2 screenPx) { return Raycast(screenPx); }

void DispatchPointer() {
    const bool pressed = Input::PointerPressedThisFrame(), released = Input::PointerReleasedThisFrame();
    if (!pressed && !released) return;
    if (pressed) {
        const Target target = TargetAt(Input::PointerPosition());
        if (InputField* focused = detail::FocusedField(); focused && focused != target.field) focused->Unfocus();
        g_pressedField = target.field;
        g_pressedButton = nullptr;
        if (target.button && target.button->IsInteractable()) {
            g_pressedButton = target.button;
            detail::Fire(target.button->onPointerDown);
            if (Button* button = g_pressedButton.get()) NotifyHandlers(*button, &PointerHandler::OnPointerDown);
        }
    }
    if (released) {
        // Asked again: the press may have changed what lies under the pointer.
        const Target target = TargetAt(Input::PointerPosition());
        if (Button* button = g_pressedButton.get()) {
            g_pressedButton.reset();
            if (button->isActiveAndEnabled()) {
                detail::Fire(button->onPointerUp);
                NotifyHandlers(*button, &PointerHandler::OnPointerUp);
            }
            // A click is a press and a release on the same button; a press taken away is no click.
            if (button == target.button && button->IsInteractable() && !Input::PointerCancelledThisFrame()) {
                button->Click();
                NotifyHandlers(*button, &PointerHandler::OnPointerClick);
            }
        }
        if (InputField* field = g_pressedField.get()) {
            g_pressedField.reset();
            if (field == target.field && !Input::PointerCancelledThisFrame()) field->Focus();
        }
    }
}

bool IsPointerOverUI() { return Raycast(Input::PointerPosition()) != nullptr; }
}  // namespace UI

}  // namespace eng
