#include "sdl_fixture.h"

#include "platform/screen.h"

using namespace eng;

namespace {
using QuadTest = OffscreenTest<200, 200>;

const Rgba8 kBlack{0, 0, 0, 255}, kRed{255, 0, 0, 255}, kGreen{0, 255, 0, 255}, kBlue{0, 0, 255, 255},
    kWhite{255, 255, 255, 255};

// Four solid quarters: red top-left, green top-right, blue bottom-right, white bottom-left.
std::shared_ptr<const eng::Image> Quarters() {
    auto image = std::make_shared<eng::Image>(20, 20);
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 20; ++x) image->At(x, y) = y < 10 ? (x < 10 ? kRed : kGreen) : (x < 10 ? kWhite : kBlue);
    return image;
}
}  // namespace

TEST_F(QuadTest, OffscreenScreenHasTheAskedSize) {
    EXPECT_EQ(Screen::width(), 200);
    EXPECT_EQ(Screen::height(), 200);
    Image frame = Frame([](Renderer2D&) {}, Color{0, 0, 1, 1});
    EXPECT_EQ(frame.width, 200);
    EXPECT_TRUE(PixelIs(frame, 199, 199, kBlue));
}

TEST_F(QuadTest, SolidAndTexturedQuadsLandWhereAsked) {
    auto quarters = Quarters();
    Image frame = Frame([&](Renderer2D& r) {
        r.DrawQuad(Box({10, 10}, {50, 50}, Color{1, 0, 0, 1}));
        QuadCmd picture = Box({100, 100}, {180, 180});
        picture.image = quarters;
        r.DrawQuad(picture);
        QuadCmd mirrored = Box({100, 10}, {180, 90});
        mirrored.image = quarters;
        std::swap(mirrored.uv[0], mirrored.uv[1]);
        std::swap(mirrored.uv[2], mirrored.uv[3]);
        r.DrawQuad(mirrored);
    });
    ExpectPixels(frame, {
        {30, 30, kRed},
        {5, 5, kBlack},
        {55, 30, kBlack},
        {120, 120, kRed},
        {160, 120, kGreen},
        {160, 160, kBlue},
        {120, 160, kWhite},
        {120, 30, kGreen},  // mirrored: green on the left
        {160, 30, kRed},
    });
}

TEST_F(QuadTest, TurnedQuadsAndTrianglesFillOnlyTheirShape) {
    auto quarters = Quarters();
    Image frame = Frame([&](Renderer2D& r) {
        QuadCmd diamond;
        diamond.corners[0] = {50, 10};
        diamond.corners[1] = {90, 50};
        diamond.corners[2] = {50, 90};
        diamond.corners[3] = {10, 50};
        diamond.tint = {1, 1, 0, 1};
        r.DrawQuad(diamond);
        QuadCmd triangle;
        triangle.corners[0] = {10, 110};
        triangle.corners[1] = {90, 110};
        triangle.corners[2] = triangle.corners[3] = {10, 190};
        triangle.tint = {0, 1, 0, 1};
        r.DrawQuad(triangle);
        // The picture turned a quarter clockwise: its red quarter is now top-right.
        QuadCmd turned;
        turned.image = quarters;
        turned.corners[0] = {180, 110};
        turned.corners[1] = {180, 190};
        turned.corners[2] = {100, 190};
        turned.corners[3] = {100, 110};
        r.DrawQuad(turned);
    });
    ExpectPixels(frame, {
        {50, 50, {255, 255, 0, 255}},
        {50, 15, {255, 255, 0, 255}},
        {15, 15, kBlack},
        {85, 85, kBlack},
        {20, 120, kGreen},
        {80, 180, kBlack},  // beyond the long side
        {160, 130, kRed},
        {160, 170, kGreen},
        {120, 170, kBlue},
        {120, 130, kWhite},
    });
}

TEST_F(QuadTest, TintMultipliesAndAlphaBlends) {
    auto white = std::make_shared<const eng::Image>(4, 4, kWhite);
    Image frame = Frame([&](Renderer2D& r) {
        QuadCmd q = Box({0, 0}, {100, 100}, Color{0, 0, 1, 0.5f});
        q.image = white;
        r.DrawQuad(q);
        r.DrawQuad(Box({100, 0}, {200, 100}, Color{1, 0, 0, 0.25f}));
    }, Color{0, 1, 0, 1});
    ExpectPixels(frame, {
        {50, 50, {0, 128, 128, 255}},
        {150, 50, {64, 191, 0, 255}},
    });
}

TEST_F(QuadTest, ClipKeepsDrawingInsideItsRectangle) {
    Image frame = Frame([&](Renderer2D& r) {
        Rect clip{20, 20, 60, 60};
        r.SetClip(&clip);
        r.DrawQuad(Box({0, 0}, {200, 200}));
        r.SetClip(nullptr);
        r.DrawQuad(Box({150, 150}, {200, 200}, Color{1, 0, 0, 1}));
    });
    ExpectPixels(frame, {
        {50, 50, kWhite},
        {10, 50, kBlack},
        {100, 100, kBlack},
        {175, 175, kRed},
    });
}

