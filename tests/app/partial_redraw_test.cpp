// A frame redrawn only where it changed, over the pixels the last frame left, is the very frame a whole
// redraw makes: played frame by frame through a seeded game and a script of dialogs, each frame drawn both
// ways by the desktop's software renderer and compared pixel for pixel.
#ifdef CORAL_HAVE_SDL
#include "app/autoplay.h"
#include "in_process_fixture.h"
#include "platform/draw.h"
#include "platform/sdl/sdl_renderer.h"

#include <SDL.h>

#include <cstring>
#include <memory>
#include <string>

namespace {
constexpr int kWidth = 1080, kHeight = 2340;

// A software renderer on a surface of its own.
struct Offscreen {
    Offscreen() {
        surface = SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_ARGB8888);
        SDL_Renderer* sdlRenderer = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
        if (sdlRenderer) renderer = std::make_unique<eng::sdl::SdlRenderer>(sdlRenderer, surface);
    }
    ~Offscreen() {
        renderer.reset();
        if (surface) SDL_FreeSurface(surface);
    }
    SDL_Surface* surface = nullptr;
    std::unique_ptr<eng::sdl::SdlRenderer> renderer;
};

// Stands for the renderer the game draws with and counts how it was asked to draw.
class Counting final : public eng::Renderer2D {
public:
    explicit Counting(eng::Renderer2D& to) : to_(to) {}
    void BeginFrame(eng::Color clear) override {
        ++frames;
        partial_ = false;
        to_.BeginFrame(clear);
    }
    void DrawQuad(const eng::QuadCmd& quad) override { to_.DrawQuad(quad); }
    void DrawText(const eng::TextCmd& text) override { to_.DrawText(text); }
    void SetClip(const eng::Rect* r) override { to_.SetClip(r); }
    void EndFrame() override { to_.EndFrame(); }
    bool ReadFrame(eng::Image& out) override { return to_.ReadFrame(out); }
    eng::FontProvider& Fonts() override { return to_.Fonts(); }
    bool KeepsPixels() const override { return to_.KeepsPixels(); }
    void SetArea(const eng::Rect* area) override {
        if (area && area->width > 0 && !partial_) {
            partial_ = true;
            ++partialFrames;
        }
        to_.SetArea(area);
    }
    bool TextBounds(const eng::TextCmd& text, eng::Rect& out) override { return to_.TextBounds(text, out); }
    void TakeUnsettled(std::vector<eng::Rect>& into) override { to_.TakeUnsettled(into); }
    void TakeCut(std::vector<eng::Rect>& into) override { to_.TakeCut(into); }
    void SkipFrame() override { to_.SkipFrame(); }
    int frames = 0, partialFrames = 0;

private:
    eng::Renderer2D& to_;
    bool partial_ = false;
};

// Where the two surfaces first differ and in how many pixels; empty when they are the same.
std::string Difference(const SDL_Surface& a, const SDL_Surface& b) {
    long long differing = 0;
    int firstX = -1, firstY = -1;
    for (int y = 0; y < kHeight; ++y) {
        const auto* ra = static_cast<const std::uint32_t*>(a.pixels) + static_cast<std::ptrdiff_t>(y) * a.pitch / 4;
        const auto* rb = static_cast<const std::uint32_t*>(b.pixels) + static_cast<std::ptrdiff_t>(y) * b.pitch / 4;
        if (std::memcmp(ra, rb, kWidth * 4) == 0) continue;
        for (int x = 0; x < kWidth; ++x)
            if (ra[x] != rb[x]) {
                if (firstX < 0) firstX = x, firstY = y;
                ++differing;
            }
    }
    if (differing == 0) return {};
    return std::to_string(differing) + " pixels differ, the first at " + std::to_string(firstX) + "," + std::to_string(firstY);
}

class PartialRedrawTest : public InProcessGame {
protected:
    void SetUp() override {
        InProcessGame::SetUp();
        ASSERT_TRUE(kept.renderer && whole.renderer) << SDL_GetError();
        auto counting = std::make_unique<Counting>(*kept.renderer);
        drawn = counting.get();
        eng::Draw::InstallRenderer(std::move(counting));
        eng::Draw::ForgetShownFrame();
    }
    void TearDown() override {
        eng::Scene::Current().Clear();
        eng::Draw::InstallRenderer(nullptr);
        InProcessGame::TearDown();
    }
    // Draws the frame both ways and compares them; false (with the difference) when they differ.
    ::testing::AssertionResult DrawnAlike(int frame) {
        if (eng::Draw::DrawSceneIfChanged()) ++changedFrames;
        eng::Draw::DrawSceneOn(*whole.renderer);
        const std::string differs = Difference(*kept.surface, *whole.surface);
        if (differs.empty()) return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << "frame " << frame << ": " << differs;
    }

    Offscreen kept, whole;
    Counting* drawn = nullptr;
    int changedFrames = 0;
};

TEST_F(PartialRedrawTest, ASeededAutoplayDrawsEveryFrameAsAWholeRedrawWould) {
    // From the loading screen on: the first game's tutorial boards, drags, drops, clearings with their
    // particles and the score counting up.
    BuildScene();
    Autoplay bot(5);
    constexpr int kFrames = 2400;
    for (int frame = 0; frame < kFrames; ++frame) {
        bot.Step(driver);
        driver.Feed();
        eng::RunFrame(kStep);
        ASSERT_TRUE(DrawnAlike(frame));
        eng::Input::BeginFrame();
    }
    EXPECT_GT(driver.placements(), 20);
    // The run is worth its frames only if most changed frames were drawn in part.
    EXPECT_GT(drawn->partialFrames, changedFrames / 2);
    EXPECT_LT(changedFrames, kFrames);
}

TEST_F(PartialRedrawTest, DialogsOverTheDimmedGameDrawAsAWholeRedrawWould) {
    // The score bar all but full: the first placement opens the reward popup.
    GameSetting setting = GameSetting::FirstLaunch();
    setting.tutorialClassic = false;
    setting.fillTimer = 0.99f;
    eng::Prefs::Get().SetString("GameSetting", ToJson(setting));
    Launch();
    ScriptRunner script;
    ASSERT_TRUE(script.LoadText("place 0 44\nwait 90\npress reward_ok_plain\nwait 60\npress settings\nwait 40\npress sound\n"
                                "press close\nplace 1 0\npress getgold\nwait 60\npress freegold_close\nhold 2\nwait 30\n"));
    ScriptRunner::Status status = ScriptRunner::Status::Running;
    for (int frame = 0; frame < 3000 && status == ScriptRunner::Status::Running; ++frame) {
        status = script.Step(driver);
        driver.Feed();
        eng::RunFrame(kStep);
        ASSERT_TRUE(DrawnAlike(frame));
        eng::Input::BeginFrame();
    }
    ASSERT_EQ(status, ScriptRunner::Status::Done) << script.error();
    EXPECT_GT(drawn->partialFrames, changedFrames / 2);
}
}  // namespace
#endif
