/*
 * Plays UIAnimation components on a 100 x 100 panel and reads the animated property back. The
 * tests get a component from a factory call, or add one and fill in its fields, then call Play and
 * run frames of chosen lengths, so expected values follow from elapsed time over duration. Several
 * also depend on the order inside a frame: updates move the value, delayed starts come after them,
 * and destroyed components leave at the end.
 */
#include "../ui/ui_fixture.h"

#include "ui/ui_animation.h"

using namespace eng;

namespace {

class UIAnimationTest : public UiTest {
protected:
    void SetUp() override {
        // Must come first: it creates the canvas that the panel is parented to.
        UiTest::SetUp();
        rt = Element("Panel", canvas->gameObject(), {0, 0}, {100, 100});
    }
    // One frame of the given length, unlike the fixture's fixed step, so a test can land exactly
    // on half a duration.
    void Step(float seconds) { RunFrame(seconds); }
    RectTransform* rt = nullptr;
};

TEST_F(UIAnimationTest, StylesEaseTheValue) {
    struct Case {
        UIAnimation::Style style;
        std::function<float(float)> curve;
        float atHalf;
    };
    // The eased values at half time are cubic: 0.5 cubed is 0.125, so EaseIn gives 12.5 of 100 and
    // EaseOut the mirrored 87.5.
    const Case cases[] = {
        {UIAnimation::Style::Linear, nullptr, 50},
        {UIAnimation::Style::EaseIn, nullptr, 12.5f},
        {UIAnimation::Style::EaseOut, nullptr, 87.5f},
        // A custom curve may overshoot, and the value follows it.
        {UIAnimation::Style::Custom, [](float t) { return 3 * t; }, 150},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.style));
        UIAnimation* a = UIAnimation::PositionX(rt, 0, 100, 1.f);
        a->style = c.style;
        a->animationCurve = c.curve;
        a->Play();
        // Two quarter-second frames instead of one half-second frame also show that elapsed time
        // adds up across frames.
        Step(0.25f);
        Step(0.25f);
        EXPECT_NEAR(rt->anchoredPosition().x, c.atHalf, 1e-3f);
        EXPECT_EQ(rt->anchoredPosition().y, 0);  // the other axis is kept
        // Taken while the component is alive: it reads as empty after the removal, when the raw
        // pointer can no longer be used.
        Ref<UIAnimation> handle(a);
        Step(0.5f);
        // At full time the custom curve returns 3, so the value ends at 300 and is not forced to
        // the target of 100.
        EXPECT_NEAR(rt->anchoredPosition().x, c.style == UIAnimation::Style::Custom ? 300 : 100, 1e-3f);
        // The finished component removed itself at the end of that frame.
        EXPECT_FALSE(handle);
        EXPECT_EQ(rt->gameObject()->GetComponent<UIAnimation>(), nullptr);
    }
}

TEST_F(UIAnimationTest, EveryTypeWritesItsProperty) {
    auto* image = rt->gameObject()->AddComponent<UIImage>();
    // Fixes the start of the two scale animations below, and the z scale that must stay at 1.
    rt->gameObject()->SetLocalScale({1, 1, 1});
    UIAnimation::PositionY(rt, 10, 20, 1)->Play();
    // Without a start value the animation begins at the current one: ScaleX goes from 1 to 2 and
    // reads 1.5 at half time, Width from 100 to 300 and reads 200.
    UIAnimation::ScaleX(rt, 2, 1)->Play();
    UIAnimation::ScaleY(rt, 0.5f, 1)->Play();
    UIAnimation::RotationZ(rt, 90, 1)->Play();
    UIAnimation::Width(rt, 300, 1)->Play();
    UIAnimation::Height(rt, 0, 1)->Play();
    UIAnimation::Color(image, Color(1, 0, 0, 1), Color(0, 0, 1, 0), 1)->Play();
    Step(0.5f);
    EXPECT_NEAR(rt->anchoredPosition().y, 15, 1e-3f);
    EXPECT_NEAR(rt->gameObject()->localScale().x, 1.5f, 1e-3f);
    EXPECT_NEAR(rt->gameObject()->localScale().y, 0.75f, 1e-3f);
    EXPECT_NEAR(rt->gameObject()->localScale().z, 1.f, 1e-3f);
    EXPECT_NEAR(rt->gameObject()->localRotationZ(), 45, 1e-3f);
    EXPECT_NEAR(rt->sizeDelta.x, 200, 1e-3f);
    EXPECT_NEAR(rt->sizeDelta.y, 50, 1e-3f);
    EXPECT_EQ(image->color, Color(0.5f, 0, 0.5f, 0.5f));
}

