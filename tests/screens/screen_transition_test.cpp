// Screen transitions: fades and swipes in both directions end in the right state, plain switches happen at
// once, immediate changes with animations on, and a change that comes while another one still runs.
#include "tests/screens/screens_fixture.h"

namespace {
using Type = Screen::TransitionInfo::Type;
constexpr float kDuration = 0.3f;
constexpr float kWidth = 1080;  // the canvas, and so every full-screen screen

class ScreenTransitionTest : public ScreensTest {
protected:
    // Two screens with the same animation both ways.
    void Build(Type type) {
        a = MakeScreen("a");
        b = MakeScreen("b");
        for (Screen* s : {a, b}) {
            Animate(s->showTransition, type, kDuration);
            Animate(s->hideTransition, type, kDuration);
        }
        manager = MakeScreenManager("a", {a, b});
    }
    static float X(Screen* s) { return s->RectT()->anchoredPosition().x; }
    Screen *a = nullptr, *b = nullptr;
    ScreenManager* manager = nullptr;
};

TEST_F(ScreenTransitionTest, FadeRunsBothScreensAcrossAndEndsWithOnlyTheNewOneVisible) {
    Build(Type::Fade);
    manager->Show("b");
    // The incoming screen starts transparent but already takes the pointer; the outgoing one is opaque.
    EXPECT_EQ(Alpha(b), 0.f);
    EXPECT_TRUE(b->CG()->interactable);
    EXPECT_EQ(Alpha(a), 1.f);
    Seconds(kDuration / 2);
    EXPECT_GT(Alpha(b), 0.2f);
    EXPECT_LT(Alpha(b), 0.8f);
    EXPECT_GT(Alpha(a), 0.2f);
    EXPECT_LT(Alpha(a), 0.8f);
    Seconds(kDuration / 2);
    EXPECT_TRUE(IsVisible(b));
    EXPECT_TRUE(IsInvisible(a));
}

TEST_F(ScreenTransitionTest, SwipeMovesForwardToTheLeftAndBackToTheRight) {
    struct Case {
        const char* name;
        bool back;
        float incomingFrom, outgoingTo;
    };
    const Case cases[] = {
        {"forward", false, +kWidth, -kWidth},
        {"back", true, -kWidth, +kWidth},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        ResetWorld();
        Build(Type::Swipe);
        if (k.back) {
            manager->Show("b", Navigation::Forward, Immediacy::Immediate);
            manager->Back("a");
        } else {
            manager->Show("b");
        }
        Screen* incoming = k.back ? a : b;
        Screen* outgoing = k.back ? b : a;
        EXPECT_FLOAT_EQ(X(incoming), k.incomingFrom);
        EXPECT_FLOAT_EQ(X(outgoing), 0.f);
        Seconds(kDuration / 2);
        // Half-way both are on the same side of their start.
        EXPECT_GT(X(incoming) * k.incomingFrom, 0.f);
        EXPECT_LT(std::abs(X(incoming)), kWidth);
        EXPECT_GT(X(outgoing) * k.outgoingTo, 0.f);
        Seconds(kDuration / 2);
        EXPECT_FLOAT_EQ(X(incoming), 0.f);
        EXPECT_FLOAT_EQ(X(outgoing), k.outgoingTo);
        EXPECT_TRUE(IsVisible(incoming));
        EXPECT_TRUE(IsInvisible(outgoing));
    }
}

TEST_F(ScreenTransitionTest, PlainSwitchesAndImmediateChangesTakeEffectAtOnceAndStillReport) {
    struct Case {
        const char* name;
        bool animate;
        Type type;
        Immediacy immediacy;
    };
    const Case cases[] = {
        {"not animated", false, Type::Fade, Immediacy::Animated},
        {"immediate fade", true, Type::Fade, Immediacy::Immediate},
        {"immediate swipe", true, Type::Swipe, Immediacy::Immediate},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        ResetWorld();
        Build(k.type);
        for (Screen* s : {a, b}) s->showTransition.animate = s->hideTransition.animate = k.animate;
        int reports = 0;
        a->hideTransition.onTransition.Add([&] { ++reports; });
        b->showTransition.onTransition.Add([&] { ++reports; });
        manager->Show("b", Navigation::Forward, k.immediacy);
        EXPECT_EQ(reports, 2);
        EXPECT_TRUE(IsVisible(b));
        EXPECT_TRUE(IsInvisible(a));
        Seconds(kDuration);
        EXPECT_TRUE(IsVisible(b));
        EXPECT_TRUE(IsInvisible(a));
        EXPECT_FLOAT_EQ(X(b), 0.f);
    }
}

TEST_F(ScreenTransitionTest, ASecondChangeDuringAFadeWinsAndTheFirstOneLeavesNoTrace) {
    Build(Type::Fade);
    manager->Show("b");
    Seconds(kDuration / 3);
    // Back to "a" while it is still fading out: its fade-out must not hide it at the end.
    manager->Show("a");
    Seconds(kDuration * 2);
    EXPECT_EQ(manager->CurrentScreenId(), "a");
    EXPECT_TRUE(IsVisible(a));
    EXPECT_TRUE(IsInvisible(b));
    EXPECT_EQ(manager->backStack, (std::vector<std::string>{"a", "b"}));
}

TEST_F(ScreenTransitionTest, AFadeThatCutsASwipeShortPutsTheScreenBackInPlace) {
    a = MakeScreen("a");
    b = MakeScreen("b");
    Animate(a->showTransition, Type::Fade, kDuration);
    Animate(a->hideTransition, Type::Swipe, kDuration);
    Animate(b->showTransition, Type::Fade, kDuration);
    Animate(b->hideTransition, Type::Fade, kDuration);
    manager = MakeScreenManager("a", {a, b});
    manager->Show("b");
    Seconds(kDuration / 3);
    manager->Show("a");
    EXPECT_FLOAT_EQ(X(a), 0.f);
    Seconds(kDuration * 2);
    EXPECT_TRUE(IsVisible(a));
    EXPECT_FLOAT_EQ(X(a), 0.f);
    EXPECT_TRUE(IsInvisible(b));
}
}  // namespace
