#pragma once
// The desktop front end: a window (or an offscreen surface for headless screenshots) with SDL2.
#include "platform/frontend.h"

#include <memory>
#include <string>

namespace eng {

// Installs the renderer, the fonts and the audio device of the run; none (with a log line) when SDL cannot
// start. Destroying it uninstalls them again.
std::unique_ptr<Frontend> MakeSdlFrontend(const FrontendOptions& options);

// A window that says why the game cannot start, in place of the game, until the player closes it. Nothing
// (beyond a log line) when no window can be shown.
void ShowStartupRefusal(const std::string& title, const std::string& message);
// The window for a game of the given shape on a display whose usable area is `usableW` x `usableH` pixels:
// that shape, as tall as kWindowShareOfDisplay of the usable height allows (narrower where the width does
// not allow it).
inline constexpr float kWindowShareOfDisplay = 0.94f;
struct WindowSize {
    int width, height;
};
WindowSize FitWindowToDisplay(int usableW, int usableH, int shapeW, int shapeH);

// Whether there is a display to open a window on. Without one SDL falls back to video drivers that draw
// nowhere, and a window game would run unseen.
bool SdlDisplayAvailable();
// Whether the environment names a display at all. False tells for certain that no window can open, without
// starting SDL's video, whose libraries print their own complaints when there is nothing to connect to.
bool SdlDisplayNamed();

}  // namespace eng
