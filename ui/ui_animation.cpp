/*
 * Drives one property of an object from a start value to an end value. A factory finds or creates
 * the component and sets its range; the caller adjusts the rest and calls Play, which resolves the
 * component to write to, may read the start value, and starts the clock at once or after a delay.
 * Update advances the clock, Apply eases and writes the value, and EndPass finishes, repeats or
 * reverses the pass.
 */
#include "ui/ui_animation.h"

#include "platform/log.h"
#include "platform/time.h"

#include <algorithm>
#include <string>
#include <utility>

namespace Log = eng::Log;

namespace {
// Turns a null component into a null object, so a factory given no target reaches the error in
// Prepare instead of dereferencing it.
eng::GameObject* ObjectOf(const eng::Component* c) { return c ? c->gameObject() : nullptr; }
}  // namespace

const char* UIAnimation::TypeName(Type type) {
    switch (type) {
        case Type::PositionX: return "PositionX";
        case Type::PositionY: return "PositionY";
        case Type::ScaleX: return "ScaleX";
        case Type::ScaleY: return "ScaleY";
        case Type::RotationZ: return "RotationZ";
        case Type::Width: return "Width";
        case Type::Height: return "Height";
        case Type::Color: return "Color";
        case Type::Alpha: return "Alpha";
    }
    return "?";
}

void UIAnimation::Start() {
    if (playOnStart) Play();
}

// Looks up the component that the type writes to, again at each Play, and keeps it in the matching
// reference for ReadCurrent and Apply. Scale and rotation need no lookup, as they are written
// through the game object itself.
bool UIAnimation::ResolveTarget() {
    const char* missing = nullptr;
    switch (type) {
        case Type::PositionX:
        case Type::PositionY:
        case Type::Width:
        case Type::Height:
            rectT = GetComponent<eng::RectTransform>();
            if (!rectT) missing = "RectTransform";
            break;
        case Type::Color:
            graphic = GetComponent<eng::Graphic>();
            if (!graphic) missing = "Graphic";
            break;
        case Type::Alpha:
            canvasGroup = GetComponent<eng::CanvasGroup>();
            if (!canvasGroup) {
                // A group of our own only fades: the pointer passes through it to what lies below.
                auto* added = gameObject()->AddComponent<eng::CanvasGroup>();
                added->blocksRaycasts = false;
                canvasGroup = added;
                // Remembered so that EndPass removes this group along with the animation; a group
                // that was already on the object stays.
                canvasGroupAdded = true;
            }
            if (!canvasGroup) missing = "CanvasGroup";
            break;
        case Type::ScaleX:
        case Type::ScaleY:
        case Type::RotationZ:
            break;
    }
    if (missing) {
        Log::Error(std::string("[UIAnimation] Cannot play ") + TypeName(type) + " animation on GameObject " +
                   gameObject()->name() + ": There is no " + missing + " component.");
        return false;
    }
    return true;
}

// Must follow a successful ResolveTarget, since the references are used here without a check.
void UIAnimation::ReadCurrent() {
    eng::GameObject* g = gameObject();
    switch (type) {
        case Type::PositionX: fromValue = rectT->anchoredPosition().x; break;
        case Type::PositionY: fromValue = rectT->anchoredPosition().y; break;
        case Type::ScaleX: fromValue = g->localScale().x; break;
        case Type::ScaleY: fromValue = g->localScale().y; break;
        case Type::RotationZ: fromValue = g->localRotationZ(); break;
        case Type::Width: fromValue = rectT->sizeDelta.x; break;
        case Type::Height: fromValue = rectT->sizeDelta.y; break;
        case Type::Color: fromColor = graphic->color; break;
        case Type::Alpha: fromValue = canvasGroup->alpha; break;
    }
}

void UIAnimation::Play() {
    if (isDestroyed || !ResolveTarget()) return;
    if (useCurrentFrom) ReadCurrent();
    // Comes after ReadCurrent because it writes the start value. Without it the object keeps its
    // old look until the first Update of the pass, which with a delay can be a long time.
    if (startOnFirstFrame) Apply(0);
    // A start still pending from an earlier Play would otherwise fire during the new pass and set
    // its clock back to zero.
    if (delayedStart_) StopRoutine(std::exchange(delayedStart_, 0));
    if (startDelay > 0) {
        // The earlier pass stops now; the new one begins after the delay.
        isPlaying = false;
        delayedStart_ = StartRoutine(DelayedStart(startDelay));
    } else {
        isPlaying = true;
        elapsedTime = 0;
    }
}

