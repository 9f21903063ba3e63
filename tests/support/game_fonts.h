#pragma once
// The fonts the game draws with, from an offscreen surface, where the build has them (a program that links
// the desktop front end): a check of how wide a text is then measures what a player sees, not only the
// fixed proportions a plain headless run gives every script. None where the build has no such fonts.
#include "platform/frontend.h"

#ifdef CORAL_HAVE_SDL
#include "platform/sdl/sdl_frontend.h"
#endif

#include <memory>

// Installed while the returned front end lives.
inline std::unique_ptr<eng::Frontend> OpenGameFonts() {
#ifdef CORAL_HAVE_SDL
    return eng::MakeSdlFrontend(eng::FrontendOptions::Offscreen());
#else
    return nullptr;
#endif
}
