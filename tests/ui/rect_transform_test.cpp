/*
 * Checks the geometry that UI elements and canvases are built on: how anchors, pivot and size give
 * a rectangle, how that rectangle follows moves, resizes and new parents, and how canvas, screen
 * and world points map to one another. Element tests set up a child, change one thing and compare
 * its canvas rectangle, its local position or its anchored position. The last three tests need no
 * parent element and use the base fixture directly.
 */
#include "ui_fixture.h"

using namespace eng;

namespace {

class RectTransformTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        // Centred on the canvas with no scale or rotation, so the parent's coordinates and canvas
        // coordinates are the same numbers.
        parent = Element("Parent", canvas->gameObject(), {0, 0}, {400, 200});
    }
    RectTransform* parent = nullptr;
};

TEST_F(RectTransformTest, AnchorsPivotAndSizeGiveTheRectangle) {
    // The size is the anchors' span of the parent plus sizeDelta; the pivot lands at its own
    // fraction of the anchor span, shifted by the anchored position. For "top bar" that is 400 + 0
    // by 0 + 60, with the pivot at (0, 100), so the lower edge is at 100 - 60 = 40.
    struct Case {
        const char* name;
        Vec2 anchorMin, anchorMax, pivot, sizeDelta, anchored;
        Vec2 size, local;  // local = where the pivot lands in the parent's space
        Rect canvasRect;
    };
    // The parent spans (-200, -100) to (200, 100).
    const Case cases[] = {
        {"centre", {.5f, .5f}, {.5f, .5f}, {.5f, .5f}, {100, 50}, {0, 0}, {100, 50}, {0, 0}, {-50, -25, 100, 50}},
        {"lower-left corner", {0, 0}, {0, 0}, {0, 0}, {100, 50}, {10, 20}, {100, 50}, {-190, -80}, {-190, -80, 100, 50}},
        {"upper-right corner", {1, 1}, {1, 1}, {1, 1}, {100, 50}, {-10, -10}, {100, 50}, {190, 90}, {90, 40, 100, 50}},
        {"stretched with margins", {0, 0}, {1, 1}, {.5f, .5f}, {-20, -40}, {0, 0}, {380, 160}, {0, 0}, {-190, -80, 380, 160}},
        {"top bar", {0, 1}, {1, 1}, {.5f, 1}, {0, 60}, {0, 0}, {400, 60}, {0, 100}, {-200, 40, 400, 60}},
        {"stretched, pivot lower-left", {0, 0}, {1, 1}, {0, 0}, {0, 0}, {5, 0}, {400, 200}, {-195, -100}, {-195, -100, 400, 200}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto* rt = CreateObject(c.name, parent->gameObject())->AddComponent<RectTransform>();
        rt->anchorMin = c.anchorMin;
        rt->anchorMax = c.anchorMax;
        rt->pivot = c.pivot;
        rt->sizeDelta = c.sizeDelta;
        // Set after the anchors and pivot, because it is measured from them. Changing anchors
        // afterwards would keep the object in place and alter this value instead.
        rt->SetAnchoredPosition(c.anchored);
        EXPECT_NEAR(rt->size().x, c.size.x, 1e-3f);
        EXPECT_NEAR(rt->size().y, c.size.y, 1e-3f);
        EXPECT_NEAR(rt->gameObject()->localPosition().x, c.local.x, 1e-3f);
        EXPECT_NEAR(rt->gameObject()->localPosition().y, c.local.y, 1e-3f);
        ExpectRectNear(rt->WorldRect(), c.canvasRect);
        EXPECT_NEAR(rt->anchoredPosition().x, c.anchored.x, 1e-3f);
        EXPECT_NEAR(rt->anchoredPosition().y, c.anchored.y, 1e-3f);
    }
}

TEST_F(RectTransformTest, SetSizeAndOffsetsMoveOnlyWhatTheySay) {
    auto* rt = CreateObject("Panel", parent->gameObject())->AddComponent<RectTransform>();
    rt->Stretch();
    ExpectRectNear(rt->WorldRect(), {-200, -100, 400, 200});
    // The top edge comes down 30 and the bottom edge up 50; the sides stay.
    rt->SetOffsetMax({0, -30});
    rt->SetOffsetMin({0, 50});
    // The top is at 100 - 30 = 70 and the bottom at -100 + 50 = -50, which leaves a height of 120.
    ExpectRectNear(rt->WorldRect(), {-200, -50, 400, 120});
    EXPECT_NEAR(rt->offsetMax().y, -30, 1e-3f);
    EXPECT_NEAR(rt->offsetMin().y, 50, 1e-3f);

    auto* fixed = Element("Fixed", parent->gameObject(), {0, 0}, {10, 10});
    fixed->anchorMin = {0, 0};
    fixed->anchorMax = {1, 0};
    // SetSize takes the final size, whatever the anchors. They span the parent's full width, so
    // sizeDelta.x becomes 150 - 400 = -250; they span no height, so 40 stays 40.
    fixed->SetSize({150, 40});
    EXPECT_NEAR(fixed->sizeDelta.x, -250, 1e-3f);
    EXPECT_NEAR(fixed->size().x, 150, 1e-3f);
    EXPECT_NEAR(fixed->size().y, 40, 1e-3f);
}

TEST_F(RectTransformTest, MovingTheTransformMovesTheElement) {
    auto* rt = Element("Child", parent->gameObject(), {30, 0}, {20, 20});
    rt->anchorMin = rt->anchorMax = {0, 1};
    // Changing anchors later keeps the object where it is: the anchored position follows the transform.
    Vec3 before = rt->gameObject()->localPosition();
    // The anchor is now the parent's upper-left corner (-200, 100), and the child at (30, 0) lies
    // 230 right of it and 100 below.
    EXPECT_NEAR(rt->anchoredPosition().x, 230, 1e-3f);
    rt->gameObject()->SetLocalPosition(before + Vec3{5, -7, 0});
    EXPECT_NEAR(rt->anchoredPosition().x, 235, 1e-3f);
    EXPECT_NEAR(rt->anchoredPosition().y, -107, 1e-3f);
}

// A HUD corner element stays in its corner and a full-screen panel keeps filling the screen when the
// window (or the phone's screen) changes shape.
TEST_F(RectTransformTest, AnchoredPositionsSurviveAParentResize) {
    auto* corner = CreateObject("Corner", canvas->gameObject())->AddComponent<RectTransform>();
    // With anchors and pivot all on the same corner, the anchored position is simply the margin
    // between the two corners.
    corner->anchorMin = corner->anchorMax = corner->pivot = {0, 1};
    corner->sizeDelta = {100, 50};
    corner->SetAnchoredPosition({20, -30});
    auto* panel = CreateObject("Panel", canvas->gameObject())->AddComponent<RectTransform>();
    panel->Stretch();
    // Nested: a badge at the lower-right of the panel.
    auto* badge = CreateObject("Badge", panel->gameObject())->AddComponent<RectTransform>();
    badge->anchorMin = badge->anchorMax = badge->pivot = {1, 0};
    badge->sizeDelta = {40, 40};
    badge->SetAnchoredPosition({-10, 10});

    // The same elements go through all the sizes in turn, so a drift left by one resize would show
    // in the next.
    for (auto [w, h] : {std::pair{1080, 2340}, std::pair{1536, 2048}, std::pair{1080, 1920}}) {
        SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
        SetScreen(w, h);
        // The frame loop brings every element up to date before drawing, so the transforms the drawer
        // reads are right without anyone asking for an anchored position.
        UI::ApplyLayouts();
        // Expected places come from the canvas size, not from w and h, because the canvas is
        // scaled to the screen.
        const Vec2 size = canvas->canvasSize();
        const Vec3 cornerAt = corner->gameObject()->localPosition();
        EXPECT_NEAR(cornerAt.x, -size.x / 2 + 20, 1e-2f);
        EXPECT_NEAR(cornerAt.y, size.y / 2 - 30, 1e-2f);
        ExpectRectNear(panel->WorldRect(), {-size.x / 2, -size.y / 2, size.x, size.y}, 1e-2f);
        // The badge's right edge is 10 inside the panel's, so its left edge is 10 + 40 = 50 from
        // that side.
        ExpectRectNear(badge->WorldRect(), {size.x / 2 - 50, -size.y / 2 + 10, 40, 40}, 1e-2f);
        // Asked for only after the transforms were checked, so this call cannot be what brought
        // them up to date.
        EXPECT_NEAR(corner->anchoredPosition().x, 20, 1e-3f);
        EXPECT_NEAR(corner->anchoredPosition().y, -30, 1e-3f);
    }
}

TEST_F(RectTransformTest, ReparentingKeepsTheWorldPositionNotTheOldAnchoring) {
    auto* other = Element("Other", canvas->gameObject(), {300, 300}, {100, 100});
    auto* rt = Element("Moving", parent->gameObject(), {50, 0}, {10, 10});
    rt->gameObject()->SetParent(other->gameObject(), WorldPositionStays::Yes);
    ExpectRectNear(rt->WorldRect(), {45, -5, 10, 10});
    // The world x of 50 is now measured from the new parent's centre at 300: 50 - 300 = -250.
    EXPECT_NEAR(rt->anchoredPosition().x, -250, 1e-3f);
}

TEST_F(RectTransformTest, HitTestFollowsScaleAndRotation) {
    // Covers x 50 to 150 and y -10 to 10 before it is turned or scaled.
    auto* rt = Element("Box", canvas->gameObject(), {100, 0}, {100, 20});
    EXPECT_TRUE(rt->ContainsCanvasPoint({140, 0}));
    EXPECT_FALSE(rt->ContainsCanvasPoint({100, 30}));
    rt->gameObject()->SetLocalRotationZ(90);  // now 20 wide and 100 tall
    EXPECT_FALSE(rt->ContainsCanvasPoint({140, 0}));
    EXPECT_TRUE(rt->ContainsCanvasPoint({100, 45}));
    // Turned back first, so that the next check depends on scale alone. At double size the box
    // reaches x 200, and 190 would miss it unscaled.
    rt->gameObject()->SetLocalRotationZ(0);
    rt->gameObject()->SetLocalScale(2.f);
    EXPECT_TRUE(rt->ContainsCanvasPoint({190, 0}));
    // Scaled to nothing (a popup zooming in from zero) it covers no point at all.
    rt->gameObject()->SetLocalScale(0.f);
    // The point tested is the element's own centre.
    EXPECT_FALSE(rt->ContainsCanvasPoint({100, 0}));
}

TEST_F(UiTest, CanvasScaleBlendsWidthAndHeightInLogSpace) {
    struct Case {
        int w, h;
        float match;
        float scale;
    };
    // The scale is (w / 1080)^(1 - match) * (h / 1920)^match. In the last case the factors 2 and
    // 0.5 cancel out to 1, where a plain average would give 1.25.
    const Case cases[] = {
        {1080, 1920, 0.5f, 1.f},
        {2160, 3840, 0.5f, 2.f},
        {1080, 2340, 0.f, 1.f},
        {1080, 2340, 1.f, 2340.f / 1920.f},
        {1080, 2340, 0.5f, std::sqrt(2340.f / 1920.f)},
        {540, 1920, 0.5f, std::sqrt(0.5f)},
        {2160, 960, 0.5f, 1.f},  // twice as wide, half as tall
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h) + " match " + std::to_string(c.match));
        SetScreen(c.w, c.h);
        canvas->matchWidthOrHeight = c.match;
        EXPECT_NEAR(canvas->scaleFactor(), c.scale, 1e-4f);
        EXPECT_NEAR(canvas->canvasSize().x, c.w / c.scale, 1e-2f);
        EXPECT_NEAR(canvas->canvasSize().y, c.h / c.scale, 1e-2f);
        // The canvas centre is the screen centre; its upper-right corner the screen's.
        Vec2 size = canvas->canvasSize();
        Vec2 corner = canvas->CanvasToScreen({size.x / 2, size.y / 2});
        EXPECT_NEAR(corner.x, float(c.w), 1e-2f);
        // Screen y counts down from the top edge while canvas y points up, so the upper-right
        // corner has screen y 0.
        EXPECT_NEAR(corner.y, 0.f, 1e-2f);
        // An off-centre point sent there and back, which shows that the two mappings are inverses
        // at this scale.
        Vec2 back = canvas->ScreenToCanvas({123, 456});
        Vec2 again = canvas->CanvasToScreen(back);
        EXPECT_NEAR(again.x, 123, 1e-3f);
        EXPECT_NEAR(again.y, 456, 1e-3f);
    }
}

