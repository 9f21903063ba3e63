// Passing over the layout of a frame in which nothing it reads changed, and the recording and drawing of a
// frame in which nothing the drawer reads changed, never changes what the screen shows: the same games are
// played twice, once as the game plays them and once laying out and recording every frame, and the
// picture on screen after every frame is compared call for call.
#include "app/autoplay.h"
#include "in_process_fixture.h"
#include "platform/draw.h"
#include "platform/ui.h"

#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace {

// 64-bit FNV-1a over whatever is fed to it.
class Digest {
public:
    void Bytes(const void* p, std::size_t n) {
        const auto* b = static_cast<const unsigned char*>(p);
        for (std::size_t i = 0; i < n; ++i) h_ = (h_ ^ b[i]) * 1099511628211ull;
    }
    template <class T>
    void Value(const T& v) {
        Bytes(&v, sizeof v);
    }
    std::uint64_t value() const { return h_; }

private:
    std::uint64_t h_ = 1469598103934665603ull;
};

// Keeps a digest of the last whole frame drawn on it: the calls of a frame as the screen holds them. It keeps
// no pixels, so every frame the drawer draws it draws whole. Pictures are told apart by their pixels, which
// stay the same from one run of the game to the next while their addresses do not.
class ScreenDigest final : public eng::Renderer2D {
public:
    void BeginFrame(eng::Color clear) override {
        drawing_ = {};
        drawing_.Value(clear);
    }
    void DrawQuad(const eng::QuadCmd& quad) override {
        drawing_.Value('q');
        drawing_.Value(PictureDigest(quad.image.get()));
        drawing_.Value(quad.corners);
        drawing_.Value(quad.uv);
        drawing_.Value(quad.tint);
    }
    void DrawText(const eng::TextCmd& text) override {
        drawing_.Value('t');
        drawing_.Bytes(text.utf8.data(), text.utf8.size());
        drawing_.Value(text.sizePx);
        drawing_.Value(text.style);
        drawing_.Value(text.color);
        drawing_.Value(text.origin);
        drawing_.Value(text.scale);
        drawing_.Value(text.rotationDeg);
    }
    void SetClip(const eng::Rect* r) override {
        drawing_.Value('c');
        if (r) drawing_.Value(*r);
    }
    void EndFrame() override {
        shown = drawing_.value();
        ++framesDrawn;
    }
    bool ReadFrame(eng::Image&) override { return false; }
    eng::FontProvider& Fonts() override { return *fonts_; }

    std::uint64_t shown = 0;
    int framesDrawn = 0;

private:
    std::uint64_t PictureDigest(const eng::Image* image) {
        if (!image) return 0;
        auto [it, made] = pictures_.try_emplace(image, 0);
        if (made) {
            Digest d;
            d.Value(image->width);
            d.Value(image->height);
            d.Bytes(image->pixels.data(), image->pixels.size() * sizeof(eng::Rgba8));
            it->second = d.value();
        }
        return it->second;
    }
    Digest drawing_;
    std::unordered_map<const eng::Image*, std::uint64_t> pictures_;
    std::unique_ptr<eng::FontProvider> fonts_ = eng::MakeFixedFontProvider();
};

enum class Passes { AsTheGame, EveryFrame };

struct Played {
    std::vector<std::uint64_t> screens;  // the picture on screen after each frame
    eng::UI::LayoutPassCounts layouts;
    long long framesPassedOver = 0;
    int framesDrawn = 0;
    int placements = 0;
};

class UnchangedFramesTest : public InProcessGame {
protected:
    void TearDown() override {
        eng::UI::SetLayoutPasses(eng::UI::LayoutPasses::WhenInputsChange);
        eng::Draw::SetUnchangedFrames(eng::Draw::UnchangedFrames::PassedOver);
        eng::Scene::Current().Clear();
        eng::Draw::InstallRenderer(nullptr);
        InProcessGame::TearDown();
    }

