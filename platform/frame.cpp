/*
 * Advances the game clock before the current scene ticks, handing that scene hooks for pointer
 * dispatch and interface layout.
 */
#include "platform/frame.h"

#include "platform/clock.h"
#include "platform/scene.h"
#include "platform/ui.h"

namespace eng {

void RunFrame(float dtSeconds) {
    Clock::AdvanceGameTime(dtSeconds);
    static const Scene::FrameHooks hooks{[] { UI::DispatchPointer(); }, [] { UI::ApplyLayouts(); }};
    Scene::Current().Tick(dtSeconds, hooks);
}

}  // namespace eng
