/*
 * Plays animation clips and particle bursts on scene objects, steps the fixture by whole frames
 * and compares the resulting scale, alpha and particle data with hand-worked values. The clip
 * tests share one pulse clip, added to an animator and started either by name or by enabling the
 * object. The burst tests follow the particles from launch to expiry and check that they leave the
 * seeded game random sequence alone.
 */
#include "render_fixture.h"

#include "platform/log.h"
#include "platform/random.h"
#include "platform/time.h"

using namespace eng;

namespace {
// Scale runs 1, 2, 1 and alpha 1, 0, 1 at 0, 0.5 and 1 s; the outer two keys rely on the defaults
// of AnimationKey for both.
AnimationClip Pulse(bool loop) {
    AnimationClip clip;
    clip.name = "pulse";
    clip.length = 1.f;
    clip.loop = loop;
    clip.animateAlpha = true;
    AnimationKey big;
    big.time = 0.5f;
    big.localScale = {2, 2, 1};
    big.alpha = 0;
    AnimationKey end;
    end.time = 1.f;
    // Given out of order: the animator sorts them.
    clip.keys = {end, AnimationKey{}, big};
    return clip;
}
}  // namespace

TEST_F(RenderTest, ClipSamplesLinearlyBetweenKeysAndHoldsItsEnd) {
    GameObject* g = CreateObject("block");
    auto* sprite = g->AddComponent<SpriteRenderer>();
    auto* anim = g->AddComponent<ClipAnimator>();
    anim->AddClip(Pulse(false));
    anim->Play("pulse");
    struct Sample {
        int frames;  // frames since the last sample, 1/60 s each
        float scale, alpha;
    };
    // The counts add up: samples fall at 0.25, 0.5, 0.6 and 1 s. At 0.6 s the clip is a fifth of
    // the way back from the middle key, hence scale 1.8 and alpha 0.2.
    const Sample samples[] = {{15, 1.5f, 0.5f}, {15, 2.f, 0.f}, {6, 1.8f, 0.2f}, {24, 1.f, 1.f}};
    for (const Sample& s : samples) {
        Frames(s.frames);
        SCOPED_TRACE(Time::time());
        EXPECT_NEAR(g->localScale().x, s.scale, 1e-3f);
        EXPECT_NEAR(sprite->color.a, s.alpha, 1e-3f);
    }
    Frames(1);
    EXPECT_FALSE(anim->isPlaying());
    g->SetLocalScale(3);
    Frames(5);
    EXPECT_FLOAT_EQ(g->localScale().x, 3);  // a finished clip leaves the object alone
}

TEST_F(RenderTest, LoopedClipWrapsAround) {
    GameObject* g = CreateObject("block");
    auto* anim = g->AddComponent<ClipAnimator>();
    anim->AddClip(Pulse(true));
    anim->Play("pulse");
    // Wrapped by the 1 s length this is 0.25 s, halfway to the middle key.
    Frames(60 + 15);  // 1.25 s
    EXPECT_TRUE(anim->isPlaying());
    EXPECT_NEAR(g->localScale().x, 1.5f, 1e-3f);
}

TEST_F(RenderTest, UnknownClipWarnsAndKeepsWhatPlays) {
    GameObject* g = CreateObject("block");
    auto* anim = g->AddComponent<ClipAnimator>();
    anim->AddClip(Pulse(true));
    anim->Play("pulse");
    LogCapture log;
    anim->Play("wobble");
    EXPECT_TRUE(log.Contains("wobble"));
    EXPECT_EQ(anim->currentClip(), "pulse");
}

TEST_F(RenderTest, PlayOnEnableStartsTheDefaultClipEachTime) {
    GameObject* g = CreateObject("block");
    // Inactive during setup, so the clip and both settings are in place when activation starts it.
    g->SetActive(false);
    auto* anim = g->AddComponent<ClipAnimator>();
    anim->AddClip(Pulse(false));
    anim->defaultClip = "pulse";
    anim->playOnEnable = true;
    g->SetActive(true);
    Frames(15);
    EXPECT_NEAR(g->localScale().x, 1.5f, 1e-3f);
    g->SetActive(false);
    g->SetActive(true);
    // No frame runs between the two activations, so the restart itself must put the first key on
    // the object.
    EXPECT_NEAR(g->localScale().x, 1.f, 1e-3f);
    EXPECT_TRUE(anim->isPlaying());
}

TEST_F(RenderTest, ParticleBurstFliesFallsAndEnds) {
    GameObject* g = CreateObject("effect");
    g->SetPosition({3, 4, 0});
    auto* burst = g->AddComponent<ParticleBurst>();
    burst->count = 24;
    burst->speedMin = burst->speedMax = 2;
    burst->Play();
    ASSERT_EQ(burst->particles().size(), 24u);
    for (const auto& p : burst->particles()) {
        ExpectNear(p.pos, {3, 4});
        EXPECT_NEAR(p.vel.Length(), 2, 1e-3f);
        EXPECT_LE(p.life, burst->lifetime);
    }
    // Both means divide by the full 24, so they compare only while no particle has expired; six
    // frames are 0.1 s of gravity.
    float meanVy = 0;
    for (const auto& p : burst->particles()) meanVy += p.vel.y / 24;
    Frames(6);
    float laterVy = 0;
    for (const auto& p : burst->particles()) laterVy += p.vel.y / 24;
    EXPECT_NEAR(laterVy - meanVy, burst->gravity * 0.1f, 1e-3f);
    Frames(static_cast<int>(burst->lifetime * 60));
    EXPECT_FALSE(burst->isPlaying());
    EXPECT_TRUE(burst->particles().empty());
}

TEST_F(RenderTest, ParticleBurstLeavesTheGameRandomDrawsAlone) {
    GameObject* g = CreateObject("effect");
    auto* burst = g->AddComponent<ParticleBurst>();
    Random::Seed(77);
    int without = Random::Range(0, 1000000);
    Random::Seed(77);
    burst->Play();
    Frames(3);
    EXPECT_EQ(Random::Range(0, 1000000), without);
    // Two plays in a row scatter differently.
    std::vector<Vec2> first;
    for (const auto& p : burst->particles()) first.push_back(p.vel);
    burst->Play();
    EXPECT_NE(burst->particles().front().vel, first.front());
}
