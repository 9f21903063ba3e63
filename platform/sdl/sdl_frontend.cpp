#include "platform/sdl/sdl_frontend.h"

#include "platform/audio.h"
#include "platform/compat.h"
#include "platform/draw.h"
#include "platform/input.h"
#include "platform/launch_times.h"
#include "platform/log.h"
#include "platform/page.h"
#include "platform/screen.h"
#include "platform/sdl/sdl_audio.h"
#include "platform/sdl/sdl_renderer.h"

#include <SDL.h>

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstring>
#include <future>
#include <thread>

namespace eng {
namespace {

// SDL's video drivers that show nothing on any screen.
bool DrawsNowhere(const char* driver) {
    return !driver || std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0;
}

class SdlFrontend final : public Frontend {
public:
    ~SdlFrontend() override {
        if (Draw::Renderer() == renderer_) Draw::InstallRenderer(nullptr);
        if (audio_ && &Audio::Device() == audio_) Audio::InstallDevice(nullptr);
        audioMeanwhile_.reset();  // a device never installed closes before SDL does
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
        std::unique_ptr<sdl::FontChain> fonts = std::move(fonts_);
        if (!fonts && fontsMeanwhile_.valid()) {
            fonts = fontsMeanwhile_.get();
            fonts->LogStartLines();
        }
        auto owned = std::make_unique<sdl::SdlRenderer>(renderer, surface_, std::move(fonts));
        renderer_ = owned.get();
        Draw::InstallRenderer(std::move(owned));
        UpdateScreen();
        InstallAudio(options);
        return true;
    }

    bool PumpEvents() override {
        Input::BeginFrame();
        if (!window_) return true;
        FollowTextInput();
        SDL_Event e;
        while (SDL_PollEvent(&e)) {
            if (e.type == SDL_QUIT) quit_ = true;
            else Handle(e);
        }
        CancelLostRelease();
        return !quit_;
    }

    void Present() override {
        renderer_->Present();
        // The launch's loading of libraries is over once its first frame is shown: the sound device opens now.
        if (!audioLetOpen_ && audio_) sdl::LetAudioOpen(*audio_);
        audioLetOpen_ = true;
    }

    void WaitForEvent(double seconds) override {
        if (!window_ || !(seconds > 0)) return;
        using clock = std::chrono::steady_clock;
        seconds = std::min(seconds, 60.0);
        const clock::time_point end = clock::now() + std::chrono::duration_cast<clock::duration>(std::chrono::duration<double>(seconds));
        // SDL waits in whole milliseconds: it waits the whole ones (an event stays queued for PumpEvents, and
        // the wait wakes at once for one), and the rest is slept, so that the frame after it is not a
        // millisecond late.
        if (SDL_WaitEventTimeout(nullptr, static_cast<int>(std::floor(seconds * 1000))) == 1) return;
        if (SDL_PollEvent(nullptr) == 1) return;
        std::this_thread::sleep_until(end);
    }

    bool TakeFocusChange(bool& focused) override {
        // Compares states rather than events, so a focus lost and regained between two calls is
        // not reported. A change is reported once, and focused is written only then.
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
        if (!surface_) {
            Log::Error(std::string("frontend: no offscreen surface: ") + SDL_GetError());
            return nullptr;
        }
        if (options.whileRendererOpens) fonts_ = std::make_unique<sdl::FontChain>();
        return MakeRendererWhile(options, options.width, options.height, [this] {
            SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface_);
            if (!renderer) Log::Error(std::string("frontend: no offscreen renderer: ") + SDL_GetError());
            return renderer;
        });
    }

    // Makes the renderer with `make` on this thread while the options' work runs on a worker, with the
    // screen set to the size the renderer will draw, the fonts it will draw with awaited, and the sound
    // device installed; returns when both are done.
    template <class Make>
    SDL_Renderer* MakeRendererWhile(const FrontendOptions& options, int pixelsW, int pixelsH, Make&& make) {
        InstallAudio(options);
        if (!options.whileRendererOpens) return make();
        SetScreen(pixelsW, pixelsH);
        Draw::AwaitRenderer(fonts_.get());
        std::future<void> meanwhile = StartWork(options.whileRendererOpens);
        SDL_Renderer* renderer = make();
        meanwhile.get();
        if (!renderer) Draw::AwaitRenderer(nullptr);
        return renderer;
    }