    // One game from a fresh world: `start` builds the scene, `input` gives each frame's pointer (false once
    // the game is over), for at most `frames` frames.
    Played Play(Passes passes, const std::function<void()>& start, const std::function<bool()>& input, int frames) {
        ResetWorld();
        driver = PlayDriver{};
        const bool every = passes == Passes::EveryFrame;
        eng::UI::SetLayoutPasses(every ? eng::UI::LayoutPasses::EveryFrame : eng::UI::LayoutPasses::WhenInputsChange);
        eng::Draw::SetUnchangedFrames(every ? eng::Draw::UnchangedFrames::Recorded : eng::Draw::UnchangedFrames::PassedOver);
        auto screen = std::make_unique<ScreenDigest>();
        ScreenDigest* drawn = screen.get();
        eng::Draw::InstallRenderer(std::move(screen));
        eng::Draw::ForgetShownFrame();
        start();
        Played played;
        for (int frame = 0; frame < frames && input(); ++frame) {
            driver.Feed();
            eng::RunFrame(kStep);
            eng::Draw::DrawSceneIfChanged();
            played.screens.push_back(drawn->shown);
            eng::Input::BeginFrame();
        }
        played.layouts = eng::UI::CountLayoutPasses();
        played.framesPassedOver = eng::Draw::FramesPassedOver();
        played.framesDrawn = drawn->framesDrawn;
        played.placements = driver.placements();
        return played;
    }
};

TEST_F(UnchangedFramesTest, GamesPassingOverUnchangedFramesShowWhatLayingOutAndRecordingEveryFrameShows) {
    // The dialogs' game: the score bar all but full, so the first placement opens the reward popup; then the
    // settings with a switch, the free gold and the hold slot.
    const std::string dialogs =
        "place 0 44\nwait 90\npress reward_ok_plain\nwait 60\npress settings\nwait 40\npress sound\n"
        "press close\nplace 1 0\npress getgold\nwait 60\npress freegold_close\nhold 2\nwait 30\n";
    struct Case {
        const char* name;
        int frames;
        bool scripted;
    };
    const Case cases[] = {
        // From the loading screen on: the tutorial's boards, drags, drops, clearings with their particles, the
        // score counting up, and the long still stretches between moves.
        {"autoplay from the loading screen", 3000, false},
        {"a script through the dialogs", 3000, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::optional<Autoplay> bot;
        std::optional<ScriptRunner> script;
        auto start = [&] {
            if (c.scripted) {
                GameSetting setting = GameSetting::FirstLaunch();
                setting.tutorialClassic = false;
                setting.fillTimer = 0.99f;
                eng::Prefs::Get().SetString("GameSetting", ToJson(setting));
                Launch();
                script.emplace();
                ASSERT_TRUE(script->LoadText(dialogs));
            } else {
                BuildScene();
                bot.emplace(5);
            }
        };
        auto input = [&] {
            if (bot) {
                bot->Step(driver);
                return true;
            }
            return script->Step(driver) == ScriptRunner::Status::Running;
        };
        const Played skipping = Play(Passes::AsTheGame, start, input, c.frames);
        bot.reset();
        script.reset();
        const Played every = Play(Passes::EveryFrame, start, input, c.frames);

        ASSERT_EQ(skipping.screens.size(), every.screens.size());
        EXPECT_EQ(skipping.placements, every.placements);
        for (std::size_t frame = 0; frame < every.screens.size(); ++frame)
            ASSERT_EQ(skipping.screens[frame], every.screens[frame]) << "the screens differ after frame " << frame;
        // The comparison is worth its frames only if the game passed over many of them, and the other run none.
        EXPECT_GT(skipping.layouts.skipped, skipping.layouts.run);
        EXPECT_GT(skipping.framesPassedOver, 0);
        EXPECT_EQ(every.layouts.skipped, 0);
        EXPECT_EQ(every.framesPassedOver, 0);
        EXPECT_GT(every.framesDrawn, 10);
        if (!c.scripted) {
            EXPECT_GT(every.placements, 20);
        }
    }
}

}  // namespace