TEST_F(QuadTest, ASeeThroughFillBlendsOnlyInsideTheClipAndTheScreen) {
    // A popup's dimming: a see-through colour over everything, here clipped, and one reaching off the screen.
    Image frame = Frame([&](Renderer2D& r) {
        r.DrawQuad(Box({0, 0}, {200, 100}, Color{1, 1, 1, 1}));
        Rect clip{20, 20, 60, 60};
        r.SetClip(&clip);
        r.DrawQuad(Box({0, 0}, {200, 200}, Color{0, 0, 1, 0.5f}));
        r.SetClip(nullptr);
        r.DrawQuad(Box({150, 150}, {260, 260}, Color{1, 0, 0, 0.5f}));
    }, Color{0, 1, 0, 1});
    ExpectPixels(frame, {
        {50, 50, {128, 128, 255, 255}},  // white under half blue
        {10, 50, kWhite},                // outside the clip
        {50, 90, kWhite},
        {100, 150, kGreen},
        {175, 175, {128, 128, 0, 255}},  // green under half red
        {199, 199, {128, 128, 0, 255}},
    });
}

TEST_F(QuadTest, APictureGoneIsNeverShownAgain) {
    auto red = std::make_shared<const eng::Image>(8, 8, kRed);
    const eng::Image* address = red.get();
    Frame([&](Renderer2D& r) {
        QuadCmd q = Box({0, 0}, {100, 100});
        q.image = red;
        r.DrawQuad(q);
    });
    EXPECT_EQ(renderer->cachedImageCount(), 1u);
    red.reset();
    Frame([](Renderer2D&) {});
    EXPECT_EQ(renderer->cachedImageCount(), 0u);  // its texture went with it
    // A new picture, quite likely at the same address, must show its own pixels.
    auto green = std::make_shared<const eng::Image>(8, 8, kGreen);
    Image frame = Frame([&](Renderer2D& r) {
        QuadCmd q = Box({0, 0}, {100, 100});
        q.image = green;
        r.DrawQuad(q);
    });
    EXPECT_TRUE(PixelIs(frame, 50, 50, kGreen)) << (green.get() == address ? "at the old address" : "elsewhere");
    // The same within one frame, before the cache is swept.
    address = green.get();
    frame = Frame([&](Renderer2D& r) {
        QuadCmd q = Box({0, 0}, {100, 100});
        q.image = green;
        r.DrawQuad(q);
        green.reset();
        auto blue = std::make_shared<const eng::Image>(8, 8, kBlue);
        q.image = blue;
        q.corners[0].x = q.corners[3].x = 100;
        q.corners[1].x = q.corners[2].x = 200;
        r.DrawQuad(q);
    });
    EXPECT_TRUE(PixelIs(frame, 150, 50, kBlue));
    EXPECT_EQ(renderer->cachedImageCount(), 0u);
}

TEST_F(QuadTest, WithinAPixelOfItsSizeAPictureIsCopiedSharpAndItsSlicesStillMeet) {
    // Drawn a pixel larger than its pixels, a picture is copied as it is rather than resampled, which would mix
    // its colours; a slice of it takes the texel beyond it as well, so no seam of the background shows between
    // it and the slice drawn next to it, whichever way it is mirrored.
    struct Part {
        float uv0, uv1;      // along the split axis
        float from, to;      // on the screen, along the split axis
    };
    struct Case {
        const char* name;
        bool vertical;       // split along y instead of x
        Part first, second;  // the two halves, side by side; the first a pixel longer than its 10 texels
        int seam;            // the last pixel of the first half, where the background would show
        Rgba8 atSeam;
    };
    const Case cases[] = {
        {"whole picture", false, {0, 1, 10, 31}, {0, 0, 0, 0}, 29, kGreen},
        {"halves side by side", false, {0, 0.5f, 10, 21}, {0.5f, 1, 21, 31}, 20, kGreen},
        {"mirrored halves", false, {1, 0.5f, 10, 21}, {0.5f, 0, 21, 31}, 20, kRed},
        {"halves one above the other", true, {0, 0.5f, 10, 21}, {0.5f, 1, 21, 31}, 20, kWhite},
    };
    auto quarters = Quarters();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto quad = [&](const Part& part) {
            // The other axis spans the whole picture, a pixel larger as well.
            QuadCmd q = c.vertical ? Box({10, part.from}, {31, part.to}) : Box({part.from, 10}, {part.to, 31});
            for (Vec2& uv : q.uv) (c.vertical ? uv.y : uv.x) = (c.vertical ? uv.y : uv.x) == 0 ? part.uv0 : part.uv1;
            q.image = quarters;
            return q;
        };
        Image frame = Frame([&](Renderer2D& r) {
            r.DrawQuad(quad(c.first));
            if (c.second.to > c.second.from) r.DrawQuad(quad(c.second));
        });
        const int x = c.vertical ? 15 : c.seam, y = c.vertical ? c.seam : 15;
        EXPECT_TRUE(PixelIs(frame, x, y, c.atSeam, 0));
        int mixed = 0;
        for (int py = 10; py < 30; ++py)
            for (int px = 10; px < 30; ++px) {
                const Rgba8 p = frame.At(px, py);
                for (std::uint8_t channel : {p.r, p.g, p.b}) mixed += channel != 0 && channel != 255 ? 1 : 0;
            }
        EXPECT_EQ(mixed, 0) << "resampled: colours mixed";
    }
}
