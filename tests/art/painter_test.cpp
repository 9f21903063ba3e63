// The art painter: shapes cover the area they should (the row skipping over empty space loses nothing),
// edges are anti-aliased, blends and bevels do what they promise.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <numbers>

#include "presentation/art/canvas.h"

namespace {

using namespace art;

// Painted area in pixels: an opaque pixel adds 1 and a half-covered one about 0.5, so anti-aliased
// edges count by their share.
double Coverage(const eng::Image& image) {
    double sum = 0;
    for (const eng::Rgba8& p : image.pixels) sum += p.a / 255.0;
    return sum;
}

constexpr double kPi = std::numbers::pi;

TEST(Painter, ShapesCoverTheirArea) {
    struct Case {
        const char* name;
        std::function<void(Canvas&)> draw;
        double area;
    };
    // Areas come from geometry. The ring is its circumference times its width, 2 * pi * 20 * 4, or
    // about 503. The rounded square loses (4 - pi) * 144, about 124, at its corners. The star is
    // eight triangles with sides 30 and 12 at 45 degrees, about 127 each. Turning keeps the
    // square's 1600, and so does blurring, which only spreads the coverage out.
    const Case cases[] = {
        {"circle", [](Canvas& c) { c.Fill(Circle({40, 40}, 20), kWhite); }, kPi * 400},
        {"ring", [](Canvas& c) { c.Fill(Outline(Circle({40, 40}, 20), 4), kWhite); }, 2 * kPi * 20 * 4},
        {"diagonal capsule", [](Canvas& c) { c.Fill(Capsule({10.3f, 12.7f}, {69.1f, 66.4f}, 3), kWhite); },
         std::hypot(58.8, 53.7) * 6 + kPi * 9},
        {"rounded square", [](Canvas& c) { c.Fill(RoundRect({10, 10, 70, 70}, 12), kWhite); }, 3600 - (4 - kPi) * 144},
        {"square minus circle", [](Canvas& c) { c.Fill(Subtract(RoundRect({10, 10, 70, 70}, 0), Circle({40, 40}, 15)), kWhite); }, 3600 - kPi * 225},
        {"turned square", [](Canvas& c) { c.Fill(Turned(RoundRect({20, 20, 60, 60}, 0), {40, 40}, 30), kWhite); }, 1600},
        {"star", [](Canvas& c) { c.Fill(Star({40, 40}, 30, 12, 4), kWhite); }, 8 * 0.5 * 30 * 12 * std::sin(kPi / 4)},
        {"blurred square", [](Canvas& c) { c.Soft(RoundRect({20, 20, 60, 60}, 0), 4, kWhite); }, 1600},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        for (int supersample : {1, 3}) {
            SCOPED_TRACE(supersample);
            Canvas c(80, 80, supersample);
            k.draw(c);
            // The tolerance is relative: 1.5 % of the turned square's 1600 allows 24 pixels either
            // way.
            EXPECT_NEAR(Coverage(c.ToImage()), k.area, k.area * 0.015);
        }
    }
}

TEST(Painter, EdgesAreSmoothAndHolesEmpty) {
    Canvas c(80, 80);
    // The ring reaches 2 to each side of radius 20, so its top edge lies at 40.3 - 22 = 18.3. The
    // 0.3 keeps that edge off a pixel boundary, leaving row 18 partly covered; centred on 40 it
    // could fall exactly between two rows.
    c.Fill(Outline(Circle({40, 40.3f}, 20), 4), kWhite);
    const eng::Image image = c.ToImage();
    EXPECT_EQ(image.At(40, 40).a, 0);  // the hole of the ring
    EXPECT_EQ(image.At(40, 19).a, 255);
    // Across the outer edge the coverage falls through in-between values, not in one step.
    int partial = 0;
    // Rows 10 to 19 run from empty space into the ring and stop before its inner edge at 22.3, so
    // alpha may only rise on the way down.
    for (int y = 10; y < 20; ++y) {
        const int a = image.At(40, y).a;
        if (a > 20 && a < 235) ++partial;
        EXPECT_LE(image.At(40, y - 1).a, a) << y;
    }
    EXPECT_GE(partial, 1);
}

TEST(Painter, AtopKeepsCoverageAndBlendsColour) {
    Canvas c(40, 40);
    c.Fill(Circle({20, 20}, 12), kWhite);
    const eng::Image before = c.ToImage();
    // The square spans the whole canvas, so any paint landing outside the circle, or thickening
    // its soft edge, would change an alpha value compared below.
    c.Fill(RoundRect({0, 0, 40, 40}, 0), Hex(0xFF0000), 0.5f, Blend::Atop);
    const eng::Image after = c.ToImage();
    for (std::size_t i = 0; i < after.pixels.size(); ++i) ASSERT_EQ(after.pixels[i].a, before.pixels[i].a) << i;
    const eng::Rgba8 mid = after.At(20, 20);
    // Half red over white keeps red at 255 and halves green and blue to about 128.
    EXPECT_NEAR(mid.r, 255, 1);
    EXPECT_NEAR(mid.g, 128, 2);
    EXPECT_NEAR(mid.b, 128, 2);
}

TEST(Painter, BevelLightsTheTopLeftOfRaisedShapesAndTheBottomRightOfWells) {
    for (const Relief relief : {Relief::Raised, Relief::Sunken}) {
        SCOPED_TRACE(relief == Relief::Raised ? "raised" : "sunken");
        Canvas c(60, 60);
        const auto square = RoundRect({5, 5, 55, 55}, 6);
        // Mid grey leaves room for the bevel to lighten as well as darken.
        c.Fill(square, Hex(0x808080));
        c.Bevel(square, 6, 0.5f, 0.5f, relief);
        const eng::Image image = c.ToImage();
        // Rows 7 and 52 and column 7 lie between 2 and 3 pixels inside the square's edges, within
        // the bevel's width of 6; the centre lies far beyond it.
        const int top = image.At(30, 7).r, bottom = image.At(30, 52).r, left = image.At(7, 30).r, middle = image.At(30, 30).r;
        EXPECT_NEAR(middle, 128, 2);  // inside the band nothing changes
        if (relief == Relief::Raised) {
            EXPECT_GT(top, middle + 40);
            EXPECT_GT(left, middle + 20);
            EXPECT_LT(bottom, middle - 20);
        } else {
            EXPECT_LT(top, middle - 20);
            EXPECT_GT(bottom, middle + 40);
        }
    }
}

}  // namespace
