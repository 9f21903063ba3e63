/*
 * Draws frames through an offscreen front end and judges the pixels read back. The fixture's Frame
 * runs a test's drawing on the renderer and returns an image, which PixelIs and ExpectPixels
 * compare with wanted colours and InkOf measures. The tests of a suite share one front end, so
 * state left in its renderer can carry over between them.
 */
#pragma once
#include "platform/draw.h"
#include "platform/sdl/sdl_frontend.h"
#include "platform/sdl/sdl_renderer.h"

#include <gtest/gtest.h>

#include <memory>

// An upright quad from its top-left to its bottom-right corner.
inline eng::QuadCmd Box(eng::Vec2 topLeft, eng::Vec2 bottomRight, eng::Color tint = eng::Color::White()) {
    eng::QuadCmd q;
    q.corners[0] = topLeft;
    // Corners run clockwise from the top left; tests that swap corners or uv entries rely on this
    // order.
    q.corners[1] = {bottomRight.x, topLeft.y};
    q.corners[2] = bottomRight;
    q.corners[3] = {topLeft.x, bottomRight.y};
    q.tint = tint;
    return q;
}

// An offscreen front end of the given size for the whole suite (fonts load once).
template <int Width, int Height>
class OffscreenTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // Held raw in a static, one for each Width and Height pair, so TearDownTestSuite must
        // delete it.
        frontend_ = eng::MakeSdlFrontend(eng::FrontendOptions::Offscreen(Width, Height)).release();
    }
    static void TearDownTestSuite() {
        delete frontend_;
        frontend_ = nullptr;
    }
    void SetUp() override {
        // A fatal failure here keeps the test body from running with a null renderer.
        ASSERT_NE(frontend_, nullptr);
        renderer = dynamic_cast<eng::sdl::SdlRenderer*>(eng::Draw::Renderer());
        ASSERT_NE(renderer, nullptr);
    }
    // The frame drawn by draw, read back.
    template <class F>
    eng::Image Frame(F&& draw, eng::Color clear = eng::Color::Black()) {
        renderer->BeginFrame(clear);
        draw(*renderer);
        renderer->EndFrame();
        eng::Image out;
        // ASSERT_TRUE needs a void function, so a failed read is recorded and the test goes on
        // with whatever out holds.
        EXPECT_TRUE(renderer->ReadFrame(out));
        return out;
    }
    eng::sdl::SdlRenderer* renderer = nullptr;

private:
    static inline eng::Frontend* frontend_ = nullptr;
};

// Alpha is not compared. The tolerance is inclusive for each channel: at 3, a wanted 128 accepts
// 125 to 131.
inline ::testing::AssertionResult PixelIs(const eng::Image& image, int x, int y, eng::Rgba8 want, int tolerance = 3) {
    const eng::Rgba8& p = image.At(x, y);
    auto near = [&](int a, int b) { return a - b <= tolerance && b - a <= tolerance; };
    if (near(p.r, want.r) && near(p.g, want.g) && near(p.b, want.b)) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "pixel " << x << "," << y << " is " << int(p.r) << "," << int(p.g) << ","
                                         << int(p.b) << ", not " << int(want.r) << "," << int(want.g) << "," << int(want.b);
}

struct PixelCheck {
    int x, y;
    eng::Rgba8 want;
};
inline void ExpectPixels(const eng::Image& image, std::initializer_list<PixelCheck> checks) {
    for (const PixelCheck& c : checks) EXPECT_TRUE(PixelIs(image, c.x, c.y, c.want));
}

// The bounding box of the pixels brighter than the background.
struct Ink {
    // Right and bottom are inclusive, and right stays -1 when no pixel counts.
    int left = 1 << 30, top = 1 << 30, right = -1, bottom = -1;
    bool Empty() const { return right < 0; }
};
inline Ink InkOf(const eng::Image& image, int threshold = 100) {
    Ink ink;
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x) {
            const eng::Rgba8& p = image.At(x, y);
            // The threshold applies to the channel sum: at 100, grey 33 (99) is skipped and grey
            // 34 (102) counts.
            if (p.r + p.g + p.b < threshold) continue;
            ink.left = std::min(ink.left, x);
            ink.right = std::max(ink.right, x);
            ink.top = std::min(ink.top, y);
            ink.bottom = std::max(ink.bottom, y);
        }
    return ink;
}
