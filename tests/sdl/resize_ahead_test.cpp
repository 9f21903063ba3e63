// Copies of pictures at their drawn size made ahead on a worker: the first frame that draws one shows
// exactly what a frame that made the copy itself shows, with nothing left to draw again, and a frame never
// makes on its own a copy a worker is making.
#include "sdl_fixture.h"

#include <cstring>
#include <string>
#include <thread>
#include <vector>

using namespace eng;

namespace {
using ResizeAheadTest = OffscreenTest<200, 200>;

// A picture with detail and see-through parts, so that a resized copy differs from SDL's scaling on the fly.
std::shared_ptr<const Image> Gradient() {
    auto image = std::make_shared<Image>(16, 16);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x)
            image->At(x, y) = {static_cast<std::uint8_t>(x * 16), static_cast<std::uint8_t>(y * 16),
                               static_cast<std::uint8_t>((x + y) * 8), static_cast<std::uint8_t>(128 + x * 8)};
    return image;
}

QuadCmd Resized(const std::shared_ptr<const Image>& image, Color tint = Color::White()) {
    QuadCmd q = Box({10, 20}, {150, 130}, tint);
    q.image = image;
    return q;
}

void RunOnAWorker(Renderer2D::WorkAhead work) {
    std::thread worker([&work] {
        for (const auto& item : work) item();
    });
    worker.join();
}

bool SameBytes(const Image& a, const Image& b) {
    return a.width == b.width && a.height == b.height &&
           std::memcmp(a.pixels.data(), b.pixels.data(), a.pixels.size() * sizeof a.pixels[0]) == 0;
}
}  // namespace

class ResizeAheadDrawTest : public ResizeAheadTest {
protected:
    // One frame of the quad, read back, and whether it left anything drawn on the fly to draw again.
    Image Draw(const QuadCmd& quad, bool& unsettled) {
        Image frame = Frame([&](Renderer2D& r) { r.DrawQuad(quad); });
        std::vector<Rect> left;
        renderer->TakeUnsettled(left);
        unsettled = !left.empty();
        return frame;
    }
    // What the frame's own way settles on: drawn on the fly at first, from the kept copy the next frame.
    Image Settled(Color tint) {
        const QuadCmd quad = Resized(Gradient(), tint);
        bool unsettled = false;
        Draw(quad, unsettled);
        EXPECT_TRUE(unsettled) << "a first frame draws a new size on the fly";
        Image settled = Draw(quad, unsettled);
        EXPECT_FALSE(unsettled);
        return settled;
    }
};

TEST_F(ResizeAheadDrawTest, ACopyMadeAheadIsDrawnFromTheFirstFrameExactlyAsTheFrameWouldMakeIt) {
    const struct {
        std::string name;
        Color tint;
    } cases[] = {
        {"untinted", Color::White()},
        {"tinted", Color{1.f, 0.5f, 0.25f, 1.f}},
        {"see-through", Color{1.f, 1.f, 1.f, 0.5f}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Image settled = Settled(c.tint);
        const QuadCmd quad = Resized(Gradient(), c.tint);
        Renderer2D::WorkAhead work = renderer->PrepareAhead({quad});
        ASSERT_EQ(work.size(), 1u);
        RunOnAWorker(std::move(work));
        EXPECT_EQ(renderer->readyAheadCount(), 1u);
        bool unsettled = true;
        const Image first = Draw(quad, unsettled);
        EXPECT_FALSE(unsettled) << "nothing drawn on the fly";
        EXPECT_TRUE(SameBytes(first, settled));
        EXPECT_EQ(renderer->readyAheadCount(), 0u);
    }
}

TEST_F(ResizeAheadDrawTest, OnlyCopiesAFrameWouldMakeAreMadeAheadAndEachOnce) {
    auto kept = Gradient();
    bool unsettled = false;
    for (int i = 0; i < 2; ++i) Draw(Resized(kept), unsettled);  // its copy is kept now
    auto picture = Gradient();
    QuadCmd ownSize = Box({10, 10}, {26, 26});
    ownSize.image = picture;
    QuadCmd turned = Resized(picture);
    std::swap(turned.corners[1], turned.corners[3]);
    turned.corners[0].x += 5;
    const struct {
        std::string name;
        std::vector<QuadCmd> quads;
        std::size_t work;
    } cases[] = {
        {"resized", {Resized(Gradient())}, 1},
        {"at its own size", {ownSize}, 0},
        {"at its own size, tinted", {[&] { QuadCmd q = ownSize; q.tint = Color{0.5f, 1, 1, 1}; return q; }()}, 1},
        {"the same quad twice", {Resized(picture), Resized(picture)}, 1},
        {"already kept", {Resized(kept)}, 0},
        {"turned, drawn as geometry", {turned}, 0},
        {"invisible", {Resized(Gradient(), Color{1, 1, 1, 0})}, 0},
        {"no picture", {Box({0, 0}, {50, 50})}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(renderer->PrepareAhead(c.quads).size(), c.work);
    }
    // Asked once, never again while it is being made.
    EXPECT_TRUE(renderer->PrepareAhead({Resized(picture)}).empty());
}

TEST_F(ResizeAheadDrawTest, WhileAWorkerMakesACopyTheFramesDrawItOnTheFlyThenTakeTheCopy) {
    const Image settled = Settled(Color::White());
    const QuadCmd quad = Resized(Gradient());
    Renderer2D::WorkAhead work = renderer->PrepareAhead({quad});
    ASSERT_EQ(work.size(), 1u);
    // The frames before the worker hands it in do not make the copy themselves, however many they are.
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        bool unsettled = false;
        Draw(quad, unsettled);
        EXPECT_TRUE(unsettled);
    }
    RunOnAWorker(std::move(work));
    bool unsettled = true;
    const Image frame = Draw(quad, unsettled);
    EXPECT_FALSE(unsettled);
    EXPECT_TRUE(SameBytes(frame, settled));
}

TEST_F(ResizeAheadDrawTest, ACopyMadeAheadOutlivesFramesWithoutItAndGoesWithItsPicture) {
    auto picture = Gradient();
    const QuadCmd quad = Resized(picture);
    RunOnAWorker(renderer->PrepareAhead({quad}));
    bool unsettled = true;
    Draw(quad, unsettled);
    EXPECT_FALSE(unsettled);
    // A popup closed for a long while and opened again finds its copy still.
    for (int i = 0; i < 300; ++i) Frame([](Renderer2D&) {});
    Draw(quad, unsettled);
    EXPECT_FALSE(unsettled);

    // Made for a picture that then went: let go at the next frame, and the worker's turn for a picture
    // gone before it does nothing.
    auto gone = Gradient();
    RunOnAWorker(renderer->PrepareAhead({Resized(gone)}));
    Renderer2D::WorkAhead late = renderer->PrepareAhead({Resized(Gradient())});
    ASSERT_EQ(late.size(), 1u);
    gone.reset();
    Frame([](Renderer2D&) {});
    RunOnAWorker(std::move(late));
    EXPECT_EQ(renderer->readyAheadCount(), 0u);
}