    SDL_Renderer* OpenWindow(const FrontendOptions& options) {
        // The fonts are looked for (fontconfig's start and a dozen matches, a tenth of the launch) on a worker
        // while SDL opens the window; they touch nothing of SDL's video.
        fontsMeanwhile_ = StartWork([] { return std::make_unique<sdl::FontChain>(sdl::FontChain::StartLines::Kept); });
        SDL_SetHint(SDL_HINT_WINDOWS_DPI_AWARENESS, "permonitorv2");
        SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
        SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
        // Compositions longer than an event's fixed buffer come whole. Every hint is set before the sound
        // device starts opening on its worker, so none changes while it reads them.
        SDL_SetHint(SDL_HINT_IME_SUPPORT_EXTENDED_TEXT, "1");
        // The sound device opens on its own worker once the first frame is shown (or when first asked for),
        // after SDL's video has started, so the two threads never start SDL subsystems at once.
        // Without workers the device opens on this thread once the video has started (InstallAudio).
        std::promise<bool> videoStarted;
        if (options.audio && kWorkers == Workers::Threads) audioMeanwhile_ = sdl::OpenMixerAudioMeanwhile(videoStarted.get_future().share());
        const bool video = SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) == 0;
        LaunchTimes::Mark("video started");
        videoStarted.set_value(video);
        if (!video) {
            Log::Error(std::string("frontend: no video (") + SDL_GetError() + "); try --headless");
            return nullptr;
        }
        videoStarted_ = true;
        if (DrawsNowhere(SDL_GetCurrentVideoDriver())) {
            Log::Error(std::string("frontend: no display to open a window on (SDL's only video driver here is \"") +
                       (SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "none") + "\"); try --headless");
            return nullptr;
        }
        // The game's shape, as large as fits in most of the display's usable height.
        SDL_Rect usable{0, 0, options.width, options.height};
        SDL_GetDisplayUsableBounds(0, &usable);
        const auto [w, h] = FitWindowToDisplay(usable.w, usable.h, options.width, options.height);
        window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h,
                                   SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
        if (!window_) {
            Log::Error(std::string("frontend: cannot open a window: ") + SDL_GetError());
            return nullptr;
        }
        LaunchTimes::Mark("window made");
        int pixelsW = 0, pixelsH = 0;
        SDL_GetWindowSizeInPixels(window_, &pixelsW, &pixelsH);
        if (options.whileRendererOpens) {
            // The fonts were found while the window opened; what is built meanwhile measures its text in them.
            fonts_ = fontsMeanwhile_.get();
            fonts_->LogStartLines();
        }
        return MakeRendererWhile(options, pixelsW, pixelsH, [this] { return MakeWindowRenderer(); });
    }

    SDL_Renderer* MakeWindowRenderer() {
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
        // Text input (and with it an input method or an on-screen keyboard) is open only while a field has the
        // keyboard; FollowTextInput opens and closes it.
        SDL_StopTextInput();
        LaunchTimes::Mark("renderer made");
        return renderer;
    }

    void InstallAudio(const FrontendOptions& options) {
        if (!options.audio || audio_) return;
        if (auto device = audioMeanwhile_ ? std::move(audioMeanwhile_) : sdl::OpenMixerAudio()) {
            audio_ = device.get();
            Audio::InstallDevice(std::move(device));
        }
    }

    // The game's screen is the window's drawable area in pixels; on the desktop all of it is safe.
    void UpdateScreen() {
        int w = 0, h = 0;
        renderer_->OutputSize(w, h);
        SetScreen(w, h);
    }

