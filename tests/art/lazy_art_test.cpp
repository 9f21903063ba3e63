// Catalogue sprites are painted when first used: before that they already have the size the painting
// will have, so layout and world sizes are the same as with painted pictures; the painting itself gives
// exactly the pixels of the catalogue's own picture, once, shared by every copy of the sprite.
#include <gtest/gtest.h>

#include <cstring>

#include "platform/render.h"
#include "presentation/art/art.h"
#include "scene/core_sprites.h"

namespace {

bool SamePixels(const eng::Image& a, const eng::Image& b) {
    return a.width == b.width && a.height == b.height && a.pixels.size() == b.pixels.size() &&
           std::memcmp(a.pixels.data(), b.pixels.data(), a.pixels.size() * sizeof(eng::Rgba8)) == 0;
}

class LazyArt : public ::testing::Test {
protected:
    void SetUp() override { eng::Sprites::Clear(); }
    void TearDown() override { eng::Sprites::Clear(); }
};

TEST_F(LazyArt, EverySpriteHasItsSizeBeforePaintingAndPaintsTheCataloguePictureOnce) {
    ASSERT_GE(art::ArtNames().size(), 50u);
    for (const std::string& name : art::ArtNames()) {
        SCOPED_TRACE(name);
        const eng::Image eager = art::MakeArt(name);
        const art::ArtSize promised = art::ArtPictureSize(name);
        EXPECT_EQ(promised.width, eager.width);
        EXPECT_EQ(promised.height, eager.height);

        const long long paintsBefore = eng::SpriteImage::PaintsSoFar();
        const eng::SpritePtr sprite = CoreSprite(name, 1.f);
        ASSERT_NE(sprite, nullptr);
        EXPECT_FALSE(sprite->image.Ready());
        EXPECT_EQ(sprite->width(), eager.width);
        EXPECT_EQ(sprite->height(), eager.height);
        EXPECT_FLOAT_EQ(sprite->pixelsPerUnit, static_cast<float>(eager.width));  // one world unit wide
        EXPECT_EQ(eng::SpriteImage::PaintsSoFar(), paintsBefore) << "making the sprite painted it";

        // A copy (as a booster's own hammer is) shares the picture: painted once for both.
        const eng::Sprite copy = *sprite;
        const std::shared_ptr<const eng::Image>& pixels = copy.image.Pixels();
        ASSERT_NE(pixels, nullptr);
        EXPECT_TRUE(sprite->image.Ready());
        EXPECT_TRUE(SamePixels(*pixels, eager)) << "the lazily painted picture differs from the catalogue's";
        EXPECT_EQ(sprite->image.Pixels(), pixels);
        EXPECT_EQ(sprite->width(), pixels->width);
        EXPECT_EQ(sprite->height(), pixels->height);
        EXPECT_EQ(eng::SpriteImage::PaintsSoFar(), paintsBefore + 1);
    }
}

TEST_F(LazyArt, SlicedSpritesKeepTheirDensityAndBordersWithoutPainting) {
    for (const std::string name : {"board_frame", "tray_slot", "hold_slot", "button_green", "progress_track"}) {
        SCOPED_TRACE(name);
        const long long paintsBefore = eng::SpriteImage::PaintsSoFar();
        const eng::SpritePtr sprite = CoreSlicedSprite(name, 128.f);
        ASSERT_NE(sprite, nullptr);
        const art::SliceBorders slices = art::ArtSlices(name);
        EXPECT_TRUE(sprite->HasBorder());
        EXPECT_EQ(sprite->borderLeft, slices.left);
        EXPECT_EQ(sprite->borderTop, slices.top);
        EXPECT_FLOAT_EQ(sprite->pixelsPerUnit, 128.f);
        EXPECT_EQ(sprite->width(), art::MakeArt(name).width);
        EXPECT_EQ(eng::SpriteImage::PaintsSoFar(), paintsBefore);
    }
}

TEST_F(LazyArt, AnUnknownNameGivesAnEmptyPictureThatIsNeverPainted) {
    const long long paintsBefore = eng::SpriteImage::PaintsSoFar();
    const eng::SpritePtr sprite = CoreSprite("no_such_picture", 1.f);
    ASSERT_NE(sprite, nullptr);
    EXPECT_TRUE(sprite->image.Ready());
    EXPECT_EQ(sprite->width(), 0);
    EXPECT_FLOAT_EQ(sprite->pixelsPerUnit, 100.f);
    ASSERT_NE(sprite->image.Pixels(), nullptr);
    EXPECT_TRUE(sprite->image->Empty());
    EXPECT_TRUE(art::ArtPictureSize("no_such_picture").Empty());
    EXPECT_EQ(eng::SpriteImage::PaintsSoFar(), paintsBefore);
}

}  // namespace
