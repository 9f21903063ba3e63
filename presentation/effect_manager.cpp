/*
 * Hands out block-destroy effects from a pool, starts their animations and times objects out. A
 * request reuses the first inactive effect or copies the template; it activates the effect but
 * leaves calling Play to the caller. Being inactive is what marks an effect as free, so
 * DestroyByTime with hideObject set can return one to the pool simply by deactivating its object.
 */
#include "presentation/effect_manager.h"

#include "presentation/prefabs_manager.h"
#include "platform/time.h"

void EffectObj::Setup() {
    // Cleared first, so a repeated Setup does not list a component twice.
    particleSystems.clear();
    for (eng::ParticleBurst* burst : gameObject()->GetComponentsInChildren<eng::ParticleBurst>(eng::IncludeInactive::Yes))
        particleSystems.push_back(burst);
    clipAnimators.clear();
    for (eng::ClipAnimator* animator : gameObject()->GetComponentsInChildren<eng::ClipAnimator>(eng::IncludeInactive::Yes))
        clipAnimators.push_back(animator);
}

void EffectObj::Play() {
    for (auto& burst : particleSystems)
        if (burst) burst->Play();
    for (auto& animator : clipAnimators)
        if (animator) animator->PlayDefault();
}

void DestroyByTime::Start() {
    // With hideObject the object must survive for reuse, so FixedUpdate does the timing instead.
    if (!hideObject) eng::Destroy(gameObject(), destroyTime);
}

void DestroyByTime::FixedUpdate() {
    if (!hideObject) return;
    elapsedTime += eng::Time::fixedDeltaTime();
    if (elapsedTime < destroyTime) return;
    gameObject()->SetActive(false);
    // Reset so that the next activation waits the full destroyTime again.
    elapsedTime = 0;
}

EffectObj* EffectManager::RegisterEffectDestroyBlock() {
    for (auto& effect : destroyBlocks) {
        if (effect && !effect->gameObject()->activeInHierarchy()) {
            effect->gameObject()->SetActive(true);
            return effect.get();
        }
    }
    PrefabsManager* prefabs = PrefabsManager::Instance();
    if (!prefabs || !prefabs->effDestroyBlockPrefab) return nullptr;
    eng::GameObject* object = eng::Instantiate(prefabs->effDestroyBlockPrefab.get(), gameObject());
    EffectObj* effect = object->GetComponent<EffectObj>();
    if (!effect) effect = object->AddComponent<EffectObj>();
    effect->Setup();
    object->SetActive(true);
    destroyBlocks.push_back(effect);
    return effect;
}