    void SetScreen(int w, int h) {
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
    // SDL gives touch positions as shares of the window from 0 to 1, so 0.5 on a screen 1080 wide
    // is pixel 540.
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
                    releaseMissingFrames_ = 0;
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
            case SDL_KEYDOWN: HandleKey(e.key); break;
            case SDL_TEXTINPUT: Input::AddTypedText(e.text.text); break;
            case SDL_TEXTEDITING: Input::SetComposition(e.edit.text, CompositionCaret(e.edit.text, e.edit.start)); break;
            case SDL_TEXTEDITING_EXT:
                Input::SetComposition(e.editExt.text ? e.editExt.text : "", CompositionCaret(e.editExt.text, e.editExt.start));
                SDL_free(e.editExt.text);
                break;
            default: break;
        }
    }

    void HandleKey(const SDL_KeyboardEvent& key) {
        const SDL_Keycode sym = key.keysym.sym;
        const bool command = (key.keysym.mod & (KMOD_CTRL | KMOD_GUI)) != 0;
        if ((sym == SDLK_ESCAPE || sym == SDLK_AC_BACK) && !key.repeat) {
            Input::PressBack();
        } else if ((sym == SDLK_v && command) || (sym == SDLK_INSERT && (key.keysym.mod & KMOD_SHIFT))) {
            if (char* clip = SDL_GetClipboardText()) {
                Input::AddPaste(clip);
                SDL_free(clip);
            }
        } else {
            switch (sym) {
                case SDLK_BACKSPACE: Input::AddBackspace(); break;
                case SDLK_DELETE: Input::AddEditKey(Input::EditKind::Delete); break;
                case SDLK_LEFT: Input::AddEditKey(Input::EditKind::Left); break;
                case SDLK_RIGHT: Input::AddEditKey(Input::EditKind::Right); break;
                case SDLK_HOME: Input::AddEditKey(Input::EditKind::Home); break;
                case SDLK_END: Input::AddEditKey(Input::EditKind::End); break;
                default: break;
            }
        }
    }

    // An input method gives its caret in code points; a bad value from it leaves the caret at the end.
    static int CompositionCaret(const char* text, Sint32 start) {
        return start >= 0 && start < 4096 ? static_cast<int>(start) : (text ? static_cast<int>(SDL_utf8strlen(text)) : 0);
    }

    // Opens text input while a field wants it, closes it after, and keeps the input method's candidate list
    // beside the field.
    void FollowTextInput() {
        const bool wanted = Input::TextInputWanted();
        const Rect area = Input::TextInputArea();
        if (wanted != textInputOn_) {
            if (wanted) SDL_StartTextInput();
            else SDL_StopTextInput();
            Page::FollowTextInput(wanted);
            textInputOn_ = wanted;
        }
        if (wanted && (area.x != textArea_.x || area.y != textArea_.y || area.width != textArea_.width || area.height != textArea_.height)) {
            textArea_ = area;
            // The field's place is in drawable pixels; the window counts in points.
            const float toPoints = pixelsPerPoint_ > 0 ? 1.f / pixelsPerPoint_ : 1.f;
            SDL_Rect r{static_cast<int>(area.x * toPoints), static_cast<int>(area.y * toPoints),
                       static_cast<int>(area.width * toPoints), static_cast<int>(area.height * toPoints)};
            SDL_SetTextInputRect(&r);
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
            case SDL_WINDOWEVENT_FOCUS_LOST:
                hasFocus_ = false;
                CancelPress();
                break;
            case SDL_WINDOWEVENT_FOCUS_GAINED: hasFocus_ = true; break;
            case SDL_WINDOWEVENT_MINIMIZED: minimised_ = true; break;
            case SDL_WINDOWEVENT_RESTORED:
            case SDL_WINDOWEVENT_MAXIMIZED: minimised_ = false; break;
            default: break;
        }
    }

    // A press held while the window loses focus would never see its release (it goes to the other window),
    // and the game would take the bare pointer for a finger still down: the press ends here instead.
    void CancelPress() {
        if (!mouseHeld_ && finger_ < 0) return;
        mouseHeld_ = false;
        finger_ = -1;
        releaseMissingFrames_ = 0;
        Input::CancelPointer();
    }

    // The button can come up where we do not hear it (over another window when the pointer is not grabbed):
    // when the system has shown the button up for a few frames in a row and no release came, the press ends.
    // The wait leaves a release still on its way to the queue the time to arrive and count as a release.
    void CancelLostRelease() {
        if (!mouseHeld_) return;
        const bool down = (SDL_GetGlobalMouseState(nullptr, nullptr) & SDL_BUTTON_LMASK) != 0;
        releaseMissingFrames_ = down ? 0 : releaseMissingFrames_ + 1;
        if (releaseMissingFrames_ >= kLostReleaseFrames) CancelPress();
    }

    static constexpr int kLostReleaseFrames = 12;

    SDL_Window* window_ = nullptr;
    SDL_Surface* surface_ = nullptr;
    std::unique_ptr<AudioDevice> audioMeanwhile_;  // made as the window opens, installed before the renderer is made
    std::future<std::unique_ptr<sdl::FontChain>> fontsMeanwhile_;  // found while the window opens
    std::unique_ptr<sdl::FontChain> fonts_;  // had before the renderer, for the work done while it is made
    sdl::SdlRenderer* renderer_ = nullptr;
    AudioDevice* audio_ = nullptr;
    bool videoStarted_ = false;
    bool audioLetOpen_ = false;
    bool quit_ = false;
    bool hasFocus_ = true, minimised_ = false, reportedFocus_ = true;
    bool mouseHeld_ = false;
    bool textInputOn_ = false;
    Rect textArea_{};
    int releaseMissingFrames_ = 0;
    SDL_FingerID finger_ = -1;
    float pixelsPerPoint_ = 1.f;
};
}  // namespace

