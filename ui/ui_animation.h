#pragma once
// One animated property of an interface element: position, scale, rotation, size, colour or group alpha,
// from a start value to an end value over a duration, optionally looping. It runs on its object's own
// per-frame update; screens and popups create them on the fly through the factories below.
#include "platform/routine.h"
#include "platform/scene.h"
#include "platform/ui.h"

#include <functional>

class UIAnimation : public eng::ComponentOf<UIAnimation> {
public:
    enum class Type { PositionX = 0, PositionY = 1, ScaleX = 2, ScaleY = 3, RotationZ = 4, Width = 5, Height = 6, Color = 7, Alpha = 8 };
    enum class LoopType { None = 0, Repeat = 1, Reverse = 2 };
    enum class Style { Linear = 0, EaseIn = 1, EaseOut = 2, Custom = 3 };

    // Parameters.
    Type type = Type::PositionX;
    LoopType loopType = LoopType::None;
    Style style = Style::Linear;
    float duration = 0;    // seconds of one pass
    float startDelay = 0;  // seconds before the first frame of a pass
    bool startOnFirstFrame = false;  // apply the start value as soon as Play is called
    bool useCurrentFrom = false;     // take the start value from the object when Play is called
    bool playOnStart = false;
    std::function<float(float)> animationCurve;  // the easing for Style::Custom, t in 0..1
    float fromValue = 0, toValue = 0;
    eng::Color fromColor = eng::Color::White(), toColor = eng::Color::White();
    bool destroyOnFinish = false;  // remove the component when a pass that does not loop ends
    std::function<void(eng::GameObject*)> OnAnimationFinished;

    // Run-time state.
    float elapsedTime = 0;
    bool isPlaying = false;
    bool isDestroyed = false;
    eng::Ref<eng::RectTransform> rectT;
    eng::Ref<eng::Graphic> graphic;
    eng::Ref<eng::CanvasGroup> canvasGroup;
    bool canvasGroupAdded = false;  // this component added the canvas group itself

    bool IsPlaying() const { return isPlaying; }
    // Starts (or restarts) a pass.
    void Play();
    // Stops advancing (and drops a pending delayed start); the property keeps its current value.
    void Stop();

    void Start() override;
    void Update() override;
    void OnCloned(const eng::CloneMap& map) override;

    // The first live UIAnimation of this type on the object, or a new one. A second factory call on an
    // element still animating the same property retargets the running component.
    static UIAnimation* GetUIAnimation(eng::GameObject* object, Type type);

    // Factories: the (target, to, duration) form animates from the current value, the (target, from, to,
    // duration) form from `from`. They return the component not yet playing, set to destroy itself when it
    // ends, so the caller can set the style, curve, loop or callback before Play(). No target: none.
    static UIAnimation* PositionX(eng::RectTransform* target, float to, float duration);
    static UIAnimation* PositionX(eng::RectTransform* target, float from, float to, float duration);
    static UIAnimation* PositionY(eng::RectTransform* target, float to, float duration);
    static UIAnimation* PositionY(eng::RectTransform* target, float from, float to, float duration);
    static UIAnimation* ScaleX(eng::RectTransform* target, float to, float duration);
    static UIAnimation* ScaleX(eng::RectTransform* target, float from, float to, float duration);
    static UIAnimation* ScaleY(eng::RectTransform* target, float to, float duration);
    static UIAnimation* ScaleY(eng::RectTransform* target, float from, float to, float duration);
    static UIAnimation* RotationZ(eng::RectTransform* target, float to, float duration);
    static UIAnimation* RotationZ(eng::RectTransform* target, float from, float to, float duration);
    static UIAnimation* Width(eng::RectTransform* target, float to, float duration);
    static UIAnimation* Width(eng::RectTransform* target, float from, float to, float duration);
    static UIAnimation* Height(eng::RectTransform* target, float to, float duration);
    static UIAnimation* Height(eng::RectTransform* target, float from, float to, float duration);
    static UIAnimation* Alpha(eng::GameObject* target, float to, float duration);
    static UIAnimation* Alpha(eng::GameObject* target, float from, float to, float duration);
    static UIAnimation* Color(eng::Graphic* target, eng::Color to, float duration);
    static UIAnimation* Color(eng::Graphic* target, eng::Color from, eng::Color to, float duration);

    static const char* TypeName(Type type);

private:
    static UIAnimation* Prepare(eng::GameObject* target, Type type, float duration, bool fromCurrent);
    static UIAnimation* FromCurrent(eng::GameObject* target, Type type, float to, float duration);
    static UIAnimation* FromValue(eng::GameObject* target, Type type, float from, float to, float duration);
    bool ResolveTarget();
    void ReadCurrent();
    void Apply(float time);
    void EndPass();
    eng::Routine DelayedStart(float delay);
    eng::RoutineId delayedStart_ = 0;
};
