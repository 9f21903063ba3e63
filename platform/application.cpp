/*
 * One process-wide flag carries the request; repeated requests return early, so the checkpoint
 * runs once until a reset.
 */
#include "platform/application.h"

#include "platform/log.h"
#include "platform/prefs.h"

namespace eng::Application {
namespace {
bool g_quit = false;
}

void Quit() {
    if (g_quit) return;
    Log::Info("Application: quit requested");
    Prefs::Get().Checkpoint();
    g_quit = true;
}

bool QuitRequested() { return g_quit; }

void Reset() { g_quit = false; }
}  // namespace eng::Application