TEST_F(UIAnimationTest, ColoursStayInRangeWhenTheCurveOvershoots) {
    auto* image = rt->gameObject()->AddComponent<UIImage>();
    UIAnimation* a = UIAnimation::Color(image, Color(0, 0, 0, 1), Color(1, 1, 1, 1), 1);
    a->style = UIAnimation::Style::Custom;
    a->animationCurve = [](float t) { return t * 2; };
    a->Play();
    // The curve gives 1.5 here, which would push red, green and blue to 1.5; they are held at 1,
    // so the result is plain white.
    Step(0.75f);
    EXPECT_EQ(image->color, Color::White());
}

TEST_F(UIAnimationTest, ReverseLoopsBackAndForthWithoutEndCalls) {
    auto* a = rt->gameObject()->AddComponent<UIAnimation>();
    a->type = UIAnimation::Type::Alpha;
    a->fromValue = 0;
    a->toValue = 1;
    a->duration = 1;
    a->loopType = UIAnimation::LoopType::Reverse;
    int finished = 0;
    a->OnAnimationFinished = [&finished](GameObject*) { ++finished; };
    a->Play();
    // The panel had no group before; Play added this one, because an alpha animation needs a group
    // to write to.
    auto* group = rt->gameObject()->GetComponent<CanvasGroup>();
    ASSERT_NE(group, nullptr);
    // Each leg lasts the full second, so half-second steps climb through 0.5 to 1, fall through
    // 0.5 to 0, then climb again.
    const float expected[] = {0.5f, 1, 0.5f, 0, 0.5f, 1};
    for (float e : expected) {
        Step(0.5f);
        EXPECT_NEAR(group->alpha, e, 1e-4f);
        EXPECT_TRUE(a->IsPlaying());
    }
    EXPECT_EQ(finished, 0);
}

TEST_F(UIAnimationTest, AnAddedCanvasGroupPassesThePointerAndLeavesWithTheAnimation) {
    GameObject* g = rt->gameObject();
    UIAnimation* a = UIAnimation::Alpha(g, 1, 0, 0.5f);
    GameObject* finishedWith = nullptr;
    bool markedDestroyed = false;
    a->OnAnimationFinished = [&, a](GameObject* o) {
        finishedWith = o;
        markedDestroyed = a->isDestroyed;
    };
    a->Play();
    auto* group = g->GetComponent<CanvasGroup>();
    ASSERT_NE(group, nullptr);
    EXPECT_FALSE(group->blocksRaycasts);
    EXPECT_TRUE(a->canvasGroupAdded);
    Step(0.25f);
    EXPECT_NEAR(group->alpha, 0.5f, 1e-4f);
    Step(0.25f);
    EXPECT_EQ(finishedWith, g);
    EXPECT_TRUE(markedDestroyed);
    EXPECT_EQ(g->GetComponent<CanvasGroup>(), nullptr);
    EXPECT_EQ(g->GetComponent<UIAnimation>(), nullptr);

    // A group the element had already stays.
    auto* own = g->AddComponent<CanvasGroup>();
    // Only the target and the duration are passed: the fade runs from the group's current alpha to
    // 0.2 in 0.1 s. The 0.2 s frame outlasts it, yet the value stops at 0.2.
    UIAnimation::Alpha(g, 0.2f, 0.1f)->Play();
    Step(0.2f);
    // A zero-length frame advances no animation but gives deferred removal another pass before the
    // checks.
    Step(0);
    EXPECT_EQ(g->GetComponent<CanvasGroup>(), own);
    EXPECT_NEAR(own->alpha, 0.2f, 1e-4f);
    EXPECT_TRUE(own->blocksRaycasts);
}

TEST_F(UIAnimationTest, ASecondFactoryCallRetargetsTheRunningComponent) {
    GameObject* g = rt->gameObject();
    UIAnimation* first = UIAnimation::Alpha(g, 1, 0, 1);
    first->style = UIAnimation::Style::EaseIn;
    first->Play();
    // The factory finds the alpha component already on the object and gives it new ends and a new
    // duration, so two fades do not fight over one alpha.
    UIAnimation* second = UIAnimation::Alpha(g, 0.5f, 1, 2);
    second->Play();
    EXPECT_EQ(first, second);
    EXPECT_EQ(g->GetComponents<UIAnimation>().size(), 1u);
    EXPECT_EQ(second->style, UIAnimation::Style::EaseIn);  // what the factory does not set stays
    Step(1);
    // From 0.5 to 1 over 2 s, eased in: 0.5 + 0.5 * 0.125.
    EXPECT_NEAR(g->GetComponent<CanvasGroup>()->alpha, 0.5625f, 1e-4f);

    // Another property gets its own component.
    UIAnimation::PositionX(rt, 10, 1);
    // Counted without a Play: the factory call itself adds the component.
    EXPECT_EQ(g->GetComponents<UIAnimation>().size(), 2u);
}

