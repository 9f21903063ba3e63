// Where two recorded frames differ: the calls one list has and the other does not (in order) damage the
// pixels they touch, and nothing else does; what cannot be bounded, or covers most of the screen, is the
// whole screen.
#include "platform/draw_record.h"
#include "render_fixture.h"

#include <functional>

using namespace eng;

namespace {
// Corners run from the top left around to the bottom left in screen pixels, and without an image
// the quad is a plain colour.
QuadCmd Box(float x0, float y0, float x1, float y1, Color tint = Color::White()) {
    QuadCmd q;
    q.corners[0] = {x0, y0};
    q.corners[1] = {x1, y0};
    q.corners[2] = {x1, y1};
    q.corners[3] = {x0, y1};
    q.tint = tint;
    return q;
}

// The boxes are half-open: x0 belongs to the box and x1 does not, so a box from 100 to 200 holds
// pixel 199 but not 200.
bool Covered(const FrameDamage& d, Vec2 p) {
    for (const PixelBox& b : d.areas)
        if (p.x >= b.x0 && p.x < b.x1 && p.y >= b.y0 && p.y < b.y1) return true;
    return false;
}

using Drawing = std::function<void(Renderer2D&)>;

// The background and two boxes, the second one where `secondAt` says.
Drawing TwoBoxes(float secondAt, Color clear = Color::Black()) {
    // Captured by value, because the drawing is kept in a table and run after this function has
    // returned.
    return [=](Renderer2D& r) {
        r.BeginFrame(clear);
        r.DrawQuad(Box(0, 0, 1080, 2340, Color(0.2f, 0.3f, 0.4f, 1)));
        r.DrawQuad(Box(100, 100, 200, 200));
        r.DrawQuad(Box(secondAt, 1000, secondAt + 100, 1100));
        r.EndFrame();
    };
}
// Where the frame `after` draws differs from the one `before` draws, on a 1080x2340 screen.
FrameDamage DamageBetween(const Drawing& before, const Drawing& after) {
    // Each drawing goes into its own record, with one drawer behind both recorders. The comparison
    // is asked of the later record, with the earlier one as its argument.
    RecordingRenderer::Log log;
    RecordingRenderer drawer(log);
    FrameRecord was, is;
    FrameRecorder toWas(was, drawer), toIs(is, drawer);
    before(toWas);
    after(toIs);
    return is.DamageSince(was, 1080, 2340);
}

// A picture all opaque, or with one see-through pixel.
std::shared_ptr<const Image> Picture(bool seeThroughPixel) {
    auto image = std::make_shared<Image>(8, 8, Rgba8{10, 20, 30, 255});
    // A single pixel with alpha 200 is enough to make the whole picture count as see-through.
    if (seeThroughPixel) image->At(3, 3).a = 200;
    return image;
}

// A box at `boxAt` and a cover over it (or under it, drawn first), as a loading screen lies over the game.
enum class CoverDrawn { AfterTheBox, BeforeTheBox };
// The box always spans y 1000 to 1100, so a cover's range tells directly how much of it is hidden.
// Drawn before the box, the same cover hides nothing.
Drawing UnderCover(float boxAt, QuadCmd cover, CoverDrawn order = CoverDrawn::AfterTheBox) {
    return [=](Renderer2D& r) {
        r.BeginFrame(Color::Black());
        if (order == CoverDrawn::BeforeTheBox) r.DrawQuad(cover);
        r.DrawQuad(Box(boxAt, 1000, boxAt + 100, 1100));
        if (order == CoverDrawn::AfterTheBox) r.DrawQuad(cover);
        r.EndFrame();
    };
}
// Spans the full width from y0 to y1. The default colour has alpha 1, so without an image it hides
// what lies beneath.
QuadCmd Cover(float y0, float y1, Color tint = Color(0.2f, 0.3f, 0.4f, 1), std::shared_ptr<const Image> image = nullptr) {
    QuadCmd q = Box(0, y0, 1080, y1, tint);
    q.image = std::move(image);
    return q;
}
}  // namespace

