#include "ui_fixture.h"

#include <map>

using namespace eng;

namespace {

// Buttons that write what happened to them into one journal, so a test sees who got what.
class PointerTest : public UiTest {
protected:
    Button* MakeButton(const std::string& name, GameObject* parent, Vec2 center, Vec2 size = {200, 100}) {
        auto* rt = Element(name, parent, center, size);
        rt->gameObject()->AddComponent<UIImage>();
        auto* b = rt->gameObject()->AddComponent<Button>();
        b->AddListener([this, name] { journal.push_back(name + " click"); });
        b->onPointerDown.push_back([this, name] { journal.push_back(name + " down"); });
        b->onPointerUp.push_back([this, name] { journal.push_back(name + " up"); });
        return b;
    }
    std::vector<std::string> journal;
    using Journal = std::vector<std::string>;
};

TEST_F(PointerTest, TheTopMostElementTakesTheClick) {
    MakeButton("Below", canvas->gameObject(), {0, 0});
    MakeButton("Above", canvas->gameObject(), {50, 0});  // a later sibling draws on top
    Tap({60, 0});
    EXPECT_EQ(journal, (Journal{"Above down", "Above up", "Above click"}));
    journal.clear();
    Tap({-80, 0});  // only the lower one is there
    EXPECT_EQ(journal, (Journal{"Below down", "Below up", "Below click"}));
}

TEST_F(PointerTest, AnImageOnAButtonPassesTheClickToIt) {
    Button* button = MakeButton("Button", canvas->gameObject(), {0, 0});
    // A label and an icon inside the button: the icon catches the pointer, the button above it reacts.
    Element("Icon", button->gameObject(), {0, 0}, {50, 50})->gameObject()->AddComponent<UIImage>();
    Tap({0, 0});
    EXPECT_EQ(journal, (Journal{"Button down", "Button up", "Button click"}));
    // A blocker image without a button over the button swallows the pointer.
    journal.clear();
    Element("Blocker", canvas->gameObject(), {0, 0}, {500, 500})->gameObject()->AddComponent<UIImage>();
    Tap({0, 0});
    EXPECT_TRUE(journal.empty());
    EXPECT_TRUE(UI::IsPointerOverUI());
}

TEST_F(PointerTest, HigherCanvasesComeFirstThenLaterOnes) {
    Canvas* popups = MakeCanvas("Popups", 10);
    Canvas* hud = MakeCanvas("Hud", 0);  // later in the tree, but sorted below the popups
    Canvas* toast = MakeCanvas("Toast", 0);
    MakeButton("Popup", popups->gameObject(), {0, 0});
    MakeButton("Hud", hud->gameObject(), {0, 0});
    MakeButton("Toast", toast->gameObject(), {0, 300});
    MakeButton("HudTop", hud->gameObject(), {0, 300});
    Tap({0, 0});
    EXPECT_EQ(journal.back(), "Popup click");
    Tap({0, 300});  // same order: the later canvas wins
    EXPECT_EQ(journal.back(), "Toast click");
    popups->gameObject()->SetActive(false);
    Tap({0, 0});
    EXPECT_EQ(journal.back(), "Hud click");
}

TEST_F(PointerTest, CanvasGroupsRefuseOrLetThrough) {
    struct Case {
        const char* name;
        float alpha;
        bool interactable, blocksRaycasts;
        Journal expected;
    };
    const Case cases[] = {
        {"open group", 1, true, true, {"Top down", "Top up", "Top click"}},
        // A group that holds input (a popup mid-transition) catches the pointer but does not react.
        {"not interactable", 1, false, true, {}},
        {"invisible", 0, true, true, {}},
        // A group that lets the pointer through hands it to what lies below.
        {"pass-through", 1, true, false, {"Bottom down", "Bottom up", "Bottom click"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Scene::Current().Clear();
        canvas = MakeCanvas("Canvas");
        journal.clear();
        MakeButton("Bottom", canvas->gameObject(), {0, 0});
        auto* panel = Element("Panel", canvas->gameObject(), {0, 0}, {600, 600});
        auto* group = panel->gameObject()->AddComponent<CanvasGroup>();
        group->alpha = c.alpha;
        group->interactable = c.interactable;
        group->blocksRaycasts = c.blocksRaycasts;
        Button* top = MakeButton("Top", panel->gameObject(), {0, 0});
        Tap({0, 0});
        EXPECT_EQ(journal, c.expected);
        EXPECT_EQ(top->IsInteractable(), c.interactable && c.alpha > 0);
    }
}

TEST_F(PointerTest, AClickNeedsPressAndReleaseOnTheSameButton) {
    Button* a = MakeButton("A", canvas->gameObject(), {-200, 0});
    MakeButton("B", canvas->gameObject(), {200, 0});
    Press({-200, 0});
    EXPECT_TRUE(a->IsPressed());
    Frame();  // held
    Release({200, 0});
    EXPECT_EQ(journal, (Journal{"A down", "A up"}));
    EXPECT_FALSE(a->IsPressed());

    // Switched off between press and release: no click.
    journal.clear();
    Press({-200, 0});
    a->interactable = false;
    Release({-200, 0});
    EXPECT_EQ(journal, (Journal{"A down", "A up"}));
    // Switched off: no press at all, and the script click is refused too.
    journal.clear();
    Tap({-200, 0});
    a->Click();
    EXPECT_TRUE(journal.empty());
}

TEST_F(PointerTest, HiddenOrNonTargetElementsDoNotCatchThePointer) {
    Button* b = MakeButton("B", canvas->gameObject(), {0, 0});
    b->GetComponent<UIImage>()->raycastTarget = false;
    Tap({0, 0});
    EXPECT_TRUE(journal.empty());
    EXPECT_FALSE(UI::IsPointerOverUI());
    b->GetComponent<UIImage>()->raycastTarget = true;
    b->gameObject()->SetActive(false);
    Tap({0, 0});
    EXPECT_TRUE(journal.empty());
    b->gameObject()->SetActive(true);
    Tap({500, 900});  // nothing there
    EXPECT_TRUE(journal.empty());
    EXPECT_FALSE(UI::IsPointerOverUI());
}

TEST_F(PointerTest, ListenersMayDestroyTheirButton) {
    Button* b = MakeButton("B", canvas->gameObject(), {0, 0});
    int later = 0;
    b->AddListener([b] {
        b->RemoveAllListeners();
        Destroy(b->gameObject());
    });
    b->AddListener([&later] { ++later; });
    Tap({0, 0});
    EXPECT_EQ(later, 1);  // the listeners of this click all run
    Tap({0, 0});
    EXPECT_EQ(journal, (Journal{"B down", "B up", "B click"}));
}

TEST_F(PointerTest, PressedAndSwitchedOffButtonsAreTinted) {
    Button* b = MakeButton("B", canvas->gameObject(), {0, 0});
    auto* image = b->GetComponent<UIImage>();
    image->color = Color(1, 1, 1, 0.8f);
    auto* group = canvas->gameObject()->AddComponent<CanvasGroup>();
    group->alpha = 0.5f;
    EXPECT_EQ(image->DrawColor(), Color(1, 1, 1, 0.8f));
    Press({0, 0});
    EXPECT_LT(image->DrawColor().r, 1.f);
    EXPECT_FLOAT_EQ(image->DrawColor().a, 0.8f);
    Release({0, 0});
    EXPECT_FLOAT_EQ(image->DrawColor().r, 1.f);
    b->interactable = false;
    EXPECT_LT(image->DrawColor().r, 1.f);
    EXPECT_LT(image->DrawColor().a, 0.8f);
    // A group that only holds input during a transition does not grey the button.
    b->interactable = true;
    group->interactable = false;
    EXPECT_EQ(image->DrawColor(), Color(1, 1, 1, 0.8f));
    EXPECT_FLOAT_EQ(image->EffectiveAlpha(), 0.4f);
}

}  // namespace

namespace {
// A press taken away before its release (the window lost focus) ends the press but clicks nothing, even
// with the pointer still on the button; with no press held the cancel does nothing at all.
TEST_F(PointerTest, ACancelledPressLiftsTheButtonWithoutAClick) {
    MakeButton("Button", canvas->gameObject(), {0, 0});
    Press({0, 0});
    eng::Input::BeginFrame();
    eng::Input::CancelPointer();
    eng::RunFrame(kStep);
    EXPECT_EQ(journal, (Journal{"Button down", "Button up"}));
    EXPECT_FALSE(eng::Input::PointerHeld());

    journal.clear();
    eng::Input::BeginFrame();
    eng::Input::CancelPointer();
    EXPECT_FALSE(eng::Input::PointerReleasedThisFrame());
    EXPECT_FALSE(eng::Input::PointerCancelledThisFrame());
    eng::RunFrame(kStep);
    EXPECT_TRUE(journal.empty());
    Tap({0, 0});  // the next press clicks as ever
    EXPECT_EQ(journal, (Journal{"Button down", "Button up", "Button click"}));
}
}  // namespace
