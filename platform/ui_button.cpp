/*
 * Decides whether a button takes clicks, and puts scripted clicks through the same test.
 */
#include "platform/ui.h"
#include "platform/ui_state.h"

namespace eng {

bool Button::IsInteractable() const {
    if (!interactable || !isActiveAndEnabled()) return false;
    for (const GameObject* g = gameObject(); g; g = g->parent())
        if (auto* group = g->GetComponent<CanvasGroup>(); group && group->enabled())
            if (!group->interactable || group->alpha <= 0) return false;
    return true;
}

bool Button::IsPressed() const { return detail::PressedButton() == this; }

void Button::Click() {
    if (IsInteractable()) detail::Fire(onClick);
}

}  // namespace eng
