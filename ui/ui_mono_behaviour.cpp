#include "ui/ui_mono_behaviour.h"

#include <algorithm>

eng::CanvasGroup* UIMonoBehaviour::CG() {
    if (eng::CanvasGroup* kept = cg_.get()) return kept;
    eng::CanvasGroup* group = GetComponent<eng::CanvasGroup>();
    if (!group) group = gameObject()->AddComponent<eng::CanvasGroup>();
    cg_ = group;
    return group;
}

void UIMonoBehaviour::OnCloned(const eng::CloneMap& map) {
    map.Remap(cg_);
    // The original's running transitions are not the copy's.
    transitions_.clear();
}

UIAnimation* UIMonoBehaviour::Track(UIAnimation* animation) {
    if (!animation) return nullptr;
    std::erase_if(transitions_, [](const eng::Ref<UIAnimation>& a) { return !a || a->isDestroyed; });
    if (std::find(transitions_.begin(), transitions_.end(), animation) == transitions_.end())
        transitions_.emplace_back(animation);
    return animation;
}

void UIMonoBehaviour::CancelTransitions() {
    for (eng::Ref<UIAnimation>& ref : transitions_) {
        UIAnimation* a = ref.get();
        if (!a || a->isDestroyed) continue;
        a->Stop();
        a->OnAnimationFinished = nullptr;
        // Marked first so that no factory call in this frame picks it up again before it is gone.
        a->isDestroyed = true;
        eng::Scene::Current().Destroy(a);
    }
    transitions_.clear();
}
