/*
 * Places sprites and particle bursts in a world seen by the fixture's camera, draws a frame and
 * checks the order, outline and picture coordinates of the resulting quads. Order is read by
 * giving objects different reds and listing them with `Reds`; shape is read with `Area` and
 * `CornerWithUv`, which do not depend on which corner a quad starts with. Expected screen points
 * come from the object's transform followed by the camera, or from the 1080 x 2340 screen by hand.
 * Objects, camera and `drawn` belong to the fixture, and `Draw()` has to run after a change before
 * `drawn` shows it.
 */
#include "render_fixture.h"

#include <algorithm>
#include <cmath>
#include <functional>

using namespace eng;

namespace {
// Quads are told apart by the red of their tint.
std::vector<float> Reds(const std::vector<QuadCmd>& quads) {
    std::vector<float> out;
    // Rounding to hundredths lets whole lists be compared with `==` against literals such as 0.3f.
    // Tags must therefore lie at least 0.01 apart.
    for (const QuadCmd& q : quads) out.push_back(std::round(q.tint.r * 100) / 100);
    return out;
}
// Shoelace formula; the absolute value makes it hold for mirrored quads, whose corners may run the
// other way round.
float Area(const QuadCmd& q) {  // of the quad's outline, on the screen
    float twice = 0;
    for (int i = 0; i < 4; ++i) {
        Vec2 a = q.corners[i], b = q.corners[(i + 1) % 4];
        twice += a.x * b.y - b.x * a.y;
    }
    return std::fabs(twice) / 2;
}
// Where the quad shows the image's point uv, found among its corners.
Vec2 CornerWithUv(const QuadCmd& q, Vec2 uv) {
    for (int i = 0; i < 4; ++i)
        if (Distance(q.uv[i], uv) < 1e-4f) return q.corners[i];
    // The failure is recorded but does not stop the test, so a default point is returned and the
    // caller's comparison runs on.
    ADD_FAILURE() << "no corner shows uv " << uv.x << "," << uv.y;
    return {};
}
}  // namespace

// Sorting order decides first, then depth with the larger z behind, then the place in the tree. So
// 0.3 with order -1 leads, 0.2 at z 5 comes before 0.1 and 0.5, and 0.4 ends the list through its
// order of 1.
TEST_F(RenderTest, WorldSpritesDrawByOrderThenDepthThenTreeOrder) {
    Camera* cam = MakeCamera(5);
    cam->backgroundColor = {0.25f, 0.5f, 0.75f, 1};
    SpritePtr block = MakeSprite("block", 10, 10);
    auto add = [&](float red, int order, float z, GameObject* parent = nullptr) {
        GameObject* g = CreateObject("sprite", parent);
        g->SetLocalPosition({0, 0, z});
        auto* s = g->AddComponent<SpriteRenderer>();
        s->sprite = block;
        s->sortingOrder = order;
        s->color = {red, 1, 1, 1};
        return s;
    };
    add(0.1f, 0, 0);
    add(0.2f, 0, 5);  // farther away: behind the first
    add(0.3f, -1, 0);
    add(0.4f, 1, -3);
    add(0.5f, 0, 0);  // ties with the first: later in the tree, on top
    // Three ways of not being drawn follow: an inactive parent, a disabled component and a colour
    // with alpha 0. Their order of 9 would put them last in the list if one slipped through.
    GameObject* hidden = CreateObject("hidden");
    add(0.6f, 9, 0, hidden);
    hidden->SetActive(false);
    add(0.7f, 9, 0)->SetEnabled(false);
    add(0.8f, 9, 0)->color.a = 0;
    Draw();
    ASSERT_EQ(drawn.clears.size(), 1u);
    EXPECT_EQ(drawn.clears[0], cam->backgroundColor);
    EXPECT_EQ(Reds(drawn.quads), (std::vector<float>{0.3f, 0.2f, 0.1f, 0.5f, 0.4f}));
    EXPECT_EQ(drawn.frames, 1);
}

