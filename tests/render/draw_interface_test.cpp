/*
 * Builds small canvas trees, draws them through the render fixture and checks the commands that
 * land in `drawn`. The helpers hang images and elements below a canvas, a test then sets fill,
 * alpha or order, calls `Draw()` and reads `drawn.quads` or `drawn.texts`. Counts are exact after
 * repeated calls, so `drawn` stands for the latest frame and has to be read again after each
 * `Draw()`. Expected points are worked out in canvas units, with y upwards, and turned into screen
 * pixels by `CanvasToScreen`. Images are told apart by the red of their tint, since a quad does
 * not carry its object's name.
 */
#include "render_fixture.h"

#include "platform/ui.h"

#include <algorithm>
#include <cmath>

using namespace eng;

namespace {
// Sums the area of the quads by the shoelace formula, in square pixels. A triangle sent as a quad
// with its last corner repeated works too, because the edge between two equal corners adds zero.
// Pieces that overlap are counted twice, so a total that matches the expected area also speaks
// against overlaps.
float TriangleFanArea(const std::vector<QuadCmd>& quads) {
    float area = 0;
    for (const QuadCmd& q : quads) {
        float twice = 0;
        for (int i = 0; i < 4; ++i) {
            Vec2 a = q.corners[i], b = q.corners[(i + 1) % 4];
            twice += a.x * b.y - b.x * a.y;
        }
        // The absolute value is taken per quad, so pieces wound in opposite directions add up
        // instead of cancelling out.
        area += std::fabs(twice) / 2;
    }
    return area;
}

// Adds canvas helpers to the shared fixture. They return raw pointers to objects and components
// made through `CreateObject` and `AddComponent`, and the tests never delete them.
class InterfaceDrawTest : public RenderTest {
protected:
    Canvas* MakeCanvas(int order) {
        GameObject* g = CreateObject("canvas");
        auto* canvas = g->AddComponent<Canvas>();
        canvas->sortingOrder = order;
        return canvas;
    }
    // `at` is relative to the parent, so the scales of the objects above also shrink or stretch
    // the offset, not just the size.
    GameObject* Element(GameObject* parent, Vec2 at, Vec2 size) {
        GameObject* g = CreateObject("element", parent);
        auto* rt = g->AddComponent<RectTransform>();
        rt->sizeDelta = size;
        g->SetLocalPosition({at});
        return g;
    }
    // Green, blue and alpha stay 1, which leaves red free as a tag and lets a test read the group
    // alphas straight from the tint's alpha.
    UIImage* ImageAt(GameObject* parent, Vec2 at, Vec2 size, float red) {
        auto* image = Element(parent, at, size)->AddComponent<UIImage>();
        image->color = {red, 1, 1, 1};
        return image;
    }
};
}  // namespace

// The canvas that must end on top is made first, so drawing in order of creation would fail.
// Within the lower canvas the two images share one place and must keep their order in the tree,
// 0.1 before 0.15.
TEST_F(InterfaceDrawTest, CanvasesDrawOverTheWorldInTheirSortingOrder) {
    MakeCamera(5);
    // The sprite's colour is left alone and is expected as red 1, a tag no image here uses.
    CreateObject("world")->AddComponent<SpriteRenderer>()->sprite = MakeSprite("dot", 4, 4);
    Canvas* top = MakeCanvas(2);
    Canvas* bottom = MakeCanvas(1);
    ImageAt(top->gameObject(), {0, 0}, {10, 10}, 0.2f);
    ImageAt(bottom->gameObject(), {0, 0}, {10, 10}, 0.1f);
    ImageAt(bottom->gameObject(), {0, 0}, {10, 10}, 0.15f);
    Draw();
    ASSERT_EQ(drawn.quads.size(), 4u);
    EXPECT_FLOAT_EQ(drawn.quads[0].tint.r, 1.f);  // the world sprite
    EXPECT_FLOAT_EQ(drawn.quads[1].tint.r, 0.1f);
    EXPECT_FLOAT_EQ(drawn.quads[2].tint.r, 0.15f);
    EXPECT_FLOAT_EQ(drawn.quads[3].tint.r, 0.2f);
}

