#pragma once
// The desktop front end: a window (or an offscreen surface for headless screenshots) with SDL2.
#include "platform/frontend.h"

#include <memory>

namespace eng {

// Installs the renderer, the fonts and the audio device of the run; none (with a log line) when SDL cannot
// start. Destroying it uninstalls them again.
std::unique_ptr<Frontend> MakeSdlFrontend(const FrontendOptions& options);

}  // namespace eng