// The 200 x 100 image is 2 x 1 world units, 100 pixels to the unit. A pivot at 0.25 puts the left
// edge at -0.25 * 2 = -0.5 and the right edge at 1.5. The parent's scale and the object's rotation
// enter through `TransformPoint`.
TEST_F(RenderTest, SpriteQuadFollowsPivotRotationScaleAndFlip) {
    Camera* cam = MakeCamera(5, {1, 1});
    auto sprite = std::make_shared<Sprite>();
    sprite->name = "bar";
    sprite->image = std::make_shared<const eng::Image>(200, 100);
    sprite->pivot = {0.25f, 0};
    GameObject* parent = CreateObject("parent");
    parent->SetLocalScale({1.5f, 1.5f, 1});
    GameObject* g = CreateObject("bar", parent);
    g->SetLocalPosition({2, -1, 0});
    g->SetLocalRotationZ(30);
    auto* s = g->AddComponent<SpriteRenderer>();
    s->sprite = sprite;
    // Local frame: 2 x 1 units, the pivot a quarter in from the left on the bottom edge.
    const Vec2 topLeft{-0.5f, 1}, topRight{1.5f, 1}, bottomRight{1.5f, 0};
    for (bool flip : {false, true}) {
        SCOPED_TRACE(flip ? "flipped" : "plain");
        s->flipX = flip;
        Draw();
        ASSERT_EQ(drawn.quads.size(), 1u);
        const QuadCmd& q = drawn.quads[0];
        EXPECT_EQ(q.image, sprite->image);
        // Flipping mirrors the picture inside the same outline and not around the pivot: u = 0
        // moves from x = -0.5 to 1.5, while the corners stay where they are. Mirroring around the
        // pivot would move the outline to -1.5 to 0.5.
        Vec2 shownLeft = flip ? topRight : topLeft, shownRight = flip ? topLeft : topRight;
        ExpectNear(CornerWithUv(q, {0, 0}), cam->WorldToScreen(g->TransformPoint(shownLeft)), 0.05f);
        ExpectNear(CornerWithUv(q, {1, 0}), cam->WorldToScreen(g->TransformPoint(shownRight)), 0.05f);
        ExpectNear(CornerWithUv(q, {1, 1}), cam->WorldToScreen(g->TransformPoint(flip ? Vec2{-0.5f, 0} : bottomRight)), 0.05f);
    }
}

TEST_F(RenderTest, SizedSpriteWithBordersIsNineSliced) {
    MakeCamera(5);
    auto sprite = std::make_shared<Sprite>();
    sprite->name = "panel";
    sprite->image = std::make_shared<const eng::Image>(100, 100);
    sprite->borderLeft = sprite->borderRight = sprite->borderTop = sprite->borderBottom = 20;  // 0.2 units
    auto* s = CreateObject("panel")->AddComponent<SpriteRenderer>();
    s->sprite = sprite;
    s->useSize = true;
    // The camera's size of 5 is half the visible height, so 10 units fill 2340 pixels, 234 pixels
    // to the unit.
    const float ppu = 2340 / 10.f;
    struct Case {
        Vec2 size;
        std::size_t quads;
        float cornerWidth, cornerHeight;  // world units
    };
    // Borders keep their size; when they do not fit they shrink together and the middle disappears.
    for (const Case& c : {Case{{4, 2}, 9, 0.2f, 0.2f}, Case{{0.2f, 0.2f}, 4, 0.1f, 0.1f}, Case{{4, 0.3f}, 6, 0.2f, 0.15f}}) {
        SCOPED_TRACE(std::to_string(c.size.x) + "x" + std::to_string(c.size.y));
        s->size = c.size;
        Draw();
        ASSERT_EQ(drawn.quads.size(), c.quads);
        float total = 0;
        for (const QuadCmd& q : drawn.quads) total += Area(q);
        // The slices together must fill the asked size, which catches gaps and overlaps between
        // them.
        EXPECT_NEAR(total, c.size.x * c.size.y * ppu * ppu, 1.f);
        const QuadCmd& corner = drawn.quads.front();  // bottom-left
        EXPECT_NEAR(Area(corner), c.cornerWidth * c.cornerHeight * ppu * ppu, 1.f);
        // The point is the top-left corner of the bottom-left slice, with v = 1 - 20 / 100 = 0.8.
        // For the 4 x 2 case it lies at 540 - 468 = 72 and 1170 + 234 - 46.8 = 1357.2.
        ExpectNear(CornerWithUv(corner, {0, 0.8f}), {540 - c.size.x / 2 * ppu, 1170 + c.size.y / 2 * ppu - c.cornerHeight * ppu}, 0.05f);
    }
}

// The burst is made last yet has to land between the two sprites, so its default order must lie
// above 0 and below 60. Equal start and end colours keep the tag free of the particles' age.
TEST_F(RenderTest, ParticlesDrawAmongSpritesByTheirOrder) {
    MakeCamera(5);
    auto* below = CreateObject("below")->AddComponent<SpriteRenderer>();
    below->sprite = MakeSprite("dot", 4, 4);
    below->color = {0.1f, 1, 1, 1};
    auto* above = CreateObject("above")->AddComponent<SpriteRenderer>();
    above->sprite = below->sprite;
    above->color = {0.9f, 1, 1, 1};
    above->sortingOrder = 60;
    auto* burst = CreateObject("burst")->AddComponent<ParticleBurst>();
    burst->count = 3;
    burst->colorStart = burst->colorEnd = {0.5f, 1, 1, 1};
    burst->Play();
    Draw();
    EXPECT_EQ(Reds(drawn.quads), (std::vector<float>{0.1f, 0.5f, 0.5f, 0.5f, 0.9f}));
    // The size is checked with no passing of time in between, so particles still have their
    // starting size.
    float side = burst->sizeStart * 2340 / 10.f;
    EXPECT_NEAR(Area(drawn.quads[1]), side * side, 0.5f);
}

