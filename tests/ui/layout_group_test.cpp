/*
 * Checks where row, column and grid layout groups put their children and what sizes they give
 * them. Each test builds a container centred on the canvas, adds a group and boxes, and calls
 * UI::ApplyLayouts before it compares rectangles. That call has to be repeated after a setting
 * changes, because the results are read from the transforms it updates. Rectangles are lower-left
 * corner, width and height, with y pointing up.
 */
#include "ui_fixture.h"

using namespace eng;

namespace {

class LayoutGroupTest : public UiTest {
protected:
    // Boxes start at their parent's centre, so any other place in the results comes from the
    // group.
    RectTransform* Box(GameObject* parent, Vec2 size) { return Element("Box", parent, {0, 0}, size); }
    RectTransform* Container(Vec2 size) { return Element("Container", canvas->gameObject(), {0, 0}, size); }
};

TEST_F(LayoutGroupTest, RowsPlaceChildrenWithPaddingSpacingAndAlignment) {
    auto* row = Container({400, 100});  // spans x -200..200, y -50..50
    auto* group = row->gameObject()->AddComponent<HorizontalLayoutGroup>();
    group->padding = {10, 10, 5, 5};
    group->spacing = 20;
    group->childForceExpandWidth = group->childForceExpandHeight = false;
    group->childAlignment = TextAnchor::MiddleCenter;
    auto* a = Box(row->gameObject(), {50, 40});
    auto* b = Box(row->gameObject(), {70, 60});
    auto* hidden = Box(row->gameObject(), {500, 500});
    hidden->gameObject()->SetActive(false);  // inactive children take no place
    UI::ApplyLayouts();
    // 50 + 20 + 70 = 140 wide, centred in the 380 inside the padding.
    ExpectRectNear(a->WorldRect(), {-70, -20, 50, 40});
    // The block leaves 240 of the 380 free, 120 on each side, so it starts at -190 + 120 = -70 and
    // this box at -70 + 50 + 20 = 0. Heights are centred child by child.
    ExpectRectNear(b->WorldRect(), {0, -30, 70, 60});

    group->childAlignment = TextAnchor::UpperLeft;
    UI::ApplyLayouts();
    // Both tops now sit at 50 - 5 = 45, so the lower edges differ: 45 - 40 = 5 and 45 - 60 = -15.
    ExpectRectNear(a->WorldRect(), {-190, 5, 50, 40});
    ExpectRectNear(b->WorldRect(), {-120, -15, 70, 60});
}

TEST_F(LayoutGroupTest, ControlledSizesShareTheRoomByFlexibility) {
    auto* column = Container({100, 300});
    auto* group = column->gameObject()->AddComponent<VerticalLayoutGroup>();
    group->childControlWidth = group->childControlHeight = true;
    group->childForceExpandHeight = false;
    group->spacing = 10;
    // The 1 x 1 size is a dummy: with both dimensions controlled, the group overwrites it.
    auto* fixed = Box(column->gameObject(), {1, 1});
    auto* fixedElement = fixed->gameObject()->AddComponent<LayoutElement>();
    fixedElement->preferredHeight = 90;
    auto* grow = Box(column->gameObject(), {1, 1});
    auto* growElement = grow->gameObject()->AddComponent<LayoutElement>();
    growElement->preferredHeight = 50;
    growElement->flexibleHeight = 1;
    auto* skipped = Box(column->gameObject(), {30, 30});
    // Left out of the layout, it keeps its own size and centre, and adds no spacing to the column.
    skipped->gameObject()->AddComponent<LayoutElement>()->ignoreLayout = true;
    UI::ApplyLayouts();
    // 90 + 10 + the rest (200) for the flexible one; both as wide as the column.
    ExpectRectNear(fixed->WorldRect(), {-50, 60, 100, 90});
    // The flexible child gets its preferred 50 plus all of the spare 150. It runs from 50, which
    // is 10 below the fixed one, down to the column's lower edge at -150.
    ExpectRectNear(grow->WorldRect(), {-50, -150, 100, 200});
    ExpectRectNear(skipped->WorldRect(), {-15, -15, 30, 30});

    // Short of room, everyone shrinks from preferred towards minimum by the same share.
    column->sizeDelta = {100, 110};  // 100 for the children after spacing
    // Each child gives up half of its own range: 25 of the 50 between 90 and 40, and 15 of the 30
    // between 50 and 20.
    fixedElement->minHeight = 40;
    growElement->minHeight = 20;
    UI::ApplyLayouts();
    // Minimums 60, preferred 140: 100 is halfway, so 65 and 35.
    EXPECT_NEAR(fixed->size().y, 65, 1e-3f);
    EXPECT_NEAR(grow->size().y, 35, 1e-3f);
}

TEST_F(LayoutGroupTest, LabelsAskForTheirTextSize) {
    auto* row = Container({1000, 100});
    auto* group = row->gameObject()->AddComponent<HorizontalLayoutGroup>();
    // Heights stay uncontrolled, which is why the icon is still 30 tall at the end.
    group->childControlWidth = true;
    group->childForceExpandWidth = false;
    auto* label = Box(row->gameObject(), {1, 100})->gameObject()->AddComponent<Text>();
    label->fontSize = 20;
    label->SetText("abcd");  // 44 wide with the fixed measuring
    auto* icon = Box(row->gameObject(), {30, 30});
    UI::ApplyLayouts();
    // Controlled, a child that tells nothing about its size gets none.
    EXPECT_EQ(icon->size().x, 0);
    icon->gameObject()->AddComponent<LayoutElement>()->preferredWidth = 30;
    UI::ApplyLayouts();
    EXPECT_NEAR(label->GetComponent<RectTransform>()->size().x, 44, 1e-3f);
    // The icon follows the label directly, as no spacing is set, and its top touches the row's
    // upper edge at 50.
    ExpectRectNear(icon->WorldRect(), {-500 + 44, 20, 30, 30});
}

TEST_F(LayoutGroupTest, GridsFillRowsFromTheTopLeft) {
    auto* panel = Container({330, 400});
    auto* grid = panel->gameObject()->AddComponent<GridLayoutGroup>();
    // The cell size replaces the boxes' own 1 x 1.
    grid->cellSize = {100, 50};
    grid->gridSpacing = {10, 20};
    std::vector<RectTransform*> cells;
    for (int i = 0; i < 5; ++i) cells.push_back(Box(panel->gameObject(), {1, 1}));
    UI::ApplyLayouts();
    // 330 fits three columns of 100 with 10 between.
    ExpectRectNear(cells[0]->WorldRect(), {-165, 150, 100, 50});
    ExpectRectNear(cells[2]->WorldRect(), {55, 150, 100, 50});
    // The fourth cell opens the second row, one cell and one gap lower: 150 - 50 - 20 = 80.
    ExpectRectNear(cells[3]->WorldRect(), {-165, 80, 100, 50});

    // Caps the columns at two although three would fit.
    grid->constraintCount = 2;
    grid->childAlignment = TextAnchor::UpperCenter;
    UI::ApplyLayouts();
    // Two columns, 210 wide, centred.
    ExpectRectNear(cells[1]->WorldRect(), {5, 150, 100, 50});
    // The fifth cell is alone in the third row, at 150 - 2 * 70 = 10. It stays in the first
    // column; the grid is centred as a block, not row by row.
    ExpectRectNear(cells[4]->WorldRect(), {-105, 10, 100, 50});
}

}  // namespace