// The nested scale applies to both offset and size: the image's centre lies at 100 + 200 * 0.5 =
// 200 and -300 + 100 * 0.5 = -250 in canvas units, and its 120 x 60 becomes 60 x 30. Corner 0 is
// the top left and corner 2 the bottom right, which fixes the corner order the other tests rely
// on.
TEST_F(InterfaceDrawTest, ImageCornersGoThroughTheCanvasScale) {
    Canvas* canvas = MakeCanvas(0);
    GameObject* panel = Element(canvas->gameObject(), {100, -300}, {400, 400});
    panel->SetLocalScale(0.5f);
    UIImage* image = ImageAt(panel, {200, 100}, {120, 60}, 1);
    Draw();
    ASSERT_EQ(drawn.quads.size(), 1u);
    const QuadCmd& q = drawn.quads[0];
    GameObject* g = image->gameObject();
    ExpectNear(q.corners[0], canvas->CanvasToScreen(g->TransformPoint({-60, 30})), 0.05f);
    ExpectNear(q.corners[2], canvas->CanvasToScreen(g->TransformPoint({60, -30})), 0.05f);
    EXPECT_EQ(q.image, nullptr);  // no sprite: a plain colour
}

// Alphas multiply down the tree: the image in the inner group gets 0.8 * 0.5 * 0.5 = 0.2, the one
// directly in the outer group just 0.5. The inner group was added to the outer one before that
// second image, so its content comes first in the list.
TEST_F(InterfaceDrawTest, CanvasGroupAlphasMultiplyAndHideWhatIsInactive) {
    Canvas* canvas = MakeCanvas(0);
    GameObject* outer = Element(canvas->gameObject(), {0, 0}, {500, 500});
    outer->AddComponent<CanvasGroup>()->alpha = 0.5f;
    GameObject* inner = Element(outer, {0, 0}, {300, 300});
    inner->AddComponent<CanvasGroup>()->alpha = 0.5f;
    UIImage* faded = ImageAt(inner, {0, 0}, {10, 10}, 0.3f);
    faded->color.a = 0.8f;
    ImageAt(outer, {0, 0}, {10, 10}, 0.4f);
    // Two separate switches are tried, the object's and the component's. Either one has to keep
    // the image out of the list.
    ImageAt(inner, {0, 0}, {10, 10}, 0.5f)->gameObject()->SetActive(false);
    ImageAt(inner, {0, 0}, {10, 10}, 0.6f)->SetEnabled(false);
    Draw();
    ASSERT_EQ(drawn.quads.size(), 2u);
    EXPECT_FLOAT_EQ(drawn.quads[0].tint.r, 0.3f);
    EXPECT_NEAR(drawn.quads[0].tint.a, 0.8f * 0.25f, 1e-5f);
    EXPECT_FLOAT_EQ(drawn.quads[1].tint.r, 0.4f);
    EXPECT_NEAR(drawn.quads[1].tint.a, 0.5f, 1e-5f);
    // A group at zero must yield no quad at all, not a quad with alpha 0, hence the count of one.
    inner->GetComponent<CanvasGroup>()->alpha = 0;
    Draw();
    ASSERT_EQ(drawn.quads.size(), 1u);
    EXPECT_FLOAT_EQ(drawn.quads[0].tint.r, 0.4f);
}

