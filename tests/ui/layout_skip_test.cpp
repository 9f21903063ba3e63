// A layout pass is passed over only when laying out would change nothing: after each kind of change the
// game makes through public fields or setters, the frame's layout leaves every element where a forced pass
// over the same scene puts it; and a frame with no change is passed over.
#include "ui_fixture.h"

#include "platform/render.h"

#include <functional>
#include <string>
#include <vector>

using namespace eng;

namespace {

class LayoutSkipTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        // A row that sizes its children, with a label, a picture, a sized element and a nested column.
        row = Element("Row", canvas->gameObject(), {0, 0}, {600, 120});
        group = row->gameObject()->AddComponent<HorizontalLayoutGroup>();
        group->childControlWidth = group->childControlHeight = true;
        group->childForceExpandWidth = false;
        group->spacing = 8;
        label = Element("Label", row->gameObject(), {0, 0}, {10, 10})->gameObject()->AddComponent<Text>();
        label->SetText("Gold");
        picture = Element("Picture", row->gameObject(), {0, 0}, {10, 10})->gameObject()->AddComponent<UIImage>();
        picture->sprite = Sprites::Register("layout_skip_40", Image(40, 30, {255, 255, 255, 255}));
        element = Element("Sized", row->gameObject(), {0, 0}, {10, 10})->gameObject()->AddComponent<LayoutElement>();
        element->minWidth = 50;
        column = Element("Column", row->gameObject(), {0, 0}, {10, 10});
        column->gameObject()->AddComponent<VerticalLayoutGroup>()->childControlHeight = true;
        inner = Element("Inner", column->gameObject(), {0, 0}, {30, 30})->gameObject()->AddComponent<LayoutElement>();
        inner->minHeight = 20;
        // A badge in the picture's corner: no group places it, but it keeps its anchored position when the
        // picture is resized.
        corner = Element("Corner", picture->gameObject(), {0, 0}, {10, 10});
        corner->anchorMin = corner->anchorMax = {1, 1};
        corner->SetAnchoredPosition({-5, -5});
        Settle();
    }
    void TearDown() override {
        UI::SetLayoutPasses(UI::LayoutPasses::WhenInputsChange);
        UiTest::TearDown();
    }
    void Settle() {
        for (int i = 0; i < 4; ++i) Frame();
    }
    // Where every element under the canvas stands and its size, as the fields hold them: a query of an
    // element's rectangle would bring it up to date itself.
    std::vector<float> Placement() const {
        std::vector<float> out;
        std::function<void(const GameObject*)> walk = [&](const GameObject* g) {
            if (const auto* rt = g->GetComponent<RectTransform>()) {
                const Vec3 p = g->localPosition();
                out.insert(out.end(), {p.x, p.y, rt->sizeDelta.x, rt->sizeDelta.y});
            }
            for (int i = 0; i < g->childCount(); ++i) walk(g->GetChild(i));
        };
        walk(canvas->gameObject());
        return out;
    }

public:  // the cases below change them
    eng::Canvas* Canvas() const { return canvas; }
    RectTransform *row = nullptr, *column = nullptr, *corner = nullptr;
    HorizontalLayoutGroup* group = nullptr;
    Text* label = nullptr;
    UIImage* picture = nullptr;
    LayoutElement *element = nullptr, *inner = nullptr;
};

