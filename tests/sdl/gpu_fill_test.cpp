// On a GPU renderer the game draws its plain fills as a stretched white pixel rather than with SDL's fill,
// so that a first frame builds one shader program fewer. The pixels must be exactly those of SDL's fill:
// the same colour, the same blending over what is below, and not a pixel more or less at the edges.
// SDL's offscreen video driver gives a real OpenGL renderer (through EGL) without a display.
#include "sdl_fixture.h"

#include <SDL.h>

#include <cstdint>
#include <vector>

namespace {

constexpr int kW = 48, kH = 40;

struct Fill {
    SDL_Rect rect;
    eng::Color tint;
};

std::uint8_t Byte(float v) { return static_cast<std::uint8_t>(v * 255.f + 0.5f); }

class GpuFillTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
#ifdef __SANITIZE_ADDRESS__
        // The GL driver keeps allocations until the process ends and is unloaded before the leak check, which
        // then cannot tell them from ours; the release suite runs this test.
        return;
#endif
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
        started_ = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    }
    static void TearDownTestSuite() {
        if (started_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
    void SetUp() override {
#ifdef __SANITIZE_ADDRESS__
        GTEST_SKIP() << "not under the address sanitizer: the GL driver's own lifetime allocations read as leaks";
#endif
        if (!started_) GTEST_SKIP() << "SDL's offscreen video driver cannot start: " << SDL_GetError();
        for (SDL_Window*& window : windows_) {
            window = SDL_CreateWindow("fills", 0, 0, kW, kH, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
            if (!window) GTEST_SKIP() << "no offscreen window: " << SDL_GetError();
        }
    }
    void TearDown() override {
        for (SDL_Window* window : windows_)
            if (window) SDL_DestroyWindow(window);
    }
    static SDL_Renderer* GpuRenderer(SDL_Window* window) {
        SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE);
        SDL_RendererInfo info;
        if (renderer && SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0) {
            SDL_DestroyRenderer(renderer);
            return nullptr;
        }
        return renderer;
    }

    // The fills as the game draws them, through its renderer.
    bool GameFrame(const std::vector<Fill>& fills, eng::Color clear, eng::Image& out) {
        SDL_Renderer* gpu = GpuRenderer(windows_[0]);
        if (!gpu) return false;
        eng::sdl::SdlRenderer renderer(gpu, nullptr);
        renderer.BeginFrame(clear);
        for (const Fill& f : fills)
            renderer.DrawQuad(Box({float(f.rect.x), float(f.rect.y)}, {float(f.rect.x + f.rect.w), float(f.rect.y + f.rect.h)}, f.tint));
        renderer.EndFrame();
        return renderer.ReadFrame(out);
    }

    // The same fills with SDL's own fill, into a texture of the same kind the game draws its frames in.
    bool SdlFrame(const std::vector<Fill>& fills, eng::Color clear, eng::Image& out) {
        SDL_Renderer* gpu = GpuRenderer(windows_[1]);
        if (!gpu) return false;
        SDL_Texture* frame = SDL_CreateTexture(gpu, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, kW, kH);
        bool read = false;
        if (frame && SDL_SetRenderTarget(gpu, frame) == 0) {
            SDL_SetRenderDrawColor(gpu, Byte(clear.r), Byte(clear.g), Byte(clear.b), Byte(clear.a));
            SDL_RenderClear(gpu);
            for (const Fill& f : fills) {
                SDL_SetRenderDrawBlendMode(gpu, f.tint.a >= 1.f ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
                SDL_SetRenderDrawColor(gpu, Byte(f.tint.r), Byte(f.tint.g), Byte(f.tint.b), Byte(f.tint.a));
                SDL_RenderFillRect(gpu, &f.rect);
            }
            out = eng::Image(kW, kH);
            read = SDL_RenderReadPixels(gpu, nullptr, SDL_PIXELFORMAT_RGBA32, out.pixels.data(), kW * 4) == 0;
        }
        if (frame) SDL_DestroyTexture(frame);
        SDL_DestroyRenderer(gpu);
        return read;
    }

    SDL_Window* windows_[2] = {nullptr, nullptr};
    static inline bool started_ = false;
};

TEST_F(GpuFillTest, FillsDrawTheSamePixelsAsSdlsOwnFill) {
    const eng::Color clear{0.1f, 0.2f, 0.5f, 1};
    struct Case {
        const char* name;
        std::vector<Fill> fills;
    };
    const Case cases[] = {
        {"an opaque fill over part of the frame", {{{5, 7, 20, 11}, {0.9f, 0.3f, 0.1f, 1}}}},
        {"an opaque fill over the whole frame", {{{0, 0, kW, kH}, {0.2f, 0.8f, 0.4f, 1}}}},
        {"a translucent fill over the clear colour", {{{10, 4, 30, 30}, {1, 1, 1, 0.5f}}}},
        {"a dimming over opaque fills", {{{0, 0, 24, kH}, {0.95f, 0.85f, 0.2f, 1}}, {{12, 0, 36, kH}, {0.3f, 0.3f, 0.9f, 1}},
                                         {{0, 10, kW, 20}, {0, 0, 0, 0.6f}}}},
        {"a faint fill one pixel wide", {{{kW - 1, 3, 1, 9}, {0.6f, 0.1f, 0.7f, 0.2f}}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        eng::Image game, sdl;
        if (!GameFrame(c.fills, clear, game) || !SdlFrame(c.fills, clear, sdl)) GTEST_SKIP() << "no GPU renderer here";
        int differing = 0;
        for (int y = 0; y < kH; ++y)
            for (int x = 0; x < kW; ++x) {
                const eng::Rgba8& want = sdl.At(x, y);
                if (!PixelIs(game, x, y, want, 0)) {
                    if (++differing <= 3) ADD_FAILURE() << PixelIs(game, x, y, want, 0).message();
                }
            }
        EXPECT_EQ(differing, 0);
    }
}

}  // namespace
