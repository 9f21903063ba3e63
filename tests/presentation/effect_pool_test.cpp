/*
 * Covers the pool of block-destroy effects and the timer that frees its members.
 * RegisterEffectDestroyBlock hands out a hidden effect if there is one and otherwise copies the
 * template; nothing gives an effect back, its DestroyByTime hides it when its time is up and that
 * alone makes it free. The pool tests use a small hand-made template first and the game's own
 * effect last. The closing tests run DestroyByTime by itself, once destroying and once hiding its
 * object.
 */
#include "presentation_fixture.h"

#include "platform/render.h"
#include "platform/time.h"
#include "presentation/effect_manager.h"
#include "presentation/prefabs_manager.h"
#include "scene/presentation_content.h"

#include <set>
#include <vector>

namespace {

class EffectPoolTest : public PresentationTest {
protected:
    // The template is not made here, so that one test can run without any.
    void SetUp() override {
        PresentationTest::SetUp();
        prefabs = eng::CreateObject("PrefabsManager", root)->AddComponent<PrefabsManager>();
        effects = eng::CreateObject("EffectManager", root)->AddComponent<EffectManager>();
    }

    // A template like the game's: two bursts on children, hidden 0.5 s after each activation.
    void MakeTemplate() {
        eng::GameObject* templ = eng::CreateObject("Effect", prefabs->gameObject());
        // The template stays hidden and serves only to be copied; the copies are expected to come
        // out active.
        templ->SetActive(false);
        // A scale other than 1 makes a copy that loses its template's scale show up.
        templ->SetLocalScale(0.5f);
        templ->AddComponent<EffectObj>();
        auto* hide = templ->AddComponent<DestroyByTime>();
        hide->hideObject = true;
        hide->destroyTime = kLife;
        for (const char* name : {"Shards", "Sparkles"}) {
            auto* burst = eng::CreateObject(name, templ)->AddComponent<eng::ParticleBurst>();
            // Shorter than kLife, so the bursts are over before the effect hides.
            burst->lifetime = 0.3f;
        }
        prefabs->effDestroyBlockPrefab = templ;
    }
    // No frame runs between the calls, so an effect handed out by one is still active at the next
    // and cannot be handed out twice.
    std::vector<EffectObj*> Register(int n) {
        std::vector<EffectObj*> out;
        for (int i = 0; i < n; ++i) out.push_back(effects->RegisterEffectDestroyBlock());
        return out;
    }