TEST(FrameDamageTest, AChangeHiddenInBothFramesByWhatIsDrawnOverItDamagesNothing) {
    const auto opaque = Picture(false), seeThrough = Picture(true);
    struct Case {
        const char* name;
        Drawing before, after;
        FrameDamage::Kind kind;
    };
    // In each row the box moves from x 500 to 700. A cover from 800 to 1300 holds it whole; one
    // ending at 1050 leaves its lower 50 rows in view. A cover that moves from 800 to 790 is
    // itself a change, even though the box stays hidden. At 999.5 the cover's edge cuts through a
    // row of pixels that the box's damage reaches, so that row is not fully hidden.
    const std::vector<Case> cases = {
        {"under an opaque colour", UnderCover(500, Cover(800, 1300)), UnderCover(700, Cover(800, 1300)), FrameDamage::Kind::None},
        {"under an opaque picture", UnderCover(500, Cover(800, 1300, Color::White(), opaque)),
         UnderCover(700, Cover(800, 1300, Color::White(), opaque)), FrameDamage::Kind::None},
        {"under a see-through colour", UnderCover(500, Cover(800, 1300, Color(0.2f, 0.3f, 0.4f, 0.9f))),
         UnderCover(700, Cover(800, 1300, Color(0.2f, 0.3f, 0.4f, 0.9f))), FrameDamage::Kind::Areas},
        {"under a picture with a see-through pixel", UnderCover(500, Cover(800, 1300, Color::White(), seeThrough)),
         UnderCover(700, Cover(800, 1300, Color::White(), seeThrough)), FrameDamage::Kind::Areas},
        {"drawn over the cover", UnderCover(500, Cover(800, 1300), CoverDrawn::BeforeTheBox),
         UnderCover(700, Cover(800, 1300), CoverDrawn::BeforeTheBox), FrameDamage::Kind::Areas},
        {"partly beyond the cover", UnderCover(500, Cover(800, 1050)), UnderCover(700, Cover(800, 1050)), FrameDamage::Kind::Areas},
        {"the cover moved as well", UnderCover(500, Cover(800, 1300)), UnderCover(700, Cover(790, 1300)), FrameDamage::Kind::Areas},
        {"the cover's edge within the box's pixels", UnderCover(500, Cover(999.5f, 1300)), UnderCover(700, Cover(999.5f, 1300)),
         FrameDamage::Kind::Areas},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(DamageBetween(c.before, c.after).kind, c.kind);
    }
}