TEST_F(UIAnimationTest, AFinishedComponentIsNeverReused) {
    GameObject* g = rt->gameObject();
    UIAnimation* first = UIAnimation::PositionX(rt, 0, 10, 0.1f);
    UIAnimation* next = nullptr;
    // Chained from the end callback, in the frame the first one removes itself.
    first->OnAnimationFinished = [&](GameObject*) {
        // The first component is still on the object but about to be removed. Reusing it would
        // lose the new animation along with it, so the factory has to add another.
        next = UIAnimation::PositionX(rt, 10, 20, 0.1f);
        next->Play();
    };
    first->Play();
    Step(0.1f);
    ASSERT_NE(next, nullptr);
    EXPECT_NE(next, first);
    Step(0.1f);
    EXPECT_NEAR(rt->anchoredPosition().x, 20, 1e-4f);
    Step(0);
    EXPECT_EQ(g->GetComponent<UIAnimation>(), nullptr);
}

TEST_F(UIAnimationTest, DelaysFirstFrameAndZeroDuration) {
    UIAnimation* a = UIAnimation::PositionX(rt, 40, 80, 1);
    a->startDelay = 0.5f;
    a->startOnFirstFrame = true;
    a->Play();
    EXPECT_NEAR(rt->anchoredPosition().x, 40, 1e-4f);  // applied at once
    EXPECT_FALSE(a->IsPlaying());
    Step(0.25f);
    EXPECT_NEAR(rt->anchoredPosition().x, 40, 1e-4f);
    Step(0.3f);  // the delay ends in this frame's routines, after the updates
    EXPECT_TRUE(a->IsPlaying());
    Step(0.5f);
    // The delay ran out after 0.55 s of frames, but the extra 0.05 s is not credited: progress is
    // exactly 0.5, so x is 40 + 0.5 * 40 = 60.
    EXPECT_NEAR(rt->anchoredPosition().x, 60, 1e-4f);
    a->Stop();
    Step(0.5f);
    EXPECT_NEAR(rt->anchoredPosition().x, 60, 1e-4f);  // stopped where it was

    // With no duration, the first frame must write the end value whatever that frame's length.
    UIAnimation* instant = UIAnimation::Width(rt, 0, 250, 0);
    instant->Play();
    Step(1.f / 60);
    EXPECT_NEAR(rt->sizeDelta.x, 250, 1e-4f);
}

TEST_F(UIAnimationTest, APendingDelayedStartIsDroppedByStop) {
    UIAnimation* a = UIAnimation::PositionX(rt, 0, 80, 1);
    a->startDelay = 0.2f;
    a->Play();
    a->Stop();
    // The first step outlasts the 0.2 s delay, and the second would carry x to 40 if the start
    // were still pending.
    Step(0.5f);
    Step(0.5f);
    EXPECT_FALSE(a->IsPlaying());
    EXPECT_EQ(rt->anchoredPosition().x, 0);
}

TEST_F(UIAnimationTest, MissingTargetsAreReportedAndNothingPlays) {
    LogCapture log;
    // Has neither a RectTransform nor a Graphic, so each type below lacks its target.
    GameObject* bare = CreateObject("Bare", canvas->gameObject());
    struct Case {
        UIAnimation::Type type;
        const char* line;
    };
    const Case cases[] = {
        {UIAnimation::Type::PositionX, "[UIAnimation] Cannot play PositionX animation on GameObject Bare: There is no RectTransform component."},
        {UIAnimation::Type::Height, "[UIAnimation] Cannot play Height animation on GameObject Bare: There is no RectTransform component."},
        {UIAnimation::Type::Color, "[UIAnimation] Cannot play Color animation on GameObject Bare: There is no Graphic component."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        UIAnimation* a = UIAnimation::GetUIAnimation(bare, c.type);
        a->duration = 1;
        a->Play();
        EXPECT_FALSE(a->IsPlaying());
        EXPECT_EQ(log.Count(c.line), 1);
    }
    // A group that goes away mid-fade is reported each frame it is missed.
    UIAnimation* fade = UIAnimation::Alpha(rt->gameObject(), 0, 1);
    fade->Play();
    // Destruction is deferred: the first step still finds the group and only the second logs its
    // absence, hence a count of 1 after two frames.
    Scene::Current().Destroy(rt->gameObject()->GetComponent<CanvasGroup>());
    Step(0.1f);  // destroyed at the end of this frame
    Step(0.1f);
    EXPECT_EQ(log.Count("Canvas Group Null: Panel"), 1);
    // A null target yields null instead of a component, so a caller that may lack one has to check
    // before using the result.
    EXPECT_EQ(UIAnimation::PositionX(nullptr, 1, 1), nullptr);
}

TEST_F(UIAnimationTest, PlaysOnStartWhenAsked) {
    auto* a = rt->gameObject()->AddComponent<UIAnimation>();
    a->type = UIAnimation::Type::ScaleX;
    a->fromValue = 0;
    a->toValue = 2;
    a->duration = 1;
    // Replaces the Play call, and has to be set before the component's first frame, where it
    // starts.
    a->playOnStart = true;
    Step(0.5f);  // starts, then the same frame's update advances it
    EXPECT_NEAR(rt->gameObject()->localScale().x, 1, 1e-4f);
}

}  // namespace
