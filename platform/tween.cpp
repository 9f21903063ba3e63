/*
 * Runs timed changes of values, transforms, colours and alphas for the current scene. The
 * functions in Tweens build a record through Make, which stores it in the scene's table and
 * returns a builder holding only its id. Advance then steps the live records: the delay runs out,
 * begin reads the start values, apply writes the eased value, and FinishTween ends the last pass.
 * Ended records are only marked dead, because callbacks may create or cancel tweens while the
 * table is being walked; Compact erases them once no walk is left.
 */
#include "platform/tween.h"

#include "platform/log.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

namespace eng {

// Maps a time fraction, clamped to 0..1, to an eased fraction. The result may leave 0..1: OutBack
// gives about 1.09 at t = 0.5, so apply must cope with values past the end.
float Evaluate(Ease ease, float t) {
    t = std::clamp(t, 0.f, 1.f);
    constexpr float pi = 3.14159265358979f;
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::InQuad: return t * t;
        case Ease::OutQuad: return t * (2 - t);
        case Ease::InOutQuad: return t < 0.5f ? 2 * t * t : -1 + (4 - 2 * t) * t;
        case Ease::InCubic: return t * t * t;
        case Ease::OutCubic: { float u = t - 1; return u * u * u + 1; }
        case Ease::InOutCubic: return t < 0.5f ? 4 * t * t * t : 1 + 4 * (t - 1) * (t - 1) * (t - 1);
        case Ease::InQuint: return t * t * t * t * t;
        case Ease::OutQuint: { float u = t - 1; return 1 + u * u * u * u * u; }
        case Ease::InOutQuint: {
            if (t < 0.5f) return 16 * t * t * t * t * t;
            float u = t - 1;
            return 1 + 16 * u * u * u * u * u;
        }
        // The ends of the exponential curves are set by hand, since the formula misses them: at t
        // = 0 it would give 2^-10, about 0.001, and the tween would start with a small jump.
        case Ease::InExpo: return t == 0 ? 0 : std::pow(2.f, 10 * (t - 1));
        case Ease::OutExpo: return t == 1 ? 1 : 1 - std::pow(2.f, -10 * t);
        case Ease::InOutExpo:
            if (t == 0 || t == 1) return t;
            return t < 0.5f ? 0.5f * std::pow(2.f, 20 * t - 10) : 1 - 0.5f * std::pow(2.f, -20 * t + 10);
        case Ease::InSine: return 1 - std::cos(t * pi / 2);
        case Ease::OutSine: return std::sin(t * pi / 2);
        case Ease::InOutSine: return -(std::cos(pi * t) - 1) / 2;
        case Ease::OutBack: {
            const float c1 = 1.70158f, c3 = c1 + 1;
            float u = t - 1;
            return 1 + c3 * u * u * u + c1 * u * u;
        }
        case Ease::OutElastic: {
            if (t == 0 || t == 1) return t;
            const float c4 = 2 * pi / 3;
            return std::pow(2.f, -10 * t) * std::sin((t * 10 - 0.75f) * c4) + 1;
        }
        case Ease::OutBounce: {
            // Four parabolas that meet at 1. The first rises from 0 to 1 at t = 1 / 2.75; the
            // others dip to 0.75, 0.9375 and 0.984375 and come back to 1 each time.
            const float n1 = 7.5625f, d1 = 2.75f;
            if (t < 1 / d1) return n1 * t * t;
            if (t < 2 / d1) { t -= 1.5f / d1; return n1 * t * t + 0.75f; }
            if (t < 2.5f / d1) { t -= 2.25f / d1; return n1 * t * t + 0.9375f; }
            t -= 2.625f / d1;
            return n1 * t * t + 0.984375f;
        }
    }
    return t;
}

