#pragma once
// Tweens on scaled game time.
//
//   eng::Tweens::Scale(piece, {2, 2, 1}, 0.1f).SetEase(eng::Ease::OutQuad).OnComplete([] { ... });
//
// A tween belongs to a target object; when that object is destroyed the tween ends without touching it
// and without calling its callbacks. Start values of Move, LocalMove, Scale, Rotate and the alpha tweens
// are read from the target when the tween begins (after its delay).
#include "platform/math.h"
#include "platform/scene.h"

#include <cstdint>
#include <functional>

namespace eng {

enum class Ease {
    Linear,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuint, OutQuint, InOutQuint,
    InExpo, OutExpo, InOutExpo,
    InSine, OutSine, InOutSine,
    OutBack, OutElastic, OutBounce,
};
// The eased value at t in [0, 1] (t is clamped); every curve starts at 0 and ends at 1.
float Evaluate(Ease ease, float t);

enum class TweenLoop { Restart, PingPong };

// Something whose colour an alpha tween can drive (sprite renderers, images, text labels).
class ColorTarget {
public:
    virtual ~ColorTarget() = default;
    virtual Color GetColor() const = 0;
    virtual void SetColor(Color c) = 0;
};
// Something with a group alpha (canvas groups).
class GroupAlphaTarget {
public:
    virtual ~GroupAlphaTarget() = default;
    virtual float GetGroupAlpha() const = 0;
    virtual void SetGroupAlpha(float a) = 0;
};

using TweenId = std::uint64_t;

class TweenBuilder {
public:
    explicit TweenBuilder(TweenId id) : id_(id) {}
    TweenBuilder& SetDelay(float seconds);
    TweenBuilder& SetEase(Ease ease);
    // passes = how many times the tween runs (1 = once); -1 repeats until cancelled.
    TweenBuilder& SetLoops(int passes, TweenLoop loop = TweenLoop::Restart);
    TweenBuilder& OnUpdate(std::function<void(float eased)> call);
    TweenBuilder& OnComplete(std::function<void()> call);
    TweenId id() const { return id_; }
    operator TweenId() const { return id_; }

private:
    TweenId id_;
};

namespace Tweens {
TweenBuilder Value(GameObject* owner, float from, float to, float duration, std::function<void(float)> apply);
TweenBuilder Value(GameObject* owner, Vec3 from, Vec3 to, float duration, std::function<void(Vec3)> apply);
TweenBuilder Value(GameObject* owner, Color from, Color to, float duration, std::function<void(Color)> apply);
TweenBuilder Move(GameObject* target, Vec3 to, float duration);       // world position
TweenBuilder LocalMove(GameObject* target, Vec3 to, float duration);  // local position
TweenBuilder Scale(GameObject* target, Vec3 to, float duration);      // local scale
TweenBuilder Rotate(GameObject* target, float toDegrees, float duration);  // local z rotation
TweenBuilder RotateBy(GameObject* target, float byDegrees, float duration);
// Alpha of every ColorTarget component on the target object.
TweenBuilder Alpha(GameObject* target, float to, float duration);
// Alpha of the GroupAlphaTarget (canvas group) on the target object.
TweenBuilder CanvasGroupAlpha(GameObject* target, float to, float duration);
// A tween that only waits, then calls OnComplete (a delayed call tied to an object).
TweenBuilder DelayedCall(GameObject* owner, float seconds, std::function<void()> call);

enum class Finish { Skip, Complete };
// Cancels every tween of the target. With Finish::Complete the end value is applied and OnComplete runs.
void Cancel(GameObject* target, Finish finish = Finish::Skip);
void Cancel(TweenId id, Finish finish = Finish::Skip);
bool IsTweening(const GameObject* target);
bool IsActive(TweenId id);
int ActiveCount();

// Engine internals.
void Advance(float scaledDt);
}  // namespace Tweens

}  // namespace eng