eng::Routine UIAnimation::DelayedStart(float delay) {
    co_await eng::WaitSeconds{delay};
    // The wait is over, so the id is cleared and a later Play or Stop does not try to stop this
    // routine.
    delayedStart_ = 0;
    isPlaying = true;
    elapsedTime = 0;
}

void UIAnimation::Stop() {
    isPlaying = false;
    if (delayedStart_) StopRoutine(std::exchange(delayedStart_, 0));
}

void UIAnimation::Update() {
    if (!isPlaying) return;
    elapsedTime += eng::Time::deltaTime();
    // Applied before the end check so that the last value is written: at 0.52 s of a 0.5 s pass
    // the time is capped, giving t = 1.
    Apply(elapsedTime);
    if (elapsedTime >= duration) EndPass();
}

void UIAnimation::EndPass() {
    // Cleared before the switch because Play, called below or from the callback, may set it again.
    isPlaying = false;
    switch (loopType) {
        case LoopType::None: {
            if (destroyOnFinish) {
                if (canvasGroupAdded)
                    if (eng::CanvasGroup* group = canvasGroup.get()) eng::Scene::Current().Destroy(group);
                eng::Scene::Current().Destroy(this);
                // Set before the callback runs: if that asks for the same property on this object,
                // GetUIAnimation passes over this component and gives a new one.
                isDestroyed = true;
            }
            // A copy: the callback may set a new one, or start another animation on this object.
            if (auto finished = OnAnimationFinished) finished(gameObject());
            break;
        }
        case LoopType::Repeat:
            Play();
            break;
        case LoopType::Reverse:
            // From now on the two ends just trade places, so 0 to 1 is followed by 1 to 0 and then
            // 0 to 1 again; reading the object in Play would overwrite the swapped start.
            useCurrentFrom = false;
            std::swap(fromValue, toValue);
            std::swap(fromColor, toColor);
            Play();
            break;
    }
}

void UIAnimation::Apply(float time) {
    // A duration of zero counts as already finished, which also avoids the division: Apply(0) then
    // starts from t = 1, not 0.
    float t = duration > 0 ? std::min(time, duration) / duration : 1.f;
    switch (style) {
        case Style::Linear: break;
        // The eased styles are cubic: halfway through, at t = 0.5, EaseIn gives 0.125 and EaseOut
        // 0.875.
        case Style::EaseIn: t = t * t * t; break;
        case Style::EaseOut: t = 1 - (1 - t) * (1 - t) * (1 - t); break;
        // With no curve set, t stays as it is and the style behaves like Linear.
        case Style::Custom:
            if (animationCurve) t = animationCurve(t);
            break;
    }
    // A custom curve may overshoot: values follow it, colours stay within their range.
    const float value = fromValue + (toValue - fromValue) * t;
    eng::GameObject* g = gameObject();
    switch (type) {
        case Type::PositionX:
        case Type::PositionY:
            // Checked on each call, as the component can disappear while the pass is running.
            if (eng::RectTransform* rt = rectT.get()) {
                // The position is read back and only one axis replaced, so an X and a Y animation
                // can run on the same object together.
                eng::Vec2 p = rt->anchoredPosition();
                (type == Type::PositionX ? p.x : p.y) = value;
                rt->SetAnchoredPosition(p);
            }
            break;
        case Type::ScaleX:
        case Type::ScaleY: {
            eng::Vec3 s = g->localScale();
            (type == Type::ScaleX ? s.x : s.y) = value;
            g->SetLocalScale(s);
            break;
        }
        case Type::RotationZ: g->SetLocalRotationZ(value); break;
        case Type::Width:
        case Type::Height:
            if (eng::RectTransform* rt = rectT.get()) (type == Type::Width ? rt->sizeDelta.x : rt->sizeDelta.y) = value;
            break;
        case Type::Color:
            if (eng::Graphic* target = graphic.get()) target->SetColor(eng::Lerp(fromColor, toColor, std::clamp(t, 0.f, 1.f)));
            break;
        case Type::Alpha:
            if (eng::CanvasGroup* group = canvasGroup.get()) group->alpha = value;
            else Log::Error("Canvas Group Null: " + g->name());
            break;
    }
}