// A fill of 0.3 keeps 60 of the 200 units across or 12 of the 40 units up, and the picture is cut
// by the same share instead of being squeezed. Horizontal from origin 1 therefore runs from 100 -
// 60 = 40 to 100 and shows u from 0.7 to 1. The picture's v grows downwards, so the bottom 30% is
// v from 0.7 to 1.
TEST_F(InterfaceDrawTest, LinearFillsCutTheRectangleAndItsPicture) {
    Canvas* canvas = MakeCanvas(0);
    UIImage* bar = ImageAt(canvas->gameObject(), {0, 0}, {200, 40}, 1);
    bar->sprite = MakeSprite("bar", 20, 4);
    bar->type = UIImage::Type::Filled;
    bar->fillAmount = 0.3f;
    struct Case {
        UIImage::FillMethod method;
        int origin;
        Vec2 topLeft, bottomRight;  // canvas units
        Vec2 uvTopLeft, uvBottomRight;
    };
    const Case cases[] = {
        {UIImage::FillMethod::Horizontal, 0, {-100, 20}, {-40, -20}, {0, 0}, {0.3f, 1}},
        {UIImage::FillMethod::Horizontal, 1, {40, 20}, {100, -20}, {0.7f, 0}, {1, 1}},
        {UIImage::FillMethod::Vertical, 0, {-100, -8}, {100, -20}, {0, 0.7f}, {1, 1}},
        {UIImage::FillMethod::Vertical, 1, {-100, 20}, {100, 8}, {0, 0}, {1, 0.3f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(static_cast<int>(c.method)) + "/" + std::to_string(c.origin));
        bar->fillMethod = c.method;
        bar->fillOrigin = c.origin;
        Draw();
        ASSERT_EQ(drawn.quads.size(), 1u);
        const QuadCmd& q = drawn.quads[0];
        ExpectNear(q.corners[0], canvas->CanvasToScreen(c.topLeft), 0.05f);
        ExpectNear(q.corners[2], canvas->CanvasToScreen(c.bottomRight), 0.05f);
        ExpectNear(q.uv[0], c.uvTopLeft, 1e-4f);
        ExpectNear(q.uv[2], c.uvBottomRight, 1e-4f);
    }
    // An empty fill leaves no quad behind, not one of zero width or height.
    bar->fillAmount = 0;
    Draw();
    EXPECT_TRUE(drawn.quads.empty());
}

// Checks a sweep by its area and by the side of the centre it lies on, without fixing how many
// triangles it is cut into.
TEST_F(InterfaceDrawTest, RadialFillSweepsFromItsOriginInItsDirection) {
    Canvas* canvas = MakeCanvas(0);
    UIImage* dial = ImageAt(canvas->gameObject(), {0, 0}, {200, 100}, 1);
    dial->type = UIImage::Type::Filled;
    dial->fillMethod = UIImage::FillMethod::Radial360;
    const Vec2 centre = canvas->CanvasToScreen({0, 0});
    // Canvas units become pixels in both directions, so the scale factor enters squared.
    const float fullArea = 200 * 100 * canvas->scaleFactor() * canvas->scaleFactor();
    struct Case {
        int origin;
        bool clockwise;
        float amount;
        int quadrantX, quadrantY;  // the screen quadrant a quarter sweep covers: -1 left/up, +1 right/down, 0 any
    };
    // The rows place origins 0 to 3 at the bottom, right, top and left. Clockwise from the bottom
    // heads left, so a quarter covers left and down. The angle is stretched with the rectangle: at
    // 0.125 the edge reaches the bottom-left corner, and the triangle of 100 x 50 / 2 = 2500 units
    // is an eighth of 20000. A true 45 degrees would give 1250. The 0.875 row spans all quadrants,
    // so its area alone is checked.
    const Case cases[] = {
        {0, true, 0.25f, -1, 1}, {0, false, 0.25f, 1, 1}, {1, true, 0.25f, 1, 1}, {2, true, 0.25f, 1, -1},
        {3, false, 0.25f, -1, 1}, {0, true, 0.125f, -1, 1}, {0, true, 0.5f, -1, 0}, {2, false, 0.5f, -1, 0},
        {1, false, 0.875f, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("origin " + std::to_string(c.origin) + (c.clockwise ? " clockwise " : " counter-clockwise ") +
                     std::to_string(c.amount));
        dial->fillOrigin = c.origin;
        dial->fillClockwise = c.clockwise;
        dial->fillAmount = c.amount;
        Draw();
        ASSERT_FALSE(drawn.quads.empty());
        EXPECT_NEAR(TriangleFanArea(drawn.quads), fullArea * c.amount, fullArea * 1e-4f);
        for (const QuadCmd& q : drawn.quads) {
            EXPECT_EQ(q.corners[2], q.corners[3]);  // triangles
            for (const Vec2& p : q.corners) {
                if (c.quadrantX) {
                    // Multiplying by the sign turns both sides into one comparison. The small
                    // slack lets points on the centre line pass despite rounding.
                    EXPECT_GE((p.x - centre.x) * c.quadrantX, -0.01f);
                }
                if (c.quadrantY) {
                    EXPECT_GE((p.y - centre.y) * c.quadrantY, -0.01f);
                }
            }
        }
    }
    // A full dial goes back to a single quad, whatever origin and direction the last case left
    // set.
    dial->fillAmount = 1;
    Draw();
    EXPECT_EQ(drawn.quads.size(), 1u);  // the whole picture
}

// One image pixel is one canvas unit here, so a border of 16 puts the inner corner at -150 + 16 =
// -134 and -50 + 16 = -34. In the picture that is u = 16 / 64 = 0.25 and v = 1 - 0.25 = 0.75. The
// list starts with the bottom-left slice, whose corner 3 is its bottom left and corner 1 its top
// right.
TEST_F(InterfaceDrawTest, SlicedImageKeepsItsCornersInCanvasUnits) {
    Canvas* canvas = MakeCanvas(0);
    auto sprite = std::make_shared<Sprite>();
    sprite->name = "frame";
    sprite->image = std::make_shared<const eng::Image>(64, 64);
    sprite->borderLeft = sprite->borderRight = sprite->borderTop = sprite->borderBottom = 16;
    UIImage* frame = ImageAt(canvas->gameObject(), {0, 0}, {300, 100}, 1);
    frame->sprite = sprite;
    frame->type = UIImage::Type::Sliced;
    Draw();
    ASSERT_EQ(drawn.quads.size(), 9u);
    const QuadCmd& bottomLeft = drawn.quads[0];
    ExpectNear(bottomLeft.corners[3], canvas->CanvasToScreen({-150, -50}), 0.05f);
    ExpectNear(bottomLeft.corners[1], canvas->CanvasToScreen({-134, -34}), 0.05f);
    ExpectNear(bottomLeft.uv[1], {0.25f, 0.75f}, 1e-4f);
}

// A rounded bar grows with rounded ends: the slices are laid over the part the fill uncovers.
TEST_F(InterfaceDrawTest, ALinearFillOfASlicedPictureKeepsItsEnds) {
    Canvas* canvas = MakeCanvas(0);
    auto sprite = std::make_shared<Sprite>();
    sprite->name = "bar";
    sprite->image = std::make_shared<const eng::Image>(64, 40);
    // With no border at the top or bottom there is a single row of slices, three quads instead of
    // nine.
    sprite->borderLeft = sprite->borderRight = 20;
    UIImage* bar = ImageAt(canvas->gameObject(), {0, 0}, {400, 40}, 1);
    bar->sprite = sprite;
    bar->type = UIImage::Type::Filled;
    struct Case {
        int origin;
        float amount;
        float left, right;  // canvas x of the drawn ends
    };
    // Half of 400 units runs from -200 to 0, a quarter from the right end from 100 to 200. In the
    // second case 100 - 2 * 20 = 60 units remain for the middle, so both ends still fit at full
    // width.
    for (Case c : {Case{0, 0.5f, -200, 0}, Case{1, 0.25f, 100, 200}}) {
        SCOPED_TRACE(c.origin);
        bar->fillOrigin = c.origin;
        bar->fillAmount = c.amount;
        Draw();
        ASSERT_EQ(drawn.quads.size(), 3u);  // left end, middle, right end
        ExpectNear(drawn.quads[0].corners[3], canvas->CanvasToScreen({c.left, -20}), 0.05f);
        ExpectNear(drawn.quads[0].corners[1], canvas->CanvasToScreen({c.left + 20, 20}), 0.05f);
        ExpectNear(drawn.quads[2].corners[1], canvas->CanvasToScreen({c.right, 20}), 0.05f);
        ExpectNear(drawn.quads[2].uv[1], {1, 0}, 1e-4f);  // the whole right end of the picture
    }
    bar->fillAmount = 0;
    Draw();
    EXPECT_TRUE(drawn.quads.empty());
}

// Markup splits the text into a plain and a bold run, and each run becomes its own command in the
// same order. Font size and canvas scale travel separately: `sizePx` is the run's own, while
// `scale` holds the canvas factor times the object's 1.5.
TEST_F(InterfaceDrawTest, TextRunsDrawAtTheirBaselineThroughTheCanvas) {
    Canvas* canvas = MakeCanvas(0);
    GameObject* g = Element(canvas->gameObject(), {50, 80}, {600, 100});
    g->SetLocalScale(1.5f);
    g->AddComponent<CanvasGroup>()->alpha = 0.5f;
    auto* text = g->AddComponent<Text>();
    text->fontSize = 40;
    text->color = {1, 0.5f, 0, 0.8f};
    text->SetText("Tap <b>here</b>");
    const auto& runs = text->Runs();
    ASSERT_EQ(runs.size(), 2u);
    Draw();
    ASSERT_EQ(drawn.texts.size(), 2u);
    for (std::size_t i = 0; i < runs.size(); ++i) {
        SCOPED_TRACE(i);
        const TextCmd& t = drawn.texts[i];
        EXPECT_EQ(t.utf8, runs[i].utf8);
        EXPECT_EQ(t.style, runs[i].style);
        EXPECT_FLOAT_EQ(t.sizePx, runs[i].sizePx);
        EXPECT_NEAR(t.scale, canvas->scaleFactor() * 1.5f, 1e-4f);
        EXPECT_NEAR(t.color.a, runs[i].color.a * 0.5f, 1e-5f);
        EXPECT_EQ(t.rotationDeg, 0.f);
        ExpectNear(t.origin, canvas->CanvasToScreen(g->TransformPoint(runs[i].origin)), 0.05f);
    }
    EXPECT_EQ(drawn.texts[1].style, FontStyle::Bold);
    g->SetLocalRotationZ(90);
    Draw();
    ASSERT_EQ(drawn.texts.size(), 2u);
    EXPECT_NEAR(drawn.texts[0].rotationDeg, 90.f, 1e-3f);  // counter-clockwise as seen
}

// What a closed popup would draw, foreseen where its layout puts it: its images exactly as they are drawn
// once it is switched on, faded in, and nothing of what is shown now.
TEST_F(InterfaceDrawTest, SwitchedOffObjectsAreForeseenAsTheyWillBeDrawn) {
    Canvas* canvas = MakeCanvas(0);
    GameObject* root = canvas->gameObject();
    // Already on show, so its red of 0.1 must be missing from the foreseen list.
    ImageAt(root, {0, 0}, {40, 40}, 0.1f)->sprite = MakeSprite("shown", 8, 8);
    GameObject* popup = Element(root, {100, 50}, {300, 200});
    popup->AddComponent<CanvasGroup>()->alpha = 0;  // faded out on closing
    popup->SetActive(false);
    UIImage* panel = ImageAt(popup, {0, 0}, {300, 200}, 0.3f);
    panel->sprite = MakeSprite("panel", 16, 16);
    GameObject* off = Element(popup, {10, 10}, {50, 50});
    off->SetActive(false);  // switched off under the switched-off popup as well
    ImageAt(off, {0, 0}, {50, 50}, 0.4f)->sprite = MakeSprite("icon", 8, 8);
    ImageAt(popup, {0, 0}, {20, 20}, 0.5f)->SetEnabled(false);  // a switched-off image is not drawn when shown
    // A picture still to paint is left to the painting ahead, not painted on the game's thread.
    auto unpainted = std::make_shared<Sprite>();
    unpainted->image = SpriteImage::Painted(8, 8, [] { return Image(8, 8, {255, 255, 255, 255}); });
    ImageAt(popup, {0, 0}, {30, 30}, 0.6f)->sprite = unpainted;

    // Called while the popup is still off and before any `Draw()` in this test, so positions must
    // come from the layout itself and not from an earlier frame.
    const std::vector<QuadCmd> foreseen = Draw::QuadsOfSwitchedOff();
    // Asking for the quads must not run the painter; the image would be ready if it had.
    EXPECT_FALSE(unpainted->image.Ready());
    std::vector<float> reds;
    for (const QuadCmd& q : foreseen) reds.push_back(q.tint.r);
    EXPECT_EQ(reds, (std::vector<float>{0.3f, 0.4f}));

    // Shown, the popup draws those very quads, opaque once faded in.
    popup->SetActive(true);
    // `off` has its own switch, so turning on the popup alone would leave the icon undrawn.
    off->SetActive(true);
    popup->GetComponent<CanvasGroup>()->alpha = 1;
    Draw();
    for (const QuadCmd& want : foreseen) {
        SCOPED_TRACE(want.tint.r);
        // The quad is searched for instead of indexed, because the real frame also holds the image
        // shown from the start and the one that was unpainted. Image and tint must match exactly;
        // corners may differ by a thousandth of a pixel.
        auto same = std::find_if(drawn.quads.begin(), drawn.quads.end(), [&](const QuadCmd& q) {
            if (q.image != want.image || q.tint.r != want.tint.r || q.tint.a != want.tint.a) return false;
            for (int i = 0; i < 4; ++i)
                if (std::fabs(q.corners[i].x - want.corners[i].x) > 1e-3f || std::fabs(q.corners[i].y - want.corners[i].y) > 1e-3f) return false;
            return true;
        });
        EXPECT_NE(same, drawn.quads.end());
    }
}
