// A frame is drawn only when it would differ from the one the screen shows.
#include "render_fixture.h"

#include "platform/ui.h"

#include <functional>
#include <vector>

using namespace eng;

// One scene is carried through a table of steps. After each step the return value, the recorded
// draw calls, the pixel count and the shown drawings must all agree on whether a frame was drawn.
TEST_F(RenderTest, AFrameIsDrawnOnlyWhenItWouldDifferFromTheShownOne) {
    MakeCamera(5);
    // Both sprites are made 10 by 10, so the step that swaps them changes the picture but not its
    // size.
    SpritePtr block = MakeSprite("block", 10, 10);
    SpritePtr other = MakeSprite("other", 10, 10);
    GameObject* g = CreateObject("sprite");
    auto* s = g->AddComponent<SpriteRenderer>();
    s->sprite = block;

    struct Step {
        const char* name;
        std::function<void()> change;
        // The result expected from DrawSceneIfChanged after the change.
        bool draws;
    };
    // The order matters, because each step is compared with the picture the earlier ones left.
    // "moved" leaves the sprite at x = 0.5, so going to 1 and back to 0.5 before the next draw
    // ends where the screen already is and expects no draw. From "hidden" on, the sprite stays
    // inactive.
    const std::vector<Step> steps = {
        {"the first frame", [] {}, true},
        {"nothing changed", [] {}, false},
        {"still nothing", [&] { Frames(3); }, false},
        {"moved", [&] { g->SetPosition({0.5f, 0, 0}); }, true},
        {"moved back and forth to the same place", [&] { g->SetPosition({1, 0, 0}); g->SetPosition({0.5f, 0, 0}); }, false},
        {"recoloured", [&] { s->color = Color(1, 0, 0, 1); }, true},
        {"another picture", [&] { s->sprite = other; }, true},
        {"hidden", [&] { g->SetActive(false); }, true},
        {"the screen lost its picture", [] { Draw::ForgetShownFrame(); }, true},
        {"an ordinary draw in between", [] { Draw::DrawScene(); }, true},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        step.change();
        // Cleared after the change, not before it: the last step calls DrawScene itself, and that
        // frame must not be counted with the one checked below.
        drawn = {};
        EXPECT_EQ(Draw::DrawSceneIfChanged(), step.draws);
        // What was drawn is the whole frame, or nothing at all.
        EXPECT_EQ(drawn.frames, step.draws ? 1 : 0);
        EXPECT_EQ(drawn.clears.size(), step.draws ? 1u : 0u);
        // A renderer that keeps no pixels is drawn whole; a frame not drawn covered nothing.
        EXPECT_EQ(Draw::PixelsLastDrawn(), step.draws ? static_cast<long long>(Screen::width()) * Screen::height() : 0);
        // The steps from "hidden" on still draw a frame, but with the sprite inactive, so one quad
        // is expected only while it is active.
        if (step.draws && g->activeSelf()) {
            EXPECT_EQ(drawn.quads.size(), 1u);
        }
        // What the screen shows, drawn anew this frame or kept from before: the one sprite while it is active.
        EXPECT_EQ(Draw::CountShownDrawings().count, g->activeSelf() ? 1 : 0);
        EXPECT_EQ(Draw::CountShownDrawings().pixels > 0, g->activeSelf());
    }
}

