// After the first frame, the pictures of what is switched off are painted ahead on a worker, so that the
// frame that first shows a popup does not paint it; what nothing in the scene uses stays unpainted.
#include "app/first_frame_paint.h"
#include "platform/draw.h"
#include "platform/render.h"
#include "platform/scene.h"
#include "platform/sprite_image.h"
#include "platform/screen.h"
#include "platform/ui.h"
#include "tests/support/discarding_renderer.h"

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <string>
#include <vector>

namespace {

class PaintAheadTest : public ::testing::Test {
protected:
    void SetUp() override { eng::Scene::Current().Clear(); }
    void TearDown() override { eng::Scene::Current().Clear(); }

    // A sprite whose picture is painted on first use, counting its paints.
    eng::SpritePtr Painted(std::atomic<int>& paints) {
        auto sprite = std::make_shared<eng::Sprite>();
        sprite->image = eng::SpriteImage::Painted(4, 4, [&paints] {
            ++paints;
            return eng::Image(4, 4);
        });
        return sprite;
    }
};

TEST_F(PaintAheadTest, PaintsWhatIsSwitchedOffOnceAndLeavesWhatNothingUsesAlone) {
    std::atomic<int> popupPaints{0}, shownPaints{0}, worldPaints{0}, sharedPaints{0}, unusedPaints{0};
    eng::GameObject* canvas = eng::CreateObject("canvas");
    canvas->AddComponent<eng::Canvas>();
    eng::GameObject* popup = eng::CreateObject("popup", canvas);
    popup->SetActive(false);
    eng::GameObject* deep = eng::CreateObject("deep", eng::CreateObject("panel", popup));
    deep->AddComponent<eng::RectTransform>();
    deep->AddComponent<eng::UIImage>()->sprite = Painted(popupPaints);
    eng::GameObject* shown = eng::CreateObject("shown", canvas);
    shown->AddComponent<eng::RectTransform>();
    shown->AddComponent<eng::UIImage>()->sprite = Painted(shownPaints);
    auto* world = eng::CreateObject("world")->AddComponent<eng::SpriteRenderer>();
    world->sprite = Painted(worldPaints);
    world->SetEnabled(false);
    // One picture under two switched-off images is painted once.
    const eng::SpritePtr shared = Painted(sharedPaints);
    for (const char* name : {"a", "b"}) {
        eng::GameObject* g = eng::CreateObject(name, popup);
        g->AddComponent<eng::RectTransform>();
        g->AddComponent<eng::UIImage>()->sprite = shared;
    }
    const eng::SpritePtr unused = Painted(unusedPaints);

    PaintAhead ahead;
    ahead.Start();
    ahead.Start();  // a second start while the first runs adds nothing
    ahead.Finish();

    struct Case {
        std::string name;
        const eng::SpritePtr& sprite;
        const std::atomic<int>& paints;
        int expected;
    };
    const eng::SpritePtr& deepSprite = deep->GetComponent<eng::UIImage>()->sprite;
    const eng::SpritePtr& shownSprite = shown->GetComponent<eng::UIImage>()->sprite;
    const std::vector<Case> cases = {
        {"an image deep in a switched-off popup", deepSprite, popupPaints, 1},
        {"an image already shown", shownSprite, shownPaints, 1},
        {"a switched-off world sprite", world->sprite, worldPaints, 1},
        {"one picture under two images", shared, sharedPaints, 1},
        {"a picture nothing in the scene uses", unused, unusedPaints, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.paints.load(), c.expected);
        EXPECT_EQ(c.sprite->image.Ready(), c.expected > 0);
    }
}

TEST_F(PaintAheadTest, StoppingBeforeTheWorkerEndsLeavesTheRestToBePaintedWhenShown) {
    std::atomic<int> paints{0};
    eng::GameObject* popup = eng::CreateObject("popup");
    popup->SetActive(false);
    constexpr int kPictures = 200;
    std::vector<eng::SpritePtr> sprites;
    for (int i = 0; i < kPictures; ++i) {
        auto* r = eng::CreateObject("sprite" + std::to_string(i), popup)->AddComponent<eng::SpriteRenderer>();
        r->sprite = Painted(paints);
        sprites.push_back(r->sprite);
    }
    PaintAhead ahead;
    ahead.Start();
    ahead.Stop();
    ahead.Stop();  // stopping twice is harmless
    // Whatever the worker left is painted when asked for, and nothing twice.
    for (const eng::SpritePtr& s : sprites) s->image.Pixels();
    EXPECT_EQ(paints.load(), kPictures);
}

// A renderer that draws nothing and answers each quad handed to it ahead with one item of work, counting
// the items run and whether every picture of them was painted when it was handed over.
class AheadRenderer final : public DiscardingRenderer {
public:
    WorkAhead PrepareAhead(const std::vector<eng::QuadCmd>& quads) override {
        handed.push_back(quads.size());
        WorkAhead work;
        for (std::size_t i = 0; i < quads.size(); ++i) work.push_back([this] { ++run; });
        return work;
    }
    std::vector<std::size_t> handed;  // the quads of each hand-over, in order
    std::atomic<int> run{0};
};

TEST_F(PaintAheadTest, WhatTheFirstFrameShowedAndThenWhatIsSwitchedOffIsPreparedAheadOnTheWorker) {
    eng::Screen::Set(400, 800, eng::Rect{0, 0, 400, 800});
    auto owned = std::make_unique<AheadRenderer>();
    AheadRenderer& renderer = *owned;
    eng::Draw::InstallRenderer(std::move(owned));
    std::atomic<int> shownPaints{0}, popupPaints{0};
    eng::GameObject* canvas = eng::CreateObject("canvas");
    canvas->AddComponent<eng::Canvas>();
    auto image = [](eng::GameObject* parent, const eng::SpritePtr& sprite) {
        eng::GameObject* g = eng::CreateObject("image", parent);
        g->AddComponent<eng::RectTransform>()->sizeDelta = {100, 50};
        g->AddComponent<eng::UIImage>()->sprite = sprite;
    };
    image(canvas, Painted(shownPaints));
    eng::GameObject* popup = eng::CreateObject("popup", canvas);
    popup->SetActive(false);
    image(popup, Painted(popupPaints));
    image(popup, Painted(popupPaints));

    eng::Draw::ForgetShownFrame();
    eng::Draw::DrawSceneIfChanged();  // the first frame
    PaintAhead ahead;
    ahead.Start();
    ahead.Frame();  // a frame meanwhile: it never waits for the worker
    ahead.Finish();
    // First the one picture the first frame showed, then the popup's two, once they were painted (the walk
    // that finds them paints nothing itself).
    EXPECT_EQ(renderer.handed, (std::vector<std::size_t>{1, 2}));
    EXPECT_EQ(renderer.run.load(), 3);
    EXPECT_EQ(popupPaints.load(), 2);
    ahead.Frame();  // done: nothing more is handed over
    EXPECT_EQ(renderer.handed.size(), 2u);
    eng::Draw::InstallRenderer(nullptr);
}

}  // namespace