// Each case names points that must be redrawn and points that must not, so the exact boxes are
// left open. The point lists are empty where the whole screen is expected, and the kind alone is
// checked there.
TEST(FrameDamageTest, OnlyWhatChangedIsDamaged) {
    struct Case {
        const char* name;
        Drawing before, after;
        FrameDamage::Kind kind;
        std::vector<Vec2> damaged, untouched;
    };
    // `first` lies on the corner of a box that stays, `far` on the background away from every box.
    const Vec2 far{900, 2000}, first{150, 150};
    const std::vector<Case> cases = {
        {"the same frame", TwoBoxes(500), TwoBoxes(500), FrameDamage::Kind::None, {}, {first, far}},
        {"a box moved: where it was and where it is", TwoBoxes(500), TwoBoxes(700), FrameDamage::Kind::Areas,
         {{550, 1050}, {750, 1050}, {499, 999}, {800, 1100}}, {first, far, {550, 1300}}},
        {"a box added between two that stay",
         TwoBoxes(500),
         [](Renderer2D& r) {
             r.BeginFrame(Color::Black());
             r.DrawQuad(Box(0, 0, 1080, 2340, Color(0.2f, 0.3f, 0.4f, 1)));
             r.DrawQuad(Box(100, 100, 200, 200));
             // An insertion must not make the calls after it count as changed: the box at 500 is
             // now one place later in the list but draws the same pixels, so its centre stays
             // untouched.
             r.DrawQuad(Box(300, 300, 340, 340, Color(1, 0, 0, 0.5f)));
             r.DrawQuad(Box(500, 1000, 600, 1100));
             r.EndFrame();
         },
         FrameDamage::Kind::Areas, {{320, 320}}, {first, far, {550, 1050}}},
        {"two overlapping boxes drawn in the other order",
         [](Renderer2D& r) {
             // Both frames hold the same two calls, but the boxes share x and y from 150 to 200,
             // where the later one wins. The point 175, 175 turns from green to red and so must be
             // damaged.
             r.BeginFrame(Color::Black());
             r.DrawQuad(Box(100, 100, 200, 200, Color(1, 0, 0, 1)));
             r.DrawQuad(Box(150, 150, 250, 250, Color(0, 1, 0, 1)));
             r.EndFrame();
         },
         [](Renderer2D& r) {
             r.BeginFrame(Color::Black());
             r.DrawQuad(Box(150, 150, 250, 250, Color(0, 1, 0, 1)));
             r.DrawQuad(Box(100, 100, 200, 200, Color(1, 0, 0, 1)));
             r.EndFrame();
         },
         FrameDamage::Kind::Areas, {{175, 175}}, {far}},
        {"a clip tightened around a box that stays",
         [](Renderer2D& r) {
             r.BeginFrame(Color::Black());
             r.DrawQuad(Box(100, 100, 200, 200));
             r.EndFrame();
         },
         [](Renderer2D& r) {
             r.BeginFrame(Color::Black());
             // The clip keeps 120 to 160 in both directions. The box call has the same arguments
             // as before, yet the pixels at 105 and 195 lose it, so the clip in force has to count
             // as part of the call.
             const Rect clip{120, 120, 40, 40};
             r.SetClip(&clip);
             r.DrawQuad(Box(100, 100, 200, 200));
             // Null lifts the clip again; `clip` is a local, so it must not stay set after the
             // lambda ends.
             r.SetClip(nullptr);
             r.EndFrame();
         },
         FrameDamage::Kind::Areas, {{105, 105}, {195, 195}}, {far}},
        {"another clear colour", TwoBoxes(500), TwoBoxes(500, Color::White()), FrameDamage::Kind::Whole, {}, {}},
        {"text this renderer cannot bound",
         TwoBoxes(500),
         [](Renderer2D& r) {
             r.BeginFrame(Color::Black());
             r.DrawQuad(Box(0, 0, 1080, 2340, Color(0.2f, 0.3f, 0.4f, 1)));
             // With no known bounds for the text, its pixels cannot be narrowed down and the whole
             // screen is the one answer that surely holds them.
             TextCmd t;
             t.utf8 = "120";
             t.origin = {400, 400};
             r.DrawText(t);
             r.EndFrame();
         },
         FrameDamage::Kind::Whole, {}, {}},
        {"most of the screen changed", TwoBoxes(500),
         [](Renderer2D& r) {
             r.BeginFrame(Color::Black());
             // Just the red of the background differs, 0.9 instead of 0.2, but that quad spans the
             // full 1080 x 2340.
             r.DrawQuad(Box(0, 0, 1080, 2340, Color(0.9f, 0.3f, 0.4f, 1)));
             r.EndFrame();
         },
         FrameDamage::Kind::Whole, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const FrameDamage d = DamageBetween(c.before, c.after);
        EXPECT_EQ(d.kind, c.kind);
        for (Vec2 p : c.damaged) EXPECT_TRUE(Covered(d, p)) << p.x << "," << p.y;
        for (Vec2 p : c.untouched) EXPECT_FALSE(Covered(d, p)) << p.x << "," << p.y;
        // Holds for each kind of damage: at most six areas, none reaching beyond the screen.
        EXPECT_LE(d.areas.size(), 6u);
        for (const PixelBox& b : d.areas) EXPECT_TRUE(b.x0 >= 0 && b.y0 >= 0 && b.x1 <= 1080 && b.y1 <= 2340);
    }
}

TEST(FrameDamageTest, ManyScatteredChangesMergeIntoAFewAreasThatHoldThemAll) {
    std::vector<PixelBox> boxes;
    // The multipliers scatter 20 x 20 boxes over the screen and give the same ones on each run.
    // For i = 11 the corner is 1067 % 1000 = 67 and 2321 % 2200 = 121, so the box is 67, 121 to
    // 87, 141.
    for (int i = 0; i < 40; ++i) boxes.push_back({(i * 97) % 1000, (i * 211) % 2200, (i * 97) % 1000 + 20, (i * 211) % 2200 + 20});
    // Copied first, because `MergeBoxes` rewrites the vector it is given.
    const std::vector<PixelBox> original = boxes;
    MergeBoxes(boxes, 6);
    EXPECT_LE(boxes.size(), 6u);
    for (const PixelBox& o : original) {
        bool held = false;
        // One merged box must hold the original entirely; being covered piecewise by several would
        // not pass.
        for (const PixelBox& b : boxes) held = held || (o.x0 >= b.x0 && o.y0 >= b.y0 && o.x1 <= b.x1 && o.y1 <= b.y1);
        EXPECT_TRUE(held) << o.x0 << "," << o.y0;
    }
}
