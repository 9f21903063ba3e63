#pragma once
// A full-screen panel of the interface. The screen manager shows one at a time; a screen comes in and goes
// out by its own transition (a fade, a sideways swipe, or a plain switch).
#include "platform/event.h"
#include "ui/ui_animation.h"
#include "ui/ui_mono_behaviour.h"

#include <functional>
#include <string>

// Whether a change of screen goes forward (the screen left behind is remembered) or back.
enum class Navigation { Forward, Back };
// Whether a change of screen is animated or happens at once.
enum class Immediacy { Animated, Immediate };

class Screen : public eng::ComponentOf<Screen, UIMonoBehaviour> {
public:
    struct TransitionInfo {
        enum class Type { Fade = 0, Swipe = 1 };
        bool animate = false;  // off: the visibility switches at once
        Type animationType = Type::Fade;
        float animationDuration = 0;  // seconds
        UIAnimation::Style animationStyle = UIAnimation::Style::Linear;
        std::function<float(float)> animationCurve;  // for Style::Custom
        eng::Event<> onTransition;  // raised at the end of every Show or Hide
    };

    std::string id;
    TransitionInfo showTransition;
    TransitionInfo hideTransition;

    // Called once by the screen manager at its creation, before the screen is first hidden.
    virtual void Initialize() {}
    // Called only by the screen manager.
    virtual void Show(Navigation navigation, Immediacy immediacy);
    virtual void Hide(Navigation navigation, Immediacy immediacy);

    // Visible: opaque, interactable and catching the pointer; invisible: transparent and letting it through.
    void SetVisible(bool visible);

private:
    void Transition(TransitionInfo& info, Navigation navigation, Immediacy immediacy, bool show);
    // Starts the animation; false when it could not be made (the element lacks what it animates).
    bool Animate(const TransitionInfo& info, Navigation navigation, bool show);
    bool swipedAway_ = false;  // a swipe moved the screen off its resting place
};

// The game screen: the board's interface and the HUD live under it.
class GameScreen : public eng::ComponentOf<GameScreen, Screen> {};