TEST_F(UiTest, WorldPointsMapThroughTheMainCamera) {
    auto* camera = CreateObject("Camera")->AddComponent<Camera>();
    // Half the visible height in world units: 1920 / (2 * 5) = 192.
    camera->orthographicSize = 5;  // 192 pixels per world unit on 1920 pixels
    // Off centre in x, so the mapping has to subtract the camera's position: world x 2 is one unit
    // to its right, hence 192. On the way back, -96 / 192 + 1 = 0.5.
    camera->gameObject()->SetPosition({1, 0, -10});
    Vec2 c = canvas->WorldToCanvas({2, 1});
    EXPECT_NEAR(c.x, 192, 1e-2f);
    EXPECT_NEAR(c.y, 192, 1e-2f);
    Vec2 w = canvas->CanvasToWorld({-96, 0});
    EXPECT_NEAR(w.x, 0.5f, 1e-4f);
    EXPECT_NEAR(w.y, 0.f, 1e-4f);
}

TEST_F(UiTest, ScreenRejectsEmptySizesAndClampsTheSafeArea) {
    LogCapture log;
    // An empty size is refused and logged, and the earlier width stays in force.
    Screen::Set(0, 0, {0, 0, 0, 0});
    EXPECT_EQ(Screen::width(), 1080);
    EXPECT_TRUE(log.Contains("Screen size ignored"));
    // The area runs from x -10 to 1190 and is cut to 0 to 1000. Vertically, 80 to 1980 already
    // fits in 2000, so the height is unchanged.
    Screen::Set(1000, 2000, {-10, 80, 1200, 1900});
    EXPECT_EQ(Screen::safeArea().x, 0);
    EXPECT_EQ(Screen::safeArea().width, 1000);
    EXPECT_EQ(Screen::safeArea().height, 1900);
}

}  // namespace
