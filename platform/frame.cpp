/*
 * Runs a frame by moving the game clock and then ticking the scene, and works out how long the
 * loop may sleep before the next one.
 */
#include "platform/frame.h"

#include "platform/clock.h"
#include "platform/routine_scheduler.h"
#include "platform/scene.h"
#include "platform/time.h"
#include "platform/tween.h"
#include "platform/ui.h"

#include <algorithm>
#include <limits>

namespace eng {

void RunFrame(float dtSeconds) {
    Clock::AdvanceGameTime(dtSeconds);
    static const Scene::FrameHooks hooks{[] { UI::DispatchPointer(); }, [] { UI::ApplyLayouts(); }};
    Scene::Current().Tick(dtSeconds, hooks);
}

double SecondsUntilSceneWork() {
    constexpr double kNever = std::numeric_limits<double>::infinity();
    const float scale = Time::timeScale();
    // Tweens run on game time: a paused game's tweens stand still until something unpauses it.
    if (Tweens::ActiveCount() > 0 && scale > 0) return 0;
    const detail::TimedWork routines = detail::NextTimedWork();
    double gameSeconds = std::min(routines.gameSeconds, Scene::Current().GameSecondsUntilOwnWork());
    if (gameSeconds <= 0 || routines.realSeconds <= 0) return 0;
    // Game time is turned into real time before the two are compared: 2 game seconds at scale 0.5
    // are 4 real seconds. At scale 0 the division is skipped, leaving only real-time routines to
    // bound the wait.
    const double fromGameTime = scale > 0 ? gameSeconds / scale : kNever;
    return std::min(fromGameTime, routines.realSeconds);
}

}  // namespace eng