namespace {

struct TweenRec {
    TweenId id = 0;
    // Tells a tween made without an owner, which runs on regardless, from one whose owner has
    // since been destroyed; the reference is empty in both cases.
    bool hasOwner = false;
    Ref<GameObject> owner;
    // elapsed counts within the current pass only; Step takes a full duration off it at each new
    // pass.
    float duration = 0, delay = 0, elapsed = 0;
    Ease ease = Ease::Linear;
    int passesLeft = 1;  // -1 forever
    TweenLoop loop = TweenLoop::Restart;
    bool forward = true;
    bool begun = false;
    bool dead = false;
    std::function<void(TweenRec&)> begin;          // reads start values from the target
    std::function<void(TweenRec&, float)> apply;   // applies the eased fraction
    std::function<void(float)> onUpdate;
    std::function<void()> onComplete;
    // Start and end values, by kind.
    Vec3 from3, to3;
    float from1 = 0, to1 = 0;
    // Parallel lists: startAlphas[i] belongs to targets[i].
    std::vector<Ref<Component>> targets;
    std::vector<float> startAlphas;
};

// The tweens of one scene, kept by it: clearing the scene ends them all.
struct TweenTable {
    // Held by pointer, so a record stays where it is when a callback adds a tween and the vector
    // grows.
    std::vector<std::unique_ptr<TweenRec>> tweens;
    // How many walks are under way, nested ones included; nothing is erased while it is above 0.
    int walking = 0;
};

TweenTable& Table() { return Scene::Current().Kept<TweenTable>(); }

// Ids stay unique across scenes, so an id kept from a cleared scene never names a tween of the next.
TweenId g_nextId = 1;

// Dead records are not found, so builder calls and cancels on an ended tween do nothing.
TweenRec* FindRec(TweenId id) {
    for (auto& t : Table().tweens)
        if (t->id == id && !t->dead) return t.get();
    return nullptr;
}

// The seed brings the end values in; everything set here overrides it. A negative duration becomes
// 0, which finishes on the first step after the delay.
TweenBuilder Make(GameObject* owner, float duration, std::function<void(TweenRec&)> begin,
                  std::function<void(TweenRec&, float)> apply, TweenRec seed = {}) {
    auto rec = std::make_unique<TweenRec>(std::move(seed));
    rec->id = g_nextId++;
    rec->hasOwner = owner != nullptr;
    rec->owner = Ref<GameObject>(owner);
    rec->duration = std::max(0.f, duration);
    rec->begin = std::move(begin);
    rec->apply = std::move(apply);
    TweenId id = rec->id;
    Table().tweens.push_back(std::move(rec));
    return TweenBuilder(id);
}

bool OwnerGone(const TweenRec& t) { return t.hasOwner && !t.owner; }

// Puts the tween at the end of its current direction, so one finished on a backward ping-pong pass
// rests at its start value. It is marked dead first, so a callback that cancels it or looks up its
// id no longer finds it.
void FinishTween(TweenRec& t) {
    t.dead = true;
    if (t.apply) t.apply(t, Evaluate(t.ease, t.forward ? 1.f : 0.f));
    if (t.onUpdate) t.onUpdate(Evaluate(t.ease, t.forward ? 1.f : 0.f));
    if (t.onComplete) {
        // Moved to a local, so the callback cannot be run a second time from the record.
        auto call = std::move(t.onComplete);
        call();
    }
}

void Step(TweenRec& t, float dt) {
    if (OwnerGone(t)) {
        t.dead = true;
        return;
    }
    if (t.delay > 0) {
        t.delay -= dt;
        if (t.delay > 0) return;
        // What the frame had left after the delay counts towards the tween: with 0.1 s of delay
        // and a 0.25 s step, it starts 0.15 s in.
        dt = -t.delay;
        t.delay = 0;
    }
    if (!t.begun) {
        t.begun = true;
        if (t.begin) t.begin(t);
        // Reading the start values may run code that destroys the owner, so it is checked again
        // before anything is applied.
        if (OwnerGone(t)) {
            t.dead = true;
            return;
        }
    }
    t.elapsed += dt;
    // A long step may cover several passes. With duration 1, three passes and elapsed 2.5, two
    // passes are taken off and the last goes on at 0.5. A duration of 0 finishes at once even when
    // set to loop forever, as this loop would otherwise not end.
    while (t.duration <= 0 || t.elapsed >= t.duration) {
        bool more = t.passesLeft < 0 || t.passesLeft > 1;
        if (!more || t.duration <= 0) {
            FinishTween(t);
            return;
        }
        if (t.passesLeft > 0) --t.passesLeft;
        t.elapsed -= t.duration;
        if (t.loop == TweenLoop::PingPong) t.forward = !t.forward;
    }
    float f = t.elapsed / t.duration;
    // A backward pass feeds the curve reversed time, so it retraces the forward motion exactly.
    float e = Evaluate(t.ease, t.forward ? f : 1 - f);
    if (t.apply) t.apply(t, e);
    if (OwnerGone(t)) {
        t.dead = true;
        return;
    }
    if (t.onUpdate) t.onUpdate(e);
}

// Callers up the stack may hold an index or a reference into the table, so a Cancel inside a
// callback leaves the erasing to the outermost walk.
void Compact() {
    TweenTable& table = Table();
    if (table.walking > 0) return;
    table.tweens.erase(std::remove_if(table.tweens.begin(), table.tweens.end(), [](auto& t) { return t->dead; }), table.tweens.end());
}

template <class Target>
void CollectTargets(TweenRec& t) {
    // Gathers the owner's components that implement Target, with their alpha at this moment. It
    // runs when the tween begins, so components added later are not faded.
    t.targets.clear();
    t.startAlphas.clear();
    GameObject* g = t.owner.get();
    if (!g) return;
    for (auto& c : g->components()) {
        if (c->IsDestroyed()) continue;
        if (auto* target = dynamic_cast<Target*>(c.get())) {
            t.targets.emplace_back(c.get());
            if constexpr (std::is_same_v<Target, ColorTarget>) t.startAlphas.push_back(target->GetColor().a);
            else t.startAlphas.push_back(target->GetGroupAlpha());
        }
    }
}

}  // namespace

