#pragma once
// A front end: where frames are shown and input comes from. The desktop one is a window (or an offscreen
// surface for --headless --screenshot); it feeds eng::Input and eng::Screen and installs the renderer, the
// fonts and the audio device of the run.
#include <functional>
#include <memory>
#include <string>

namespace eng {

struct FrontendOptions {
    enum class Mode { Window, Offscreen };
    Mode mode = Mode::Window;
    int width = 1080, height = 2340;  // the game's screen in pixels (the window is scaled to fit the desktop)
    std::string title = "Coral Blocks";
    bool audio = true;
    // A window's renderer takes most of its launch to make. Work that needs the screen and the fonts but
    // nothing of SDL (the scene, its first pictures) runs on a worker meanwhile, with eng::Screen set to the
    // size the renderer will draw, the fonts it will draw with awaited (Draw::AwaitRenderer) and the sound
    // device installed; the front end is open once both are done. None: nothing runs meanwhile.
    std::function<void()> whileRendererOpens;

    // A silent surface of the given size that is never shown: pictures, benchmarks and tests.
    static FrontendOptions Offscreen(int width = 1080, int height = 2340) {
        FrontendOptions options;
        options.mode = Mode::Offscreen;
        options.width = width;
        options.height = height;
        options.audio = false;
        return options;
    }
};

class Frontend {
public:
    virtual ~Frontend() = default;
    // Reads pending events into eng::Input (call once a frame, before the scene ticks). False once the
    // player closed the window.
    virtual bool PumpEvents() = 0;
    // Shows the frame the scene drawer just drew.
    virtual void Present() = 0;
    // Returns once an event is waiting for PumpEvents or the seconds have passed, whichever comes first. A
    // front end whose host paces the frames itself (a browser's animation frames) returns at once.
    virtual void WaitForEvent(double seconds) { (void)seconds; }
    // Focus lost or window minimised since the last call (the game pauses as for the host's pause).
    virtual bool TakeFocusChange(bool& focused) = 0;
};

}  // namespace eng
