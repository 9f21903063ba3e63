#include "platform/sdl/sdl_frontend.h"

#include "platform/audio.h"
#include "platform/draw.h"
#include "platform/input.h"
#include "platform/log.h"
#include "platform/screen.h"
#include "platform/sdl/sdl_audio.h"
#include "platform/sdl/sdl_png.h"
#include "platform/sdl/sdl_renderer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

namespace eng {
namespace {
constexpr float kShareOfDisplayHeight = 0.9f;

class SdlFrontend final : public Frontend {
public:
    ~SdlFrontend() override {
        if (Draw::Renderer() == renderer_) Draw::InstallRenderer(nullptr);
        if (Draw::InstalledPngWriter() == &sdl::SavePng) Draw::InstallPngWriter(nullptr);
        if (audio_ && &Audio::Device() == audio_) Audio::InstallDevice(nullptr);
        if (window_) SDL_DestroyWindow(window_);
        if (surface_) SDL_FreeSurface(surface_);
        if (videoStarted_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
        SDL_Quit();
    }

    bool Open(const FrontendOptions& options) {
        if (options.width <= 0 || options.height <= 0) {
            Log::Error("frontend: the screen size must be positive, not " + std::to_string(options.width) + "x" +
                       std::to_string(options.height));
            return false;
        }
        SDL_Renderer* renderer = options.mode == FrontendOptions::Mode::Offscreen ? OpenOffscreen(options) : OpenWindow(options);
        if (!renderer) return false;
        SDL_RendererInfo info;
        if (SDL_GetRendererInfo(renderer, &info) == 0) Log::Info(std::string("frontend: drawing with SDL's ") + info.name + " renderer");
        auto owned = std::make_unique<sdl::SdlRenderer>(renderer, surface_);
        renderer_ = owned.get();
        Draw::InstallRenderer(std::move(owned));
        Draw::InstallPngWriter(&sdl::SavePng);
        UpdateScreen();
        if (options.audio) {
            if (auto device = sdl::OpenMixerAudio()) {
                audio_ = device.get();
                Audio::InstallDevice(std::move(device));
            }
        }
        return true;
    }

    bool PumpEvents() override {
        Input::BeginFrame();
        if (!window_) return true;
        SDL_Event e;
        while (SDL_PollEvent(&e)) {
            if (e.type == SDL_QUIT) quit_ = true;
            else Handle(e);
        }
        return !quit_;
    }

    void Present() override { renderer_->Present(); }

    bool TakeFocusChange(bool& focused) override {
        bool now = hasFocus_ && !minimised_;
        if (now == reportedFocus_) return false;
        reportedFocus_ = now;
        focused = now;
        return true;
    }

private:
    SDL_Renderer* OpenOffscreen(const FrontendOptions& options) {
        // Drawing into a surface needs no video driver: this runs on machines without a display.
        if (SDL_Init(0) != 0) {
            Log::Error(std::string("frontend: SDL could not start: ") + SDL_GetError());
            return nullptr;
        }
        // The textures' own format, so that opaque pictures are copied row by row rather than converted.
        surface_ = SDL_CreateRGBSurfaceWithFormat(0, options.width, options.height, 32, SDL_PIXELFORMAT_ARGB8888);
        SDL_Renderer* renderer = surface_ ? SDL_CreateSoftwareRenderer(surface_) : nullptr;
        if (!renderer) Log::Error(std::string("frontend: no offscreen renderer: ") + SDL_GetError());
        return renderer;
    }

    SDL_Renderer* OpenWindow(const FrontendOptions& options) {
        SDL_SetHint(SDL_HINT_WINDOWS_DPI_AWARENESS, "permonitorv2");
        SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
        SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
        if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
            Log::Error(std::string("frontend: no video (") + SDL_GetError() + "); try --headless");
            return nullptr;
        }
        videoStarted_ = true;
        // The phone's portrait shape, as large as fits in most of the display's height.
        SDL_Rect usable{0, 0, options.width, options.height};
        SDL_GetDisplayUsableBounds(0, &usable);
        float fit = std::min(usable.h * kShareOfDisplayHeight / options.height, usable.w * kShareOfDisplayHeight / options.width);
        int w = std::max(1, static_cast<int>(options.width * fit)), h = std::max(1, static_cast<int>(options.height * fit));
        window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h,
                                   SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
        if (!window_) {
            Log::Error(std::string("frontend: cannot open a window: ") + SDL_GetError());
            return nullptr;
        }
        SDL_Renderer* renderer =
            SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC | SDL_RENDERER_TARGETTEXTURE);
        if (!renderer) {
            Log::Info(std::string("frontend: no accelerated renderer (") + SDL_GetError() + "), drawing in software");
            SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
            renderer = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
        }
        if (!renderer) {
            Log::Error(std::string("frontend: no renderer: ") + SDL_GetError());
            return nullptr;
        }
        SDL_StartTextInput();
        return renderer;
    }

