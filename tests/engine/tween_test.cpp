/*
 * Checks the tween system from two sides: the easing curves as plain functions of t, and whole
 * tweens run on scene objects frame by frame. A tween test starts a tween through Tweens, advances
 * time with Frames or Seconds, then reads the object's position or colour and the flags its
 * callbacks set. Several callbacks capture test locals by reference, so those tweens must have
 * ended before the test returns.
 */
#include "engine_fixture.h"

#include "platform/tween.h"

#include <cmath>

using namespace eng;

namespace {

using TweenTest = EngineTest;

TEST(EaseTest, EveryCurveStartsAtZeroAndEndsAtOne) {
    const Ease all[] = {Ease::Linear,  Ease::InQuad,    Ease::OutQuad,   Ease::InOutQuad, Ease::InCubic,
                        Ease::OutCubic, Ease::InOutCubic, Ease::InQuint,  Ease::OutQuint,  Ease::InOutQuint,
                        Ease::InExpo,  Ease::OutExpo,   Ease::InOutExpo, Ease::InSine,    Ease::OutSine,
                        Ease::InOutSine, Ease::OutBack, Ease::OutElastic, Ease::OutBounce};
    for (Ease e : all) {
        SCOPED_TRACE(static_cast<int>(e));
        EXPECT_NEAR(Evaluate(e, 0), 0, 1e-3);
        EXPECT_NEAR(Evaluate(e, 1), 1, 1e-3);
        EXPECT_NEAR(Evaluate(e, 2), 1, 1e-3) << "t is clamped";
    }
}

TEST(EaseTest, MidpointsOfTheCurvesTheGameUses) {
    struct Case { Ease e; float t, expected; };
    // Worked by hand: InQuint gives 0.5^5 = 0.03125 and OutQuad 1 - 0.5^2 = 0.75. InOutQuad is
    // checked in both halves, 2 * 0.25^2 = 0.125 and its mirror 1 - 0.125 = 0.875.
    const Case cases[] = {
        {Ease::InQuint, 0.5f, 0.03125f},
        {Ease::OutQuad, 0.5f, 0.75f},
        {Ease::OutExpo, 0.5f, 1 - std::pow(2.f, -5.f)},
        {Ease::InOutQuad, 0.25f, 0.125f},
        {Ease::InOutQuad, 0.75f, 0.875f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.e));
        EXPECT_NEAR(Evaluate(c.e, c.t), c.expected, 1e-5);
    }
}

TEST_F(TweenTest, MoveReadsItsStartAfterTheDelayAndCallsBack) {
    GameObject* g = CreateObject("g");
    bool done = false;
    float lastEased = -1;
    Tweens::LocalMove(g, {2, 0, 0}, 0.5f).SetDelay(0.25f).OnUpdate([&](float e) { lastEased = e; }).OnComplete([&] { done = true; });
    Frames(3);
    g->SetLocalPosition({1, 0, 0});  // moved during the delay: the tween starts from here
    // Delay and move end together at 0.75 s. This stop lies inside the move, and the 0.3 s after
    // it pass the end.
    Seconds(0.5f);
    EXPECT_GT(g->localPosition().x, 1.f);
    EXPECT_LT(g->localPosition().x, 2.f);
    EXPECT_FALSE(done);
    Seconds(0.3f);
    EXPECT_FLOAT_EQ(g->localPosition().x, 2.f);
    EXPECT_TRUE(done);
    EXPECT_FLOAT_EQ(lastEased, 1.f);
    EXPECT_FALSE(Tweens::IsTweening(g));
}