    static constexpr float kLife = 0.5f;
    PrefabsManager* prefabs = nullptr;
    EffectManager* effects = nullptr;
};

TEST_F(EffectPoolTest, AClearingGrowsThePoolAndTheNextReusesWhatHasHiddenItself) {
    MakeTemplate();
    Frame();
    // Two full lines of a 10x10 board crossing: 19 cells, one effect each.
    std::vector<EffectObj*> first = Register(19);
    ASSERT_EQ(effects->destroyBlocks.size(), 19u);
    // A set drops repeats, so 19 entries mean that no effect was given out twice.
    std::set<EffectObj*> distinct(first.begin(), first.end());
    EXPECT_EQ(distinct.size(), 19u);
    for (EffectObj* effect : first) {
        ASSERT_NE(effect, nullptr);
        EXPECT_TRUE(effect->gameObject()->activeInHierarchy());
        EXPECT_EQ(effect->gameObject()->parent(), effects->gameObject());
        EXPECT_FLOAT_EQ(effect->gameObject()->localScale().x, 0.5f);  // as in the template
        EXPECT_EQ(effect->particleSystems.size(), 2u);
    }

    // While they still show, another clearing needs effects of its own.
    Seconds(kLife / 2);
    // Only 0.25 s of the 0.5 s have passed, so all 19 are still showing and the pool has to grow
    // to 20.
    EffectObj* extra = effects->RegisterEffectDestroyBlock();
    EXPECT_EQ(distinct.count(extra), 0u);
    EXPECT_EQ(effects->destroyBlocks.size(), 20u);

    // Once they have hidden themselves they are taken again, in pool order, and the pool stays as it is.
    Seconds(kLife + 0.05f);
    for (EffectObj* effect : first) EXPECT_FALSE(effect->gameObject()->activeSelf());
    // By now the first 19 have had 0.8 s and the extra one 0.55 s, both past 0.5 s, so all 20 are
    // free and no new copy is needed.
    std::vector<EffectObj*> second = Register(20);
    EXPECT_EQ(effects->destroyBlocks.size(), 20u);
    for (std::size_t i = 0; i < second.size(); ++i) EXPECT_EQ(second[i], effects->destroyBlocks[i].get());
}

TEST_F(EffectPoolTest, PlayStartsEveryBurstWhereTheEffectWasPut) {
    MakeTemplate();
    Frame();
    EffectObj* effect = effects->RegisterEffectDestroyBlock();
    // The effect is moved between registering and playing, the order a caller has to keep for the
    // particles to start at the right place.
    effect->gameObject()->SetPosition({2, -3, 0});
    effect->Play();
    for (auto& burst : effect->particleSystems) {
        ASSERT_TRUE(burst);
        EXPECT_TRUE(burst->isPlaying());
        // No frame has run since Play, so the first particle is still exactly where it was
        // emitted.
        EXPECT_NEAR(burst->particles().front().pos.x, 2.f, 1e-4f);
        EXPECT_NEAR(burst->particles().front().pos.y, -3.f, 1e-4f);
    }
}

TEST_F(EffectPoolTest, WithoutATemplateThereIsNoEffect) {
    Frame();
    EXPECT_EQ(effects->RegisterEffectDestroyBlock(), nullptr);
    // A failed request must not leave an empty entry in the pool.
    EXPECT_TRUE(effects->destroyBlocks.empty());
}

TEST_F(EffectPoolTest, TheGamesEffectHidesOnlyAfterItsParticlesAndPopHaveEnded) {
    BuildEffectContent(prefabs->gameObject());
    ASSERT_TRUE(prefabs->effDestroyBlockPrefab);
    Frame();
    EffectObj* effect = effects->RegisterEffectDestroyBlock();
    ASSERT_NE(effect, nullptr);
    ASSERT_FALSE(effect->particleSystems.empty());
    ASSERT_FALSE(effect->clipAnimators.empty());
    effect->Play();
    // Each frame until it hides: something of it is still moving, or it has hidden.
    bool allEnded = false;
    // The limit of 240 frames, 4 s, turns an effect that never hides into a failure instead of an
    // endless loop.
    for (int frame = 0; frame < 240 && effect->gameObject()->activeSelf(); ++frame) {
        // Worked out before each frame, so after the loop it holds the state just before the frame
        // that hid the effect. If anything was still playing then, it is false.
        allEnded = true;
        for (auto& burst : effect->particleSystems) allEnded &= !burst->isPlaying();
        for (auto& pop : effect->clipAnimators) allEnded &= !pop->isPlaying();
        Frame();
    }
    EXPECT_FALSE(effect->gameObject()->activeSelf());
    EXPECT_TRUE(allEnded) << "the effect hid while it was still showing";
    // Reused, it plays again from the start.
    EffectObj* again = effects->RegisterEffectDestroyBlock();
    // The pool holds a single effect, now hidden, so the same one has to come back.
    EXPECT_EQ(again, effect);
    again->Play();
    for (auto& pop : again->clipAnimators) EXPECT_TRUE(pop->isPlaying());
}

class DestroyByTimeTest : public PresentationTest {};

TEST_F(DestroyByTimeTest, WithoutHideTheObjectIsDestroyedAfterItsTime) {
    eng::GameObject* object = eng::CreateObject("Floating", root);
    object->AddComponent<DestroyByTime>()->SetTime(0.5f);
    // The handle goes empty when the object is destroyed, which a plain pointer could not tell.
    eng::Ref<eng::GameObject> handle(object);
    // 27 frames stay short of the 0.5 s; the 6 below bring it to 0.55 s.
    Seconds(0.45f);
    EXPECT_TRUE(handle);
    Seconds(0.1f);
    EXPECT_FALSE(handle);
}

TEST_F(DestroyByTimeTest, WithHideTheObjectHidesAfterEachActivation) {
    eng::GameObject* object = eng::CreateObject("Pooled", root);
    auto* hide = object->AddComponent<DestroyByTime>();
    hide->hideObject = true;
    hide->destroyTime = 0.5f;
    // The second round shows that the timer starts from zero again. The 1 s spent hidden between
    // rounds is longer than the whole 0.5 s, so if it counted, the object would hide too early.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        object->SetActive(true);
        Seconds(0.45f);
        EXPECT_TRUE(object->activeSelf());
        Seconds(0.1f);
        EXPECT_FALSE(object->activeSelf());
        EXPECT_FLOAT_EQ(hide->elapsedTime, 0.f);
        // Time spent hidden does not count towards the next showing.
        Seconds(1.f);
    }
    EXPECT_FALSE(object->IsDestroyed());
}

}  // namespace
