// A sprite's picture painted on first use: asked for from several threads at once it is painted once and
// every caller gets the same pixels; a picture given at once is never counted as painted; a painter that
// breaks its size promise is reported and the promised size stays what layout sees.
#include "platform/log.h"
#include "platform/sprite_image.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

namespace {

TEST(SpriteImageTest, FirstUseFromManyThreadsPaintsOnceAndEveryoneSeesTheSamePixels) {
    std::atomic<int> paints{0};
    const eng::SpriteImage image = eng::SpriteImage::Painted(6, 4, [&paints] {
        ++paints;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));  // a slow painter, so the callers overlap
        return eng::Image(6, 4, eng::Rgba8{10, 20, 30, 255});
    });
    const eng::SpriteImage copy = image;
    EXPECT_FALSE(image.Ready());
    EXPECT_EQ(image.width(), 6);
    EXPECT_EQ(image.height(), 4);

    const long long countedBefore = eng::SpriteImage::PaintsSoFar();
    std::vector<const eng::Image*> seen(8, nullptr);
    std::vector<std::thread> threads;
    for (std::size_t i = 0; i < seen.size(); ++i)
        threads.emplace_back([&, i] { seen[i] = (i % 2 ? copy : image).Pixels().get(); });
    for (std::thread& t : threads) t.join();

    EXPECT_EQ(paints.load(), 1);
    EXPECT_EQ(eng::SpriteImage::PaintsSoFar(), countedBefore + 1);
    EXPECT_TRUE(copy.Ready());
    for (const eng::Image* p : seen) {
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(p, seen[0]);
    }
    EXPECT_EQ(seen[0]->At(5, 3).g, 20);
}

TEST(SpriteImageTest, PicturesPaintedTogetherAreAllReadyOnReturnEachPaintedOnce) {
    std::atomic<int> paints{0};
    std::vector<eng::SpriteImage> images;
    for (int i = 1; i <= 5; ++i)
        images.push_back(eng::SpriteImage::Painted(i, 2, [&paints, i] {
            ++paints;
            return eng::Image(i, 2, eng::Rgba8{static_cast<std::uint8_t>(i), 0, 0, 255});
        }));
    images.push_back(images[0]);                               // the same picture twice
    images.push_back(std::make_shared<const eng::Image>(1, 1));  // one already in memory
    images.push_back(eng::SpriteImage());                     // and none at all
    eng::SpriteImage::PaintTogether(images);
    EXPECT_EQ(paints.load(), 5);
    for (std::size_t i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        ASSERT_TRUE(images[i].Ready());
        EXPECT_EQ(images[i]->At(0, 1).r, i + 1);
    }
    eng::SpriteImage::PaintTogether(images);
    EXPECT_EQ(paints.load(), 5);
}

TEST(SpriteImageTest, AGivenPictureIsReadyAndNeverCountedAsPainted) {
    const long long countedBefore = eng::SpriteImage::PaintsSoFar();
    auto pixels = std::make_shared<eng::Image>(3, 5);
    const eng::SpriteImage image = pixels;
    EXPECT_TRUE(static_cast<bool>(image));
    EXPECT_TRUE(image.Ready());
    EXPECT_EQ(image.width(), 3);
    EXPECT_EQ(image.height(), 5);
    EXPECT_EQ(image.Pixels().get(), pixels.get());
    EXPECT_EQ(eng::SpriteImage::PaintsSoFar(), countedBefore);

    const eng::SpriteImage none;
    EXPECT_FALSE(static_cast<bool>(none));
    EXPECT_EQ(none.Pixels(), nullptr);
    EXPECT_EQ(none.width(), 0);
}

TEST(SpriteImageTest, APainterThatBreaksItsSizePromiseIsReportedAndThePromiseStands) {
    eng::LogCapture log;
    const eng::SpriteImage image = eng::SpriteImage::Painted(8, 8, [] { return eng::Image(4, 8); });
    ASSERT_NE(image.Pixels(), nullptr);
    EXPECT_TRUE(log.Contains("painted 4x8 where 8x8 was promised"));
    EXPECT_EQ(image.width(), 8);
    EXPECT_EQ(image.height(), 8);
}

}  // namespace