TEST_F(LayoutSkipTest, AFrameAfterAChangeLaysOutAsAForcedPassWould) {
    struct Case {
        const char* name;
        std::function<void(LayoutSkipTest&)> change;
    };
    const Case cases[] = {
        {"the row resized", [](LayoutSkipTest& t) { t.row->sizeDelta = {700, 140}; }},
        {"the row's anchors moved", [](LayoutSkipTest& t) { t.row->anchorMax = {0.6f, 0.5f}; }},
        {"the row's pivot moved", [](LayoutSkipTest& t) { t.row->pivot = {0, 0}; }},
        {"the label's text", [](LayoutSkipTest& t) { t.label->SetText("Gold and gems"); }},
        {"the label's font size", [](LayoutSkipTest& t) { t.label->fontSize = 60; }},
        {"the label's style", [](LayoutSkipTest& t) { t.label->fontStyle = FontStyle::Bold; }},
        {"the picture's sprite", [](LayoutSkipTest& t) {
             t.picture->sprite = Sprites::Register("layout_skip_90", Image(90, 30, {255, 255, 255, 255}));
         }},
        {"the picture sliced", [](LayoutSkipTest& t) { t.picture->type = UIImage::Type::Sliced; }},
        {"an element's minimum width", [](LayoutSkipTest& t) { t.element->minWidth = 120; }},
        {"an element's flexibility", [](LayoutSkipTest& t) { t.element->flexibleWidth = 1; }},
        {"an element left out of the layout", [](LayoutSkipTest& t) { t.element->ignoreLayout = true; }},
        {"a nested element's height", [](LayoutSkipTest& t) { t.inner->minHeight = 90; }},
        {"the group's padding", [](LayoutSkipTest& t) { t.group->padding.left = 40; }},
        {"the group's spacing", [](LayoutSkipTest& t) { t.group->spacing = 30; }},
        {"the group's alignment", [](LayoutSkipTest& t) { t.group->childAlignment = TextAnchor::MiddleRight; }},
        {"the group's expansion", [](LayoutSkipTest& t) { t.group->childForceExpandWidth = true; }},
        {"a placed child moved", [](LayoutSkipTest& t) { t.element->gameObject()->SetLocalPosition({300, 300, 0}); }},
        {"a child hidden", [](LayoutSkipTest& t) { t.label->gameObject()->SetActive(false); }},
        {"the group switched off", [](LayoutSkipTest& t) { t.group->SetEnabled(false); }},
        {"a child added", [](LayoutSkipTest& t) { Element("Added", t.row->gameObject(), {0, 0}, {70, 70}); }},
        {"a child put last", [](LayoutSkipTest& t) { t.label->gameObject()->SetAsLastSibling(); }},
        {"the screen turned", [](LayoutSkipTest&) { SetScreen(1920, 1080); }},
        {"the canvas made for a taller screen", [](LayoutSkipTest& t) { t.Canvas()->referenceResolution = {1080, 2340}; }},
        {"a position asked between frames while the picture was larger", [](LayoutSkipTest& t) {
             RectTransform* frame = t.picture->gameObject()->GetComponent<RectTransform>();
             const Vec2 size = frame->sizeDelta;
             frame->sizeDelta = size + Vec2{200, 200};
             (void)t.corner->anchoredPosition();  // keeps the badge at the corner of the larger picture
             frame->sizeDelta = size;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ResetWorld();
        const UI::LayoutPassCounts settled = UI::CountLayoutPasses();
        c.change(*this);
        Frame();
        EXPECT_EQ(UI::CountLayoutPasses().run, settled.run + 1) << "the change was not seen";
        // A few frames later, passed over or not, everything stands where forced passes put it.
        Settle();
        const std::vector<float> skipping = Placement();
        UI::SetLayoutPasses(UI::LayoutPasses::EveryFrame);
        for (int i = 0; i < 3; ++i) UI::ApplyLayouts();
        UI::SetLayoutPasses(UI::LayoutPasses::WhenInputsChange);
        EXPECT_EQ(skipping, Placement());
    }
}

TEST_F(LayoutSkipTest, FramesWithoutChangesArePassedOverAndFieldsSetToTheirValuesChangeNothing) {
    const UI::LayoutPassCounts settled = UI::CountLayoutPasses();
    EXPECT_GT(settled.skipped, 0) << "four frames of a still row settle";
    const std::vector<float> before = Placement();
    // What the game writes every frame whether or not it changed (a safe-area panel's offsets, a preset's
    // minimum size, a label set to the text it shows) is no change.
    row->sizeDelta = Vec2{600, 120};
    element->minWidth = 50;
    label->SetText("Gold");
    element->gameObject()->SetLocalPosition(element->gameObject()->localPosition());
    for (int i = 0; i < 10; ++i) Frame();
    EXPECT_EQ(UI::CountLayoutPasses().run, settled.run);
    EXPECT_EQ(UI::CountLayoutPasses().skipped, settled.skipped + 10);
    EXPECT_EQ(Placement(), before);
}

}  // namespace
