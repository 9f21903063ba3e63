/*
 * Converts points between world and canvas space through the main camera's screen space, and
 * returns them unchanged when there is none.
 */
#include "platform/log.h"
#include "platform/ui.h"

namespace eng {
namespace {
Camera* MainCameraOrWarn() {
    Camera* camera = Camera::Main();
    // Shared by both conversions: the warning is logged once per run.
    static bool warned = false;
    if (!camera && !warned) {
        warned = true;
        Log::Warning("No active camera: world points are taken as canvas points");
    }
    return camera;
}
}  // namespace

Vec2 Canvas::WorldToCanvas(Vec2 world) const {
    Camera* camera = MainCameraOrWarn();
    return camera ? ScreenToCanvas(camera->WorldToScreen(world)) : world;
}

Vec2 Canvas::CanvasToWorld(Vec2 p) const {
    Camera* camera = MainCameraOrWarn();
    return camera ? camera->ScreenToWorld(CanvasToScreen(p)) : p;
}

}  // namespace eng
