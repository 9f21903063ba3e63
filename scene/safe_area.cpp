#include "scene/safe_area.h"

#include "layout/adjust_rect_transform_for_safe_area.h"
#include "platform/ui.h"

void KeepInSafeArea(eng::GameObject* panel) {
    if (!panel) return;
    auto* adjust = panel->AddComponent<AdjustRectTransformForSafeArea>();
    // Screen pixels per canvas unit. The screen is known before the scene is built, and the canvas keeps
    // its scale for the run's screen size; on a window (all of it safe) the scale does not matter.
    if (eng::Canvas* canvas = eng::Canvas::RootOf(panel)) adjust->ratio = canvas->scaleFactor();
}
