#pragma once
// Base of the screens, the popups and other elements that fade: their rectangle, the canvas group that fades them and decides
// whether they take the pointer, and the transition animations they have running.
#include "platform/scene.h"
#include "platform/ui.h"
#include "ui/ui_animation.h"

#include <vector>

class UIMonoBehaviour : public eng::Component {
public:
    // The object's rectangle transform, or none when it has a plain transform.
    eng::RectTransform* RectT() const { return GetComponent<eng::RectTransform>(); }
    // The object's canvas group, added on first use when it has none.
    eng::CanvasGroup* CG();

    void OnCloned(const eng::CloneMap& map) override;

protected:
    // Remembers an animation this element started for a transition, so a later transition can cancel it.
    // Passes none through (the animation could not be made).
    UIAnimation* Track(UIAnimation* animation);
    // Stops and removes every tracked animation still running: a new transition replaces the old one, and
    // the old one's end action (hiding the element) must never run after it.
    void CancelTransitions();

private:
    eng::Ref<eng::CanvasGroup> cg_;
    std::vector<eng::Ref<UIAnimation>> transitions_;
};
