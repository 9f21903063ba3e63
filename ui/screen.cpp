#include "ui/screen.h"

void Screen::Show(Navigation navigation, Immediacy immediacy) {
    Transition(showTransition, navigation, immediacy, true);
}

void Screen::Hide(Navigation navigation, Immediacy immediacy) {
    Transition(hideTransition, navigation, immediacy, false);
}

void Screen::SetVisible(bool visible) {
    eng::CanvasGroup* group = CG();
    group->alpha = visible ? 1.f : 0.f;
    group->interactable = visible;
    group->blocksRaycasts = visible;
}

void Screen::Transition(TransitionInfo& info, Navigation navigation, Immediacy immediacy, bool show) {
    // A change that comes while the previous one still runs replaces it; a swipe cut short would leave the
    // screen off its place, so it goes back there unless the new change swipes it anyway.
    CancelTransitions();
    const bool animated = info.animate && immediacy == Immediacy::Animated;
    if (swipedAway_ && !(animated && info.animationType == TransitionInfo::Type::Swipe)) {
        if (eng::RectTransform* rect = RectT()) rect->SetAnchoredPosition({0, rect->anchoredPosition().y});
        swipedAway_ = false;
    }
    if (!animated || !Animate(info, navigation, show)) SetVisible(show);
    info.onTransition.Raise();
}

bool Screen::Animate(const TransitionInfo& info, Navigation navigation, bool show) {
    SetVisible(true);
    UIAnimation* animation = nullptr;
    if (info.animationType == TransitionInfo::Type::Fade) {
        animation = UIAnimation::Alpha(gameObject(), show ? 0.f : 1.f, show ? 1.f : 0.f, info.animationDuration);
    } else {
        eng::RectTransform* rect = RectT();
        const float w = rect ? rect->rect().width : 0.f;
        // Forward, the new screen comes in from the right and the old one leaves to the left; back, the
        // other way round.
        const float side = navigation == Navigation::Forward ? 1.f : -1.f;
        animation = show ? UIAnimation::PositionX(rect, side * w, 0.f, info.animationDuration)
                         : UIAnimation::PositionX(rect, 0.f, -side * w, info.animationDuration);
    }
    if (!Track(animation)) return false;
    animation->style = info.animationStyle;
    animation->animationCurve = info.animationCurve;
    animation->startOnFirstFrame = true;
    animation->loopType = UIAnimation::LoopType::None;
    if (show) {
        animation->OnAnimationFinished = nullptr;
    } else {
        animation->OnAnimationFinished = [screen = eng::Ref<Screen>(this)](eng::GameObject*) {
            if (screen) screen->SetVisible(false);
        };
    }
    if (info.animationType == TransitionInfo::Type::Swipe) swipedAway_ = true;
    animation->Play();
    return true;
}
