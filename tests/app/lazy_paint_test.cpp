// Pictures are painted when something first draws them. A headless run, which draws nothing, paints
// nothing through a long game; a run that draws shows exactly the frames it showed when every picture was
// painted before the first frame, and its first frame (the loading screen) paints only part of the art.
#include "app/autoplay.h"
#include "app/play_driver.h"
#include "platform/audio.h"
#include "platform/draw.h"
#include "platform/frame.h"
#include "platform/input.h"
#include "platform/log.h"
#include "platform/prefs.h"
#include "platform/random.h"
#include "platform/render.h"
#include "platform/scene.h"
#include "platform/screen.h"
#include "presentation/art/art.h"
#include "save/public.h"
#include "scene/scene.h"
#include "tests/support/fixed_step.h"

#ifdef CORAL_HAVE_SDL
#include "platform/sdl/sdl_frontend.h"
#endif

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <memory>
#include <vector>

namespace {

// A fresh player's whole game, played by the seeded bot; `afterFrame` sees each frame's number once it ran.
class LazyPaintTest : public ::testing::Test {
protected:
    void SetUp() override { eng::Log::SetConsoleLevel(eng::LogLevel::Warning); }
    void TearDown() override {
        eng::Scene::Current().Clear();
        eng::Input::Reset();
        eng::Sprites::Clear();
    }

    enum class Painting { OnFirstUse, AllBeforeTheFirstFrame };
    int Play(int frames, Painting painting, const std::function<void(int)>& afterFrame) {
        eng::Scene::Current().Clear();
        eng::Sprites::Clear();  // every run makes its sprites afresh, unpainted
        eng::Input::Reset();
        eng::Audio::Reset();
        eng::Random::Seed(5);
        eng::Screen::Set(1080, 2340, {0, 0, 1080, 2340});
        eng::Prefs::Install(eng::MakeMemoryPrefStore());
        Public::Reset();
        BuildScene();
        if (painting == Painting::AllBeforeTheFirstFrame)
            for (const std::string& name : art::ArtNames())
                if (eng::SpritePtr sprite = eng::Sprites::Find(name)) sprite->image.Pixels();
        PlayDriver driver;
        Autoplay bot(5);
        for (int frame = 0; frame < frames; ++frame) {
            eng::Input::BeginFrame();
            bot.Step(driver);
            driver.Feed();
            eng::RunFrame(fixed_step::kStep);
            afterFrame(frame);
        }
        return driver.placements();
    }
};

TEST_F(LazyPaintTest, AHeadlessGamePaintsNoPicture) {
    ASSERT_EQ(eng::Draw::Renderer(), nullptr);
    const long long before = eng::SpriteImage::PaintsSoFar();
    // Past the loading screen, through the tutorial and into free play with clearings, effects and gifts.
    const int placements = Play(3000, Painting::OnFirstUse, [](int) {});
    EXPECT_GT(placements, 20);
    EXPECT_GT(eng::Sprites::Find("block_3d_coral") ? 1 : 0, 0) << "the scene made no catalogue sprites";
    EXPECT_EQ(eng::SpriteImage::PaintsSoFar(), before);
}

#ifdef CORAL_HAVE_SDL
bool SamePixels(const eng::Image& a, const eng::Image& b) {
    return a.width == b.width && a.height == b.height &&
           std::memcmp(a.pixels.data(), b.pixels.data(), a.pixels.size() * sizeof(eng::Rgba8)) == 0;
}

TEST_F(LazyPaintTest, FramesDrawnWithPicturesPaintedOnFirstUseEqualThoseOfPicturesPaintedFirst) {
    std::unique_ptr<eng::Frontend> frontend = eng::MakeSdlFrontend(eng::FrontendOptions::Offscreen());
    ASSERT_NE(frontend, nullptr);
    ASSERT_NE(eng::Draw::Renderer(), nullptr);
    // The loading screen, the tutorial's first board, and free play after clearings.
    const std::vector<int> shots = {0, 30, 1100, 1700, 2600};

    auto run = [&](Painting painting, long long& paintedByFirstFrame) {
        std::vector<eng::Image> frames;
        const long long before = eng::SpriteImage::PaintsSoFar();
        Play(shots.back() + 1, painting, [&](int frame) {
            // Every frame of the launch is drawn, later only the pictures (a frame of this size is slow).
            const bool shot = std::find(shots.begin(), shots.end(), frame) != shots.end();
            if (frame >= 60 && !shot) return;
            eng::Draw::DrawSceneIfChanged();
            if (frame == 0) paintedByFirstFrame = eng::SpriteImage::PaintsSoFar() - before;
            if (!shot) return;
            eng::Image image;
            EXPECT_TRUE(eng::Draw::Renderer()->ReadFrame(image));
            frames.push_back(std::move(image));
        });
        return frames;
    };
    long long lazyFirst = 0, eagerFirst = 0;
    const std::vector<eng::Image> lazy = run(Painting::OnFirstUse, lazyFirst);
    const std::vector<eng::Image> eager = run(Painting::AllBeforeTheFirstFrame, eagerFirst);
    ASSERT_EQ(lazy.size(), shots.size());
    ASSERT_EQ(eager.size(), shots.size());
    for (std::size_t i = 0; i < shots.size(); ++i) {
        SCOPED_TRACE("frame " + std::to_string(shots[i]));
        ASSERT_FALSE(lazy[i].Empty());
        EXPECT_TRUE(SamePixels(lazy[i], eager[i]));
    }
    // The loading screen needs some pictures, far from all the game has made by then.
    EXPECT_GT(lazyFirst, 0);
    EXPECT_GT(eagerFirst, lazyFirst * 2);
}
#endif

}  // namespace