TEST_F(TweenTest, PingPongLoopsComeBackAndRestartLoopsJump) {
    GameObject* a = CreateObject("a");
    GameObject* b = CreateObject("b");
    Tweens::Value(a, 0.f, 1.f, 0.5f, [&](float v) { a->SetLocalPosition({v, 0, 0}); }).SetLoops(2, TweenLoop::PingPong);
    Tweens::Value(b, 0.f, 1.f, 0.5f, [&](float v) { b->SetLocalPosition({v, 0, 0}); }).SetLoops(2, TweenLoop::Restart);
    // Halfway through the second loop both tweens stand at 0.5, one going down and the other up,
    // so only the end value tells the loop types apart.
    Seconds(0.75f);
    EXPECT_NEAR(a->localPosition().x, 0.5f, 0.05f);
    EXPECT_NEAR(b->localPosition().x, 0.5f, 0.05f);
    Seconds(0.3f);
    EXPECT_FLOAT_EQ(a->localPosition().x, 0.f) << "a ping-pong ends where it began";
    EXPECT_FLOAT_EQ(b->localPosition().x, 1.f);
}

TEST_F(TweenTest, ATweenWhoseTargetIsDestroyedEndsSilently) {
    GameObject* parent = CreateObject("parent");
    GameObject* g = CreateObject("g", parent);
    bool completed = false;
    int updates = 0;
    Tweens::Scale(g, {3, 3, 3}, 0.5f).OnUpdate([&](float) { ++updates; }).OnComplete([&] { completed = true; });
    Frames(2);
    // Taken before the target goes, so one late update would make the counts differ.
    int seen = updates;
    DestroyImmediate(parent);  // the tween's own target goes with its parent
    Seconds(1);
    EXPECT_FALSE(completed);
    EXPECT_EQ(updates, seen);
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST_F(TweenTest, CancelByTargetSkipsOrCompletes) {
    GameObject* a = CreateObject("a");
    GameObject* b = CreateObject("b");
    bool aDone = false, bDone = false;
    Tweens::LocalMove(a, {5, 0, 0}, 1.f).OnComplete([&] { aDone = true; });
    Tweens::LocalMove(b, {5, 0, 0}, 1.f).OnComplete([&] { bDone = true; });
    Frames(6);
    Tweens::Cancel(a);
    // Complete puts b at its end and runs its callback within the call; no frame passes before the
    // checks.
    Tweens::Cancel(b, Tweens::Finish::Complete);
    EXPECT_FALSE(aDone);
    EXPECT_TRUE(bDone);
    EXPECT_LT(a->localPosition().x, 1.f);
    EXPECT_FLOAT_EQ(b->localPosition().x, 5.f);
    // Long enough for a's move to have finished, had Cancel left it running.
    Seconds(1);
    EXPECT_LT(a->localPosition().x, 1.f);
}

// A colour target without any drawing, to show alpha tweens reach every ColorTarget on the object.
class Tint : public ComponentOf<Tint>, public ColorTarget {
public:
    Color c{1, 0, 0, 1};
    Color GetColor() const override { return c; }
    void SetColor(Color v) override { c = v; }
};

TEST_F(TweenTest, AlphaTweenFadesEveryColourOfTheObject) {
    GameObject* g = CreateObject("g");
    auto* t1 = g->AddComponent<Tint>();
    auto* t2 = g->AddComponent<Tint>();
    // The two components start from different alphas, so each has to fade from its own value.
    t2->c.a = 0.5f;
    Tweens::Alpha(g, 0.f, 0.2f);
    Seconds(0.3f);
    EXPECT_FLOAT_EQ(t1->c.a, 0.f);
    EXPECT_FLOAT_EQ(t2->c.a, 0.f);
    EXPECT_FLOAT_EQ(t1->c.r, 1.f) << "only alpha changes";
}

TEST_F(TweenTest, ACompletionCallbackMayStartTheNextTween) {
    GameObject* g = CreateObject("g");
    // The second tween is added to the same object while the first is finishing. Both take 0.2 s
    // together, well inside the 0.4 s run.
    Tweens::LocalMove(g, {1, 0, 0}, 0.1f).OnComplete([g] { Tweens::LocalMove(g, {1, 1, 0}, 0.1f); });
    Seconds(0.4f);
    EXPECT_FLOAT_EQ(g->localPosition().y, 1.f);
}

}  // namespace