    // The game's screen is the window's drawable area in pixels; on the desktop all of it is safe.
    void UpdateScreen() {
        int w = 0, h = 0;
        renderer_->OutputSize(w, h);
        float dpi = 160.f;
        if (window_) {
            float ddpi = 0;
            int windowW = 0, windowH = 0;
            SDL_GetWindowSize(window_, &windowW, &windowH);
            pixelsPerPoint_ = windowW > 0 ? static_cast<float>(w) / windowW : 1.f;
            if (SDL_GetDisplayDPI(SDL_GetWindowDisplayIndex(window_), &ddpi, nullptr, nullptr) == 0 && ddpi > 0) dpi = ddpi;
        }
        Screen::Set(w, h, Rect{0, 0, static_cast<float>(w), static_cast<float>(h)}, dpi);
    }

    Vec2 FromWindow(int x, int y) const { return {x * pixelsPerPoint_, y * pixelsPerPoint_}; }
    Vec2 FromTouch(float x, float y) const {
        return {x * static_cast<float>(Screen::width()), y * static_cast<float>(Screen::height())};
    }

    void Handle(const SDL_Event& e) {
        switch (e.type) {
            case SDL_WINDOWEVENT: HandleWindow(e.window); break;
            case SDL_RENDER_TARGETS_RESET:
            case SDL_RENDER_DEVICE_RESET: Draw::ForgetShownFrame(); break;
            case SDL_MOUSEBUTTONDOWN:
                // Touches arrive as touch events; their mouse echo is ignored.
                if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT && finger_ < 0) {
                    mouseHeld_ = true;
                    Input::PointerDown(FromWindow(e.button.x, e.button.y));
                }
                break;
            case SDL_MOUSEBUTTONUP:
                if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT && mouseHeld_) {
                    mouseHeld_ = false;
                    Input::PointerUp(FromWindow(e.button.x, e.button.y));
                }
                break;
            case SDL_MOUSEMOTION:
                if (e.motion.which != SDL_TOUCH_MOUSEID && finger_ < 0) Input::SetPointerPosition(FromWindow(e.motion.x, e.motion.y));
                break;
            case SDL_FINGERDOWN:
                if (finger_ < 0 && !mouseHeld_) {
                    finger_ = e.tfinger.fingerId;
                    Input::PointerDown(FromTouch(e.tfinger.x, e.tfinger.y));
                }
                break;
            case SDL_FINGERMOTION:
                if (e.tfinger.fingerId == finger_) Input::SetPointerPosition(FromTouch(e.tfinger.x, e.tfinger.y));
                break;
            case SDL_FINGERUP:
                if (e.tfinger.fingerId == finger_) {
                    finger_ = -1;
                    Input::PointerUp(FromTouch(e.tfinger.x, e.tfinger.y));
                }
                break;
            case SDL_KEYDOWN:
                if ((e.key.keysym.sym == SDLK_ESCAPE || e.key.keysym.sym == SDLK_AC_BACK) && !e.key.repeat) Input::PressBack();
                else if (e.key.keysym.sym == SDLK_BACKSPACE) Input::AddBackspace();
                break;
            case SDL_TEXTINPUT: Input::AddTypedText(e.text.text); break;
            default: break;
        }
    }

    void HandleWindow(const SDL_WindowEvent& w) {
        switch (w.event) {
            case SDL_WINDOWEVENT_EXPOSED:
            case SDL_WINDOWEVENT_SHOWN:
            case SDL_WINDOWEVENT_RESTORED: Draw::ForgetShownFrame(); break;
            default: break;
        }
        switch (w.event) {
            case SDL_WINDOWEVENT_SIZE_CHANGED:
                UpdateScreen();
                Draw::ForgetShownFrame();
                break;
            case SDL_WINDOWEVENT_FOCUS_LOST: hasFocus_ = false; break;
            case SDL_WINDOWEVENT_FOCUS_GAINED: hasFocus_ = true; break;
            case SDL_WINDOWEVENT_MINIMIZED: minimised_ = true; break;
            case SDL_WINDOWEVENT_RESTORED:
            case SDL_WINDOWEVENT_MAXIMIZED: minimised_ = false; break;
            default: break;
        }
    }

    SDL_Window* window_ = nullptr;
    SDL_Surface* surface_ = nullptr;
    sdl::SdlRenderer* renderer_ = nullptr;
    AudioDevice* audio_ = nullptr;
    bool videoStarted_ = false;
    bool quit_ = false;
    bool hasFocus_ = true, minimised_ = false, reportedFocus_ = true;
    bool mouseHeld_ = false;
    SDL_FingerID finger_ = -1;
    float pixelsPerPoint_ = 1.f;
};
}  // namespace

std::unique_ptr<Frontend> MakeSdlFrontend(const FrontendOptions& options) {
    auto frontend = std::make_unique<SdlFrontend>();
    if (!frontend->Open(options)) return nullptr;
    return frontend;
}

}  // namespace eng
