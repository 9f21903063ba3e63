#pragma once
// The pool of block-destroy effects, and the timer that returns a pooled object to its pool.
#include "platform/render.h"
#include "platform/scene.h"
#include "core/singleton_component.h"

#include <vector>

// One pooled effect: the particle bursts under its object, and the clip animators (a pop of the cleared
// block) whose default clip plays with them.
class EffectObj : public eng::ComponentOf<EffectObj> {
public:
    std::vector<eng::Ref<eng::ParticleBurst>> particleSystems;
    std::vector<eng::Ref<eng::ClipAnimator>> clipAnimators;

    void Setup();  // collects every particle burst and clip animator under the effect's object
    // Starts every particle burst in order, then the animators' default clips.
    void Play();

    void OnCloned(const eng::CloneMap& map) override {
        map.Remap(particleSystems);
        map.Remap(clipAnimators);
    }
};

// Destroys its object destroyTime seconds after it starts, or, with hideObject, deactivates it
// destroyTime seconds after each activation (pooled objects).
class DestroyByTime : public eng::ComponentOf<DestroyByTime> {
public:
    bool hideObject = false;
    float destroyTime = 3.f;
    float elapsedTime = 0.f;

    void SetTime(float seconds) { destroyTime = seconds; }
    void Start() override;
    void FixedUpdate() override;
};

class EffectManager : public SingletonComponent<EffectManager> {
public:
    std::vector<eng::Ref<EffectObj>> destroyBlocks;

    // An active effect from the pool, grown from PrefabsManager's template when every one is busy; none
    // when there is no template.
    EffectObj* RegisterEffectDestroyBlock();

    void OnCloned(const eng::CloneMap& map) override { map.Remap(destroyBlocks); }
};
