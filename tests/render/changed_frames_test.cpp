// A frame is drawn only when it would differ from the one the screen shows.
#include "render_fixture.h"

using namespace eng;

TEST_F(RenderTest, AFrameIsDrawnOnlyWhenItWouldDifferFromTheShownOne) {
    MakeCamera(5);
    SpritePtr block = MakeSprite("block", 10, 10);
    SpritePtr other = MakeSprite("other", 10, 10);
    GameObject* g = CreateObject("sprite");
    auto* s = g->AddComponent<SpriteRenderer>();
    s->sprite = block;

    struct Step {
        const char* name;
        std::function<void()> change;
        bool draws;
    };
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
        drawn = {};
        EXPECT_EQ(Draw::DrawSceneIfChanged(), step.draws);
        // What was drawn is the whole frame, or nothing at all.
        EXPECT_EQ(drawn.frames, step.draws ? 1 : 0);
        EXPECT_EQ(drawn.clears.size(), step.draws ? 1u : 0u);
        // A renderer that keeps no pixels is drawn whole; a frame not drawn covered nothing.
        EXPECT_EQ(Draw::PixelsLastDrawn(), step.draws ? static_cast<long long>(Screen::width()) * Screen::height() : 0);
        if (step.draws && g->activeSelf()) {
            EXPECT_EQ(drawn.quads.size(), 1u);
        }
        // What the screen shows, drawn anew this frame or kept from before: the one sprite while it is active.
        EXPECT_EQ(Draw::CountShownDrawings().count, g->activeSelf() ? 1 : 0);
        EXPECT_EQ(Draw::CountShownDrawings().pixels > 0, g->activeSelf());
    }
}
