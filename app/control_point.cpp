/*
 * Finds where a press would land on a control by hit-testing a 9 by 9 grid of points over its
 * rectangle and keeping the reachable one nearest the middle.
 */
#include "app/control_point.h"

#include "platform/ui.h"

#include <cmath>

namespace {
// Points tried across each side of the control, the middle included.
constexpr int kGrid = 9;

bool Reaches(eng::GameObject* control, eng::Vec2 screenPx) {
    eng::Graphic* hit = eng::UI::TopElementAt(screenPx);
    if (!hit) return false;
    eng::GameObject* object = hit->gameObject();
    // A hit on a child counts too, such as a label drawn over its button.
    return object == control || object->IsDescendantOf(control);
}
}  // namespace

std::optional<eng::Vec2> ReachablePoint(eng::GameObject* control) {
    auto* rect = control ? control->GetComponent<eng::RectTransform>() : nullptr;
    eng::Canvas* canvas = control ? eng::Canvas::RootOf(control) : nullptr;
    if (!rect || !canvas || !control->activeInHierarchy()) return std::nullopt;
    const eng::Rect area = rect->WorldRect();
    const eng::Vec2 middle = area.center();
    std::optional<eng::Vec2> best;
    float bestDistance = 0;
    // With an odd count the centre step falls on the exact middle: (4 + 0.5) / 9 = 0.5.
    for (int i = 0; i < kGrid; ++i) {
        for (int j = 0; j < kGrid; ++j) {
            // Inset by half a step, so that no point sits on the control's edge.
            const eng::Vec2 at{area.x + area.width * (static_cast<float>(i) + 0.5f) / kGrid,
                               area.y + area.height * (static_cast<float>(j) + 0.5f) / kGrid};
            const float distance = std::hypot(at.x - middle.x, at.y - middle.y);
            // Tested before the hit test, which is then spared for points that cannot win; of
            // equally near points the first found stays.
            if (best && distance >= bestDistance) continue;
            const eng::Vec2 screen = canvas->CanvasToScreen(at);
            if (!Reaches(control, screen)) continue;
            best = screen;
            bestDistance = distance;
        }
    }
    return best;
}