// Each change must be drawn once, and the unchanged frame after it must raise FramesPassedOver.
// That counter is needed because a false result alone does not tell whether the frame was recorded
// first.
TEST_F(RenderTest, EveryChangeOfWhatTheDrawerReadsIsDrawnAndAStillFrameIsNotEvenRecorded) {
    Camera* camera = MakeCamera(5);
    GameObject* world = CreateObject("sprite");
    auto* s = world->AddComponent<SpriteRenderer>();
    s->sprite = MakeSprite("block", 10, 10);
    auto* canvas = CreateObject("Canvas")->AddComponent<Canvas>();
    GameObject* panel = CreateObject("Panel", canvas->gameObject());
    auto* panelRect = panel->AddComponent<RectTransform>();
    panelRect->sizeDelta = {400, 200};
    // Above the world's sprite and burst, not over them: an opaque panel over a change hides it, and a
    // change nobody can see is rightly not drawn.
    panelRect->SetAnchoredPosition({0, 500});
    auto* fade = panel->AddComponent<CanvasGroup>();
    auto* image = panel->AddComponent<UIImage>();
    image->sprite = MakeSprite("panel", 40, 20);
    // Set to Filled up front for the later steps that change the fill amount, origin and method.
    image->type = UIImage::Type::Filled;
    auto* button = panel->AddComponent<Button>();
    GameObject* labelObject = CreateObject("Label", panel);
    labelObject->AddComponent<RectTransform>()->sizeDelta = {300, 80};
    auto* label = labelObject->AddComponent<Text>();
    label->SetText("Play");
    SpritePtr other = MakeSprite("other", 10, 10);
    auto* burst = CreateObject("burst")->AddComponent<ParticleBurst>();
    burst->sprite = other;

    struct Step {
        const char* name;
        std::function<void()> change;
    };
    // Changes pile up and are not undone, so a new entry must differ from what the earlier ones
    // left. The fill amount drops to 0.5 first, so the origin and method steps act on a partly
    // filled picture.
    const std::vector<Step> changes = {
        {"a burst's last particles gone", [&] {
             // The three playing frames are checked inside the step. Stop then leaves the frame
             // without particles as the change for the loop below to check.
             burst->Play();
             for (int i = 0; i < 3; ++i) {
                 Frames(1);
                 EXPECT_TRUE(Draw::DrawSceneIfChanged()) << "a playing burst draws every frame";
             }
             burst->Stop();
         }},
        {"a sprite recoloured", [&] { s->color = Color(1, 0, 0, 1); }},
        {"a sprite mirrored", [&] { s->flipX = true; }},
        {"a sprite sized", [&] { s->useSize = true; }},
        {"a sprite's picture", [&] { s->sprite = other; }},
        {"a sprite turned", [&] { world->SetLocalRotationZ(30); }},
        {"a sprite scaled", [&] { world->SetLocalScale(2); }},
        {"the camera's background", [&] { camera->backgroundColor = Color(0, 1, 0, 1); }},
        {"the camera zoomed", [&] { camera->orthographicSize = 7; }},
        {"a panel faded", [&] { fade->alpha = 0.5f; }},
        {"a panel resized", [&] { panel->GetComponent<RectTransform>()->sizeDelta = {500, 200}; }},
        {"a picture recoloured", [&] { image->color = Color(0, 0, 1, 1); }},
        {"a picture filled", [&] { image->fillAmount = 0.5f; }},
        {"a picture filled from the other end", [&] { image->fillOrigin = 1; }},
        {"a picture filled upwards", [&] { image->fillMethod = UIImage::FillMethod::Vertical; }},
        {"a picture kept in shape", [&] { image->preserveAspect = true; }},
        {"a button switched off", [&] { button->interactable = false; }},
        {"a label's text", [&] { label->SetText("Play again"); }},
        {"a label's size", [&] { label->fontSize = 60; }},
        {"a label's colour", [&] { label->color = Color(1, 1, 0, 1); }},
        {"a label underlined", [&] { label->decorations.push_back({{0, 0, 100, 4}, Color::White()}); }},
        {"a label moved", [&] { labelObject->SetLocalPosition({0, 30, 0}); }},
        {"the screen turned", [&] { Screen::Set(2340, 1080, Rect{0, 0, 2340, 1080}); }},
        {"the canvas made for another screen", [&] { canvas->referenceResolution = {720, 1280}; }},
    };
    // Draws the starting scene, so the first change is not drawn merely because nothing had been
    // shown yet.
    ASSERT_TRUE(Draw::DrawSceneIfChanged());
    for (const Step& step : changes) {
        SCOPED_TRACE(step.name);
        step.change();
        Frames(1);
        // Read after the change has run, so draws made inside a step, as the burst's are, cannot
        // upset the comparison.
        const long long passedOver = Draw::FramesPassedOver();
        EXPECT_TRUE(Draw::DrawSceneIfChanged());
        EXPECT_EQ(Draw::FramesPassedOver(), passedOver);
        // The next frames change nothing: they are passed over without a record.
        Frames(1);
        EXPECT_FALSE(Draw::DrawSceneIfChanged());
        // Exactly one more than before: the changed frame added nothing and the still one added
        // one.
        EXPECT_EQ(Draw::FramesPassedOver(), passedOver + 1);
    }
}