TweenBuilder& TweenBuilder::SetDelay(float seconds) {
    if (auto* t = FindRec(id_)) t->delay = std::max(0.f, seconds);
    return *this;
}
TweenBuilder& TweenBuilder::SetEase(Ease ease) {
    if (auto* t = FindRec(id_)) t->ease = ease;
    return *this;
}
TweenBuilder& TweenBuilder::SetLoops(int passes, TweenLoop loop) {
    if (auto* t = FindRec(id_)) {
        // The number is the total of passes, with 0 taken as one; any negative number repeats
        // forever, as Step tests for below 0.
        t->passesLeft = passes == 0 ? 1 : passes;
        t->loop = loop;
    }
    return *this;
}
TweenBuilder& TweenBuilder::OnUpdate(std::function<void(float)> call) {
    if (auto* t = FindRec(id_)) t->onUpdate = std::move(call);
    return *this;
}
TweenBuilder& TweenBuilder::OnComplete(std::function<void()> call) {
    if (auto* t = FindRec(id_)) t->onComplete = std::move(call);
    return *this;
}

namespace Tweens {

// A tween of a plain value: the eased value between from and to goes to apply every step.
template <class T>
TweenBuilder ValueTween(GameObject* owner, T from, T to, float duration, std::function<void(T)> apply) {
    // Both ends are known already, so there is no begin step to read a start value.
    return Make(owner, duration, nullptr, [from, to, apply = std::move(apply)](TweenRec&, float e) {
        if (apply) apply(Lerp(from, to, e));
    });
}

TweenBuilder Value(GameObject* owner, float from, float to, float duration, std::function<void(float)> apply) {
    return ValueTween(owner, from, to, duration, std::move(apply));
}
TweenBuilder Value(GameObject* owner, Vec3 from, Vec3 to, float duration, std::function<void(Vec3)> apply) {
    return ValueTween(owner, from, to, duration, std::move(apply));
}
TweenBuilder Value(GameObject* owner, Color from, Color to, float duration, std::function<void(Color)> apply) {
    return ValueTween(owner, from, to, duration, std::move(apply));
}

// A tween of one transform property of the target, read when it begins and written every step.
template <auto Get, auto Set>
TweenBuilder TransformTween(GameObject* target, Vec3 to, float duration) {
    // Only the end value is known here; the start is read after the delay, so changes made to the
    // target meanwhile are respected. The target must not be null, because begin reads through it.
    TweenRec seed;
    seed.to3 = to;
    return Make(
        target, duration, [](TweenRec& t) { t.from3 = (t.owner.get()->*Get)(); },
        [](TweenRec& t, float e) { if (auto* g = t.owner.get()) (g->*Set)(Lerp(t.from3, t.to3, e)); },
        std::move(seed));
}

TweenBuilder Move(GameObject* target, Vec3 to, float duration) {
    return TransformTween<&GameObject::position, &GameObject::SetPosition>(target, to, duration);
}

TweenBuilder LocalMove(GameObject* target, Vec3 to, float duration) {
    return TransformTween<&GameObject::localPosition, &GameObject::SetLocalPosition>(target, to, duration);
}

TweenBuilder Scale(GameObject* target, Vec3 to, float duration) {
    return TransformTween<&GameObject::localScale, static_cast<void (GameObject::*)(Vec3)>(&GameObject::SetLocalScale)>(
        target, to, duration);
}

// Interpolates the plain number of degrees without looking for the shorter way round: from 350 to
// 10 it turns back through 340 degrees.
TweenBuilder Rotate(GameObject* target, float toDegrees, float duration) {
    TweenRec seed;
    seed.to1 = toDegrees;
    return Make(
        target, duration, [](TweenRec& t) { t.from1 = t.owner->localRotationZ(); },
        [](TweenRec& t, float e) { if (auto* g = t.owner.get()) g->SetLocalRotationZ(Lerp(t.from1, t.to1, e)); },
        std::move(seed));
}

TweenBuilder RotateBy(GameObject* target, float byDegrees, float duration) {
    TweenRec seed;
    seed.to1 = byDegrees;
    return Make(
        target, duration,
        [](TweenRec& t) {
            t.from1 = t.owner->localRotationZ();
            // Turns the relative angle into an absolute one: from 30 by 90 ends at 120. Begin runs
            // once per tween, so repeated passes replay 30 to 120 and do not add up.
            t.to1 += t.from1;
        },
        [](TweenRec& t, float e) { if (auto* g = t.owner.get()) g->SetLocalRotationZ(Lerp(t.from1, t.to1, e)); },
        std::move(seed));
}

TweenBuilder Alpha(GameObject* target, float to, float duration) {
    TweenRec seed;
    seed.to1 = to;
    return Make(
        target, duration, [](TweenRec& t) { CollectTargets<ColorTarget>(t); },
        [](TweenRec& t, float e) {
            // Only the alpha is replaced in the component's present colour, so red, green and blue
            // changed meanwhile are kept. A target that is gone fails the cast and is skipped.
            for (std::size_t i = 0; i < t.targets.size(); ++i)
                if (auto* c = dynamic_cast<ColorTarget*>(t.targets[i].get()))
                    c->SetColor(c->GetColor().WithAlpha(Lerp(t.startAlphas[i], t.to1, e)));
        },
        std::move(seed));
}

TweenBuilder CanvasGroupAlpha(GameObject* target, float to, float duration) {
    TweenRec seed;
    seed.to1 = to;
    return Make(
        target, duration, [](TweenRec& t) { CollectTargets<GroupAlphaTarget>(t); },
        [](TweenRec& t, float e) {
            for (std::size_t i = 0; i < t.targets.size(); ++i)
                if (auto* c = dynamic_cast<GroupAlphaTarget*>(t.targets[i].get()))
                    c->SetGroupAlpha(Lerp(t.startAlphas[i], t.to1, e));
        },
        std::move(seed));
}

// A tween that applies nothing and whose completion is the call. If the owner is destroyed first,
// the call is dropped; cancelling with Finish::Complete makes it at once.
TweenBuilder DelayedCall(GameObject* owner, float seconds, std::function<void()> call) {
    auto b = Make(owner, seconds, nullptr, nullptr);
    b.OnComplete(std::move(call));
    return b;
}

void Cancel(GameObject* target, Finish finish) {
    TweenTable& table = Table();
    if (!target) return;
    ++table.walking;
    // The count is fixed before any callback runs, so tweens that a completion callback starts on
    // the same target survive this cancel.
    std::size_t n = table.tweens.size();
    for (std::size_t i = 0; i < n; ++i) {
        TweenRec& t = *table.tweens[i];
        if (t.dead || !t.hasOwner || t.owner.get() != target) continue;
        if (finish == Finish::Complete) {
            // A tween still in its delay must begin before it is finished: RotateBy, for one, only
            // knows its final angle after begin.
            if (!t.begun) {
                t.begun = true;
                if (t.begin) t.begin(t);
            }
            FinishTween(t);
        }
        t.dead = true;
    }
    --table.walking;
    Compact();
}

void Cancel(TweenId id, Finish finish) {
    TweenTable& table = Table();
    TweenRec* t = FindRec(id);
    if (!t) return;
    ++table.walking;
    // Without Finish::Complete the target stays at the last value applied and no completion
    // callback runs.
    if (finish == Finish::Complete && !OwnerGone(*t)) {
        if (!t->begun) {
            t->begun = true;
            if (t->begin) t->begin(*t);
        }
        FinishTween(*t);
    }
    t->dead = true;
    --table.walking;
    Compact();
}

// Counts tweens still waiting out their delay, and delayed calls owned by the target.
bool IsTweening(const GameObject* target) {
    for (auto& t : Table().tweens)
        if (!t->dead && t->hasOwner && t->owner.get() == target) return true;
    return false;
}

bool IsActive(TweenId id) { return FindRec(id) != nullptr; }

int ActiveCount() {
    TweenTable& table = Table();
    return static_cast<int>(std::count_if(table.tweens.begin(), table.tweens.end(), [](auto& t) { return !t->dead; }));
}

void Advance(float scaledDt) {
    TweenTable& table = Table();
    ++table.walking;
    // Tweens created by callbacks during this walk take their first step in the next Advance. The
    // walk goes by index because such additions may move the vector's storage.
    std::size_t n = table.tweens.size();
    for (std::size_t i = 0; i < n; ++i) {
        TweenRec& t = *table.tweens[i];
        // An earlier callback in the same walk may have cancelled this one.
        if (!t.dead) Step(t, scaledDt);
    }
    --table.walking;
    Compact();
}

}  // namespace Tweens
}  // namespace eng
