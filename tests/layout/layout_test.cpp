/*
 * Checks how the layout components react to the shape of the screen. The ratio of the longer to
 * the shorter side picks a class, the class picks a preset or a set of additions, and the result
 * is read from the sibling layout component or from the panel's offsets. A case sets the screen,
 * runs a frame so that the components can apply the change, and then compares. The screen is
 * shared state that lasts from one step to the next, so the order of sizes inside a test matters.
 */
#include "../ui/ui_fixture.h"

#include "layout/adjust_rect_transform_for_safe_area.h"
#include "layout/layout_support_display.h"
#include "layout/ratio_resolution.h"

using namespace eng;

namespace {

class LayoutTest : public UiTest {
protected:
    // The rectangle is x, y, width and height in pixels: {0, 80, 1080, 2260} on a screen 2340 high
    // leaves 80 pixels outside the safe area.
    static void SetScreenWithSafeArea(int w, int h, Rect safe) { Screen::Set(w, h, safe); }
};

TEST_F(LayoutTest, ScreensFallIntoRatioClasses) {
    struct Case {
        int w, h;
        RatioClass expected;
    };
    // The rows sit on both sides of the bounds. 1500 / 1000 = 1.5 is still a tablet while 1.501 is
    // normal; 1.999 is normal, exactly 2 is Equal2 and 2.001 is Large2. 2160x1080 shows that the
    // orientation doesn't count.
    const Case cases[] = {
        {1080, 2160, RatioClass::Equal2},  {2160, 1080, RatioClass::Equal2}, {1080, 2340, RatioClass::Large2},
        {1080, 1920, RatioClass::Normal},  {1536, 2048, RatioClass::Tablet}, {1000, 1500, RatioClass::Tablet},
        {1000, 1501, RatioClass::Normal},  {1000, 1999, RatioClass::Normal}, {1000, 2001, RatioClass::Large2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
        SetScreen(c.w, c.h);
        EXPECT_NEAR(RatioResolution::GetResolution(), float(std::max(c.w, c.h)) / float(std::min(c.w, c.h)), 1e-6f);
        EXPECT_EQ(RatioResolution::Current(), c.expected);
    }
    // The safe-area component moves the tablet bound.
    EXPECT_EQ(RatioResolution::Classify(1.7f, 1.8f), RatioClass::Tablet);
}

TEST_F(LayoutTest, ElementPresetsFollowTheScreenShape) {
    auto* rt = Element("Cell", canvas->gameObject(), {0, 0}, {10, 10});
    auto* element = rt->gameObject()->AddComponent<LayoutElement>();
    auto* support = rt->gameObject()->AddComponent<LayoutSupportDisplay>();
    support->layoutNormalRatio = LayoutValue{120, 80};
    support->layoutLarge2Ratio = LayoutValue{100, 60};
    // With useDefaultValue set the component leaves the element alone, so the 1 x 1 given here
    // must not show up.
    support->layoutTabletRatio = LayoutValue{1, 1, /*useDefaultValue=*/true};
    // No Equal2 preset: such screens keep what the layout made.
    SetScreen(1080, 1920);
    Frame();
    EXPECT_EQ(element->minWidth, 120);
    EXPECT_EQ(element->minHeight, 80);
    SetScreen(1080, 2340);
    Frame();
    EXPECT_EQ(element->minWidth, 100);
    EXPECT_EQ(element->minHeight, 60);
    // Ratios 2 and 1.333 lead to the missing Equal2 preset and to the tablet preset that asks for
    // defaults. Neither writes, so the 100 x 60 of the Large2 step stays. An applied tablet preset
    // would show as 1 x 1.
    for (auto [w, h] : {std::pair{1080, 2160}, std::pair{1536, 2048}}) {
        SetScreen(w, h);
        Frame();
        EXPECT_EQ(element->minWidth, 100);
        EXPECT_EQ(element->minHeight, 60);
    }
    // The fixed sizes followed the screen changes with this flag still off; a rate-based preset
    // turns it on.
    EXPECT_FALSE(support->isUpdate);
}

TEST_F(LayoutTest, RateBasedPresetsKeepFollowingTheirTarget) {
    auto* target = Element("Board", canvas->gameObject(), {0, 0}, {800, 600});
    auto* rt = Element("Cell", canvas->gameObject(), {0, 0}, {10, 10});
    auto* element = rt->gameObject()->AddComponent<LayoutElement>();
    auto* support = rt->gameObject()->AddComponent<LayoutSupportDisplay>();
    support->rectTarget = target;
    // With useRateRect the numbers are divisors of the target's size, not sizes: 800 / 4 = 200.
    // The test sets no screen, so it depends on the fixture starting with one in the normal class.
    support->layoutNormalRatio = LayoutValue{/*minWidth=*/4, /*minHeight=*/0, false, /*useRateRect=*/true};
    Frame();
    EXPECT_TRUE(support->isUpdate);
    EXPECT_EQ(element->minWidth, 200);
    EXPECT_EQ(element->minHeight, 1);  // a divisor of 0 gives 1
    target->sizeDelta = {1000, 600};
    // The screen is the same as before, so 1000 / 4 = 250 has to come from measuring the target
    // again.
    Frame();
    EXPECT_EQ(element->minWidth, 250);
    // A width divisor of 0 is taken the same way instead of dividing by zero.
    support->layoutNormalRatio->minWidth = 0;
    Frame();
    EXPECT_EQ(element->minWidth, 1);
}

TEST_F(LayoutTest, GroupAndGridPresetsSetMarginsSpacingAndCells) {
    auto* row = Element("Row", canvas->gameObject(), {0, 0}, {500, 100});
    auto* group = row->gameObject()->AddComponent<HorizontalLayoutGroup>();
    auto* rowSupport = row->gameObject()->AddComponent<LayoutSupportDisplay>();
    rowSupport->layoutSupportType = LayoutSupportType::HorizontalOrVerticalLayoutGroup;
    // Left, right, top, bottom, spacing. The values all differ, so swapped fields would fail the
    // checks.
    rowSupport->layoutGroupTabletRatio = HorizontalOrVerticalLayoutValue{1, 2, 3, 4, 12.5f};

    auto* panel = Element("Grid", canvas->gameObject(), {0, 0}, {500, 500});
    auto* grid = panel->gameObject()->AddComponent<GridLayoutGroup>();
    auto* gridSupport = panel->gameObject()->AddComponent<LayoutSupportDisplay>();
    gridSupport->layoutSupportType = LayoutSupportType::GirdLayOutGroup;
    // Left, right, top, bottom, then cell size and spacing.
    gridSupport->gridLayoutGroupTabletRatio = GridLayoutGroupValue{5, 6, 7, 8, {90, 70}, {3, 4}};

    SetScreen(1536, 2048);
    Frame();
    EXPECT_EQ(group->padding.left, 1);
    EXPECT_EQ(group->padding.right, 2);
    EXPECT_EQ(group->padding.top, 3);
    EXPECT_EQ(group->padding.bottom, 4);
    EXPECT_EQ(group->spacing, 12.5f);
    EXPECT_EQ(grid->padding.left, 5);
    EXPECT_EQ(grid->padding.bottom, 8);
    EXPECT_EQ(grid->cellSize, Vec2(90, 70));
    EXPECT_EQ(grid->gridSpacing, Vec2(3, 4));

    // The wrong sibling is reported once, not every frame.
    LogCapture log;
    auto* lonely = CreateObject("Lonely", canvas->gameObject())->AddComponent<LayoutSupportDisplay>();
    lonely->layoutSupportType = LayoutSupportType::GirdLayOutGroup;
    lonely->gridLayoutGroupTabletRatio = GridLayoutGroupValue{};
    // With the flag on, the component has work to do in both frames below, which gives the count
    // of 1 its meaning.
    lonely->isUpdate = true;
    Frame();
    Frame();
    EXPECT_EQ(log.Count("LayoutSupportDisplay on Lonely: no GridLayoutGroup to adjust"), 1);
}

class SafeAreaTest : public LayoutTest {
protected:
    // Builds a stretched panel, so its offsets read directly as the distance its edges moved. The
    // additions differ between classes, which lets a wrong class show up in the numbers. It needs
    // a live canvas and points the panel member at the new object.
    AdjustRectTransformForSafeArea* Panel() {
        auto* rt = CreateObject("Safe", canvas->gameObject())->AddComponent<RectTransform>();
        rt->Stretch();
        panel = rt;
        auto* adjust = rt->gameObject()->AddComponent<AdjustRectTransformForSafeArea>();
        adjust->addWidthScreenNormal = 10;
        adjust->addHeightScreenNormal = 20;
        adjust->addWidthScreenRatioLarge2 = 4;
        adjust->addHeightcreenRatioLarge2 = 6;
        adjust->addOffSetMaxLarge2 = {0, -3};
        adjust->addOffSetMinLarge2 = {1, 0};
        adjust->addWidthScreenRatioEqual2 = 8;
        adjust->addHeightcreenRatioEqual2 = 12;
        adjust->addWidthScreenRatioTablet = 2;
        adjust->addHeightcreenRatioTablet = 2;
        adjust->bannerHeightMobile = 90;
        adjust->bannerHeightLarge2 = 110;
        adjust->bannerHeightTable = 130;
        return adjust;
    }
    RectTransform* panel = nullptr;
};

TEST_F(SafeAreaTest, ANotchPullsTheEdgesInByClass) {
    struct Case {
        const char* name;
        int w, h;
        Rect safe;
        bool banner;
        float widthSafe, heightSafe, bannerHeight;
        Vec2 offsetMax, offsetMin;  // what the panel ends with, ratio 2
    };
    const float normalRatio = 1920.f / 1080.f;
    // The pixels outside the safe area plus the class addition give widthSafe and heightSafe: 80 +
    // 4 = 84 and 80 + 6 = 86. The canvas ratio of 2 halves them to 42 and 43, and the banner adds
    // its height at the bottom unhalved. The Large2 offsets show on the axis the notch doesn't
    // move: x = 1 upright, y = -3 in landscape.
    const Case cases[] = {
        // An 80-pixel notch on a tall phone, with banner room.
        {"large2 notch", 1080, 2340, {0, 80, 1080, 2260}, true, 84, 86, 110, {0, -42}, {1, 43 + 110}},
        // Equal2 phones share the tall phones' banner height.
        {"equal2", 1080, 2160, {0, 0, 1080, 2160}, true, 8, 12, 110, {0, -4}, {0, 6 + 110}},
        // No notch: only the class additions (scaled by the ratio on normal phones), no banner unless asked.
        {"normal", 1080, 1920, {0, 0, 1080, 1920}, false, 10 * normalRatio, 20 * normalRatio, 0,
         {0, -5 * normalRatio}, {0, 10 * normalRatio}},
        {"tablet", 1536, 2048, {0, 0, 1536, 2048}, true, 2, 2, 130, {0, -1}, {0, 1 + 130}},
        // Landscape: the sides move instead.
        {"landscape", 2340, 1080, {80, 0, 2260, 1080}, false, 84, 86, 0, {-42, -3}, {43, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Clearing the scene takes the previous canvas and panel with it, so both are made anew
        // before they are used.
        Scene::Current().Clear();
        canvas = MakeCanvas("Canvas");
        SetScreenWithSafeArea(c.w, c.h, c.safe);
        AdjustRectTransformForSafeArea* adjust = Panel();
        adjust->adjustForBannerAd = c.banner;
        Frame();
        EXPECT_NEAR(adjust->widthSafe, c.widthSafe, 1e-3f);
        EXPECT_NEAR(adjust->heightSafe, c.heightSafe, 1e-3f);
        EXPECT_NEAR(adjust->bannerHeight, c.bannerHeight, 1e-3f);
        EXPECT_NEAR(panel->offsetMax().x, c.offsetMax.x, 1e-3f);
        EXPECT_NEAR(panel->offsetMax().y, c.offsetMax.y, 1e-3f);
        EXPECT_NEAR(panel->offsetMin().x, c.offsetMin.x, 1e-3f);
        EXPECT_NEAR(panel->offsetMin().y, c.offsetMin.y, 1e-3f);
    }
}

TEST_F(SafeAreaTest, CutoutsAddTheirSmallerSideAndAResizeMeasuresAgain) {
    SetScreenWithSafeArea(1080, 2340, {0, 100, 1080, 2240});
    AdjustRectTransformForSafeArea* adjust = Panel();
    // The smaller side of 200 x 30 is 30, added to both sums: 100 + 4 + 30 = 134 and 100 + 6 + 30
    // = 136, which halve to 67 and 68.
    adjust->cutouts = {Rect{0, 0, 200, 30}};
    Frame();
    EXPECT_NEAR(adjust->widthScreenSafe, 100, 1e-3f);
    EXPECT_NEAR(adjust->widthSafe, 100 + 4 + 30, 1e-3f);
    EXPECT_NEAR(adjust->heightSafe, 100 + 6 + 30, 1e-3f);
    EXPECT_NEAR(panel->offsetMax().y, -67, 1e-3f);

    // The phone rotates: the unsafe part is measured again and the sides move.
    SetScreenWithSafeArea(2340, 1080, {100, 0, 2240, 1080});
    Frame();
    // 2340 - 2240 leaves the same 100 pixels, so 67 and 68 return, now on x.
    EXPECT_NEAR(panel->offsetMax().x, -67, 1e-3f);
    EXPECT_NEAR(panel->offsetMin().x, 68, 1e-3f);
}

}  // namespace