void UIAnimation::OnCloned(const eng::CloneMap& map) {
    map.Remap(rectT);
    map.Remap(graphic);
    map.Remap(canvasGroup);
    delayedStart_ = 0;  // the original's pending start is not the copy's
}

// Components marked isDestroyed are skipped because Play does nothing on them.
UIAnimation* UIAnimation::GetUIAnimation(eng::GameObject* object, Type type) {
    for (UIAnimation* a : object->GetComponents<UIAnimation>())
        if (!a->isDestroyed && a->type == type) return a;
    auto* a = object->AddComponent<UIAnimation>();
    a->type = type;
    return a;
}

// Sets only the duration, the source of the start value and the removal at the end. A reused
// component keeps the style, delay, loop and callback of its last use, so callers must set those
// they depend on, as Screen::Animate does when it clears the callback.
UIAnimation* UIAnimation::Prepare(eng::GameObject* target, Type type, float duration, bool fromCurrent) {
    if (!target) {
        Log::Error(std::string("[UIAnimation] Cannot create ") + TypeName(type) + " animation: there is no target.");
        return nullptr;
    }
    UIAnimation* a = GetUIAnimation(target, type);
    a->duration = duration;
    a->useCurrentFrom = fromCurrent;
    // Takes effect only with LoopType::None; a looping animation stays until something stops or
    // removes it.
    a->destroyOnFinish = true;
    return a;
}

UIAnimation* UIAnimation::FromCurrent(eng::GameObject* target, Type type, float to, float duration) {
    // No start value is set here, since Play reads it from the object.
    UIAnimation* a = Prepare(target, type, duration, true);
    if (a) a->toValue = to;
    return a;
}

UIAnimation* UIAnimation::FromValue(eng::GameObject* target, Type type, float from, float to, float duration) {
    UIAnimation* a = Prepare(target, type, duration, false);
    if (a) a->fromValue = from, a->toValue = to;
    return a;
}

// Each use defines the two overloads of one factory, with and without a start value; the name
// serves both as the method and as the Type enumerator, so the two must match.
#define UI_ANIMATION_FACTORIES(Name)                                                                   \
    UIAnimation* UIAnimation::Name(eng::RectTransform* t, float to, float d) {                          \
        return FromCurrent(ObjectOf(t), Type::Name, to, d);                                             \
    }                                                                                                    \
    UIAnimation* UIAnimation::Name(eng::RectTransform* t, float from, float to, float d) {              \
        return FromValue(ObjectOf(t), Type::Name, from, to, d);                                         \
    }
UI_ANIMATION_FACTORIES(PositionX)
UI_ANIMATION_FACTORIES(PositionY)
UI_ANIMATION_FACTORIES(ScaleX)
UI_ANIMATION_FACTORIES(ScaleY)
UI_ANIMATION_FACTORIES(RotationZ)
UI_ANIMATION_FACTORIES(Width)
UI_ANIMATION_FACTORIES(Height)
#undef UI_ANIMATION_FACTORIES

UIAnimation* UIAnimation::Alpha(eng::GameObject* t, float to, float d) { return FromCurrent(t, Type::Alpha, to, d); }
// Takes the object, not a canvas group, because ResolveTarget can add a missing group.
UIAnimation* UIAnimation::Alpha(eng::GameObject* t, float from, float to, float d) {
    return FromValue(t, Type::Alpha, from, to, d);
}

// Goes to Prepare directly, since FromCurrent and FromValue carry only float values.
UIAnimation* UIAnimation::Color(eng::Graphic* t, eng::Color to, float d) {
    UIAnimation* a = Prepare(ObjectOf(t), Type::Color, d, true);
    if (a) a->toColor = to;
    return a;
}
UIAnimation* UIAnimation::Color(eng::Graphic* t, eng::Color from, eng::Color to, float d) {
    UIAnimation* a = Prepare(ObjectOf(t), Type::Color, d, false);
    if (a) a->fromColor = from, a->toColor = to;
    return a;
}