WindowSize FitWindowToDisplay(int usableW, int usableH, int shapeW, int shapeH) {
    if (shapeW <= 0 || shapeH <= 0 || usableW <= 0 || usableH <= 0) return {std::max(1, shapeW), std::max(1, shapeH)};
    const float fit = std::min(usableH * kWindowShareOfDisplay / static_cast<float>(shapeH),
                               usableW * kWindowShareOfDisplay / static_cast<float>(shapeW));
    return {std::max(1, static_cast<int>(static_cast<float>(shapeW) * fit)), std::max(1, static_cast<int>(static_cast<float>(shapeH) * fit))};
}

bool SdlDisplayNamed() {
#if defined(__linux__)
    // A driver chosen by hand may need no display variable (kmsdrm); then SDL is asked.
    if (SDL_getenv("SDL_VIDEODRIVER")) return true;
    auto named = [](const char* variable) {
        const char* value = SDL_getenv(variable);
        return value && *value;
    };
    return named("DISPLAY") || named("WAYLAND_DISPLAY");
#else
    return true;
#endif
}

bool SdlDisplayAvailable() {
    if (SDL_WasInit(SDL_INIT_VIDEO)) return !DrawsNowhere(SDL_GetCurrentVideoDriver());
    if (!SdlDisplayNamed()) return false;
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return false;
    const bool available = !DrawsNowhere(SDL_GetCurrentVideoDriver());
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return available;
}

std::unique_ptr<Frontend> MakeSdlFrontend(const FrontendOptions& options) {
    auto frontend = std::make_unique<SdlFrontend>();
    // On failure the object is destroyed here, and its destructor undoes whatever Open had
    // started.
    if (!frontend->Open(options)) return nullptr;
    return frontend;
}

void ShowStartupRefusal(const std::string& title, const std::string& message) {
    if (SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), message.c_str(), nullptr) != 0) {
        Log::Warning(std::string("The message cannot be shown in a window: ") + SDL_GetError());
    }
}

}  // namespace eng

#ifdef __EMSCRIPTEN__
// What the page's hidden input element took from a phone's on-screen keyboard or an input method
// (web/coral_page.js), for the field that has the keyboard. It comes between frames, so it goes into SDL's
// queue as the events a desktop's keyboard makes, and the next frame's PumpEvents reads it in order.
// A desktop's own keys reach SDL directly and never come here.
extern "C" EMSCRIPTEN_KEEPALIVE void coral_typed_text(const char* utf8) {
    if (!utf8) return;
    // An event carries at most 31 bytes; longer text goes in pieces cut between characters.
    const std::size_t size = std::strlen(utf8);
    for (std::size_t at = 0; at < size;) {
        std::size_t end = std::min(size, at + sizeof(SDL_TextInputEvent::text) - 1);
        while (end < size && end > at && (static_cast<unsigned char>(utf8[end]) & 0xC0) == 0x80) --end;
        SDL_Event e{};
        e.text.type = SDL_TEXTINPUT;
        std::memcpy(e.text.text, utf8 + at, end - at);
        SDL_PushEvent(&e);
        at = end;
    }
}

extern "C" EMSCRIPTEN_KEEPALIVE void coral_composition(const char* utf8) {
    SDL_Event e{};
    e.editExt.type = SDL_TEXTEDITING_EXT;
    e.editExt.text = SDL_strdup(utf8 ? utf8 : "");  // freed by the frontend that reads it
    e.editExt.start = -1;                            // the caret at the composition's end
    if (SDL_PushEvent(&e) != 1) SDL_free(e.editExt.text);
}

extern "C" EMSCRIPTEN_KEEPALIVE void coral_backspace() {
    SDL_Event e{};
    e.key.type = SDL_KEYDOWN;
    e.key.state = SDL_PRESSED;
    e.key.keysym.sym = SDLK_BACKSPACE;
    e.key.keysym.scancode = SDL_SCANCODE_BACKSPACE;
    SDL_PushEvent(&e);
}
#endif
