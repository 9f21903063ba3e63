// Keyframe clips played by name, sampled linearly between keys.
#include "platform/log.h"
#include "platform/render.h"
#include "platform/time.h"

#include <algorithm>
#include <cmath>

namespace eng {
namespace {
// Needs at least one key, in time order: Apply turns away empty clips and AddClip sorts. Times
// outside the keys hold the first or last pose.
AnimationKey Sample(const std::vector<AnimationKey>& keys, float t) {
    if (t <= keys.front().time) return keys.front();
    if (t >= keys.back().time) return keys.back();
    // Finds the first key later than t; the returns above guarantee one on each side. With keys at
    // 0, 1 and 3, t = 1.5 blends 1 and 3 with f = 0.25.
    auto next = std::upper_bound(keys.begin(), keys.end(), t, [](float v, const AnimationKey& k) { return v < k.time; });
    const AnimationKey& b = *next;
    const AnimationKey& a = *(next - 1);
    float span = b.time - a.time;
    float f = span > 0 ? (t - a.time) / span : 1.f;
    AnimationKey out;
    out.time = t;
    out.localPosition = Lerp(a.localPosition, b.localPosition, f);
    out.localScale = Lerp(a.localScale, b.localScale, f);
    out.rotationZ = Lerp(a.rotationZ, b.rotationZ, f);
    out.alpha = Lerp(a.alpha, b.alpha, f);
    return out;
}
}  // namespace

void ClipAnimator::AddClip(AnimationClip clip) {
    // Stable, so keys sharing a time keep their given order and can form a jump in a known
    // direction.
    std::stable_sort(clip.keys.begin(), clip.keys.end(),
                     [](const AnimationKey& a, const AnimationKey& b) { return a.time < b.time; });
    std::string name = clip.name;
    clips[name] = std::move(clip);
}

void ClipAnimator::Play(const std::string& name) {
    auto it = clips.find(name);
    if (it == clips.end()) {
        Log::Warning("ClipAnimator: no clip named \"" + name + "\"");
        return;
    }
    current_ = name;
    time_ = 0;
    // Poses the object at once instead of waiting for the next Update.
    Apply(it->second, 0);
}

// The object stays in its last applied pose.
void ClipAnimator::Stop() { current_.clear(); }

void ClipAnimator::OnEnable() {
    if (playOnEnable && !defaultClip.empty()) Play(defaultClip);
}

void ClipAnimator::Update() {
    if (current_.empty()) return;
    // Looked up by name on each update, since the public map may have changed meanwhile.
    auto it = clips.find(current_);
    if (it == clips.end()) {  // removed while playing
        current_.clear();
        return;
    }
    const AnimationClip& clip = it->second;
    time_ += Time::deltaTime();
    if (clip.loop && clip.length > 0) {
        // With length 2, a time of 5 samples at 1.
        Apply(clip, std::fmod(time_, clip.length));
    } else if (time_ >= clip.length) {
        // A frame rarely lands on the end, so the pose at length is applied exactly before playing
        // stops. A looping clip of zero length ends here too.
        Apply(clip, clip.length);
        current_.clear();
    } else {
        Apply(clip, time_);
    }
}

void ClipAnimator::Apply(const AnimationClip& clip, float t) {
    GameObject* g = gameObject();
    if (!g || clip.keys.empty()) return;
    AnimationKey k = Sample(clip.keys, t);
    if (clip.animatePosition) g->SetLocalPosition(k.localPosition);
    if (clip.animateScale) g->SetLocalScale(k.localScale);
    if (clip.animateRotation) g->SetLocalRotationZ(k.rotationZ);
    if (clip.animateAlpha)
        for (ColorTarget* target : g->GetComponents<ColorTarget>()) target->SetColor(target->GetColor().WithAlpha(k.alpha));
}

}  // namespace eng