// The frame must still be cleared, in black, so that nothing of an earlier picture remains when no
// camera gives a colour.
TEST_F(RenderTest, NothingOfTheWorldWithoutACamera) {
    CreateObject("lonely")->AddComponent<SpriteRenderer>()->sprite = MakeSprite("dot", 4, 4);
    Draw();
    EXPECT_TRUE(drawn.quads.empty());
    ASSERT_EQ(drawn.clears.size(), 1u);
    EXPECT_EQ(drawn.clears[0], Color::Black());
}

// What the world draws follows every frame's colours, orders, depths and bursts, and the tree's changes,
// though the drawer remembers which components could draw between changes of the tree.
TEST_F(RenderTest, WorldDrawingFollowsEachFramesLooksAndTheTreesChanges) {
    MakeCamera(5);
    SpritePtr block = MakeSprite("block", 10, 10);
    auto add = [&](float red, GameObject* parent = nullptr) {
        auto* s = CreateObject("sprite", parent)->AddComponent<SpriteRenderer>();
        s->sprite = block;
        s->color = {red, 1, 1, 1};
        return s;
    };
    SpriteRenderer* first = add(0.1f);
    SpriteRenderer* second = add(0.2f);
    auto* burst = CreateObject("burst")->AddComponent<ParticleBurst>();
    burst->count = 1;
    // Order 0 ties the burst with the sprites, so depth and tree order decide between them in the
    // later steps.
    burst->sortingOrder = 0;
    burst->colorStart = burst->colorEnd = {0.5f, 1, 1, 1};
    // Filled by the step that adds a sprite and used by the ones after it; the lambdas hold it by
    // reference to see the new value.
    GameObject* later = nullptr;
    struct Step {
        const char* name;
        std::function<void()> change;
        std::vector<float> reds;
    };
    // The steps build on each other, so their order matters and each list of reds includes the
    // effects of all steps before. Some change the tree and some only a component's looks, to
    // cover both a fresh and a remembered list of components.
    const std::vector<Step> steps = {
        {"as made", [] {}, {0.1f, 0.2f}},
        {"the first made clear as the tree changes", [&] {
             // Being clear at the moment the tree changes must not drop the sprite from what is
             // remembered: the next step restores the alpha without touching the tree and expects
             // it back.
             first->color.a = 0;
             CreateObject("empty");
         }, {0.2f}},
        {"the first shown again", [&] { first->color.a = 1; }, {0.1f, 0.2f}},
        {"the first sorted above", [&] { first->sortingOrder = 3; }, {0.2f, 0.1f}},
        {"the second sorted higher still", [&] { second->sortingOrder = 4; }, {0.1f, 0.2f}},
        {"the same order, the first nearer", [&] {
             second->sortingOrder = 3;
             // Both sprites now have order 3, so the second's z of 2 puts it behind the first.
             second->gameObject()->SetLocalPosition({0, 0, 2});
         }, {0.2f, 0.1f}},
        {"a burst plays", [&] { burst->Play(); }, {0.5f, 0.2f, 0.1f}},
        {"it plays as the tree changes", [&] { CreateObject("empty"); }, {0.5f, 0.2f, 0.1f}},
        {"a sprite added", [&] { later = add(0.7f)->gameObject(); }, {0.5f, 0.7f, 0.2f, 0.1f}},
        {"it is switched off", [&] { later->GetComponent<SpriteRenderer>()->SetEnabled(false); }, {0.5f, 0.2f, 0.1f}},
        {"it is on again, then its object hidden", [&] {
             // Enabling and hiding happen within one step, so the object's switch alone must keep
             // the sprite away.
             later->GetComponent<SpriteRenderer>()->SetEnabled(true);
             later->SetActive(false);
         }, {0.5f, 0.2f, 0.1f}},
        {"its object shown and moved under the first", [&] {
             later->SetActive(true);
             // Under the first sprite it comes before the burst in the tree, so with equal order
             // and depth 0.7 now precedes 0.5. It keeps its own order 0 and does not take the
             // parent's 3.
             later->SetParent(first->gameObject());
         }, {0.7f, 0.5f, 0.2f, 0.1f}},
        {"the first destroyed with it", [&] { DestroyImmediate(first->gameObject()); }, {0.5f, 0.2f}},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        step.change();
        Draw();
        EXPECT_EQ(Reds(drawn.quads), step.reds);
    }
}
