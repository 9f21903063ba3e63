#include "platform/ui.h"

#include <algorithm>

namespace eng {
namespace {
// Pressed and switched-off buttons darken their graphic; switched-off ones also fade.
constexpr float kTint = 0.78f;
constexpr float kDisabledAlpha = 0.5f;

float GroupAlpha(const GameObject* object) {
    float alpha = 1.f;
    for (const GameObject* g = object; g; g = g->parent())
        if (auto* group = g->GetComponent<CanvasGroup>(); group && group->enabled()) alpha *= group->alpha;
    return std::clamp(alpha, 0.f, 1.f);
}
}  // namespace

float Graphic::EffectiveAlpha() const { return std::clamp(color.a, 0.f, 1.f) * GroupAlpha(gameObject()); }

Color Graphic::DrawColor() const {
    Color c = color;
    if (auto* button = GetComponent<Button>(); button && button->tintOnPress && button->enabled()) {
        // Only the button's own switch shows as disabled: a canvas group that holds input during a
        // transition must not make the whole popup flash grey.
        if (!button->interactable) {
            c = {c.r * kTint, c.g * kTint, c.b * kTint, c.a * kDisabledAlpha};
        } else if (button->IsPressed()) {
            c = {c.r * kTint, c.g * kTint, c.b * kTint, c.a};
        }
    }
    return c;
}

}  // namespace eng
