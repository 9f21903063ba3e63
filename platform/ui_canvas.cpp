#include "platform/screen.h"
#include "platform/ui.h"

#include <algorithm>
#include <cmath>

namespace eng {
namespace {
// Interfaces are laid out in the game's portrait column, wherever it stands in the window.
Vec2 ScreenSize() {
    const Rect area = Screen::gameArea();
    return {area.width, area.height};
}
Vec2 AreaCentre() { return Screen::gameArea().center(); }

void CollectRootCanvases(const GameObject* g, std::vector<Canvas*>& out) {
    if (!g->activeSelf()) return;
    if (auto* canvas = g->GetComponent<Canvas>()) {
        // Canvases inside this one draw as part of it.
        if (canvas->enabled()) out.push_back(canvas);
        return;
    }
    for (int i = 0; i < g->childCount(); ++i) CollectRootCanvases(g->GetChild(i), out);
}
}  // namespace

float Canvas::scaleFactor() const {
    Vec2 screen = ScreenSize();
    if (screen.x <= 0 || screen.y <= 0 || referenceResolution.x <= 0 || referenceResolution.y <= 0) return 1.f;
    // Blending the logarithms keeps a 2x wider and 2x shorter screen at the same scale for match 0.5.
    float logWidth = std::log2(screen.x / referenceResolution.x);
    float logHeight = std::log2(screen.y / referenceResolution.y);
    return std::exp2(Lerp(logWidth, logHeight, std::clamp(matchWidthOrHeight, 0.f, 1.f)));
}

Vec2 Canvas::canvasSize() const { return ScreenSize() / scaleFactor(); }

Vec2 Canvas::CanvasToScreen(Vec2 p) const {
    Vec2 centre = AreaCentre();
    float s = scaleFactor();
    return {centre.x + p.x * s, centre.y - p.y * s};
}

Vec2 Canvas::ScreenToCanvas(Vec2 px) const {
    Vec2 centre = AreaCentre();
    float s = scaleFactor();
    return {(px.x - centre.x) / s, (centre.y - px.y) / s};
}

Canvas* Canvas::RootOf(const GameObject* object) {
    Canvas* root = nullptr;
    for (const GameObject* g = object; g; g = g->parent())
        if (auto* c = g->GetComponent<Canvas>()) root = c;
    return root;
}

namespace UI {
void CanvasesInDrawOrder(std::vector<Canvas*>& out) {
    // The walk over the whole tree is repeated only when the scene's structure has changed.
    static std::uint64_t cachedVersion = 0;
    static std::vector<Canvas*> cached;
    Scene& scene = Scene::Current();
    if (cachedVersion != scene.structureVersion()) {
        cached.clear();
        for (int i = 0; i < scene.rootCount(); ++i) CollectRootCanvases(scene.GetRoot(i), cached);
        cachedVersion = scene.structureVersion();
    }
    out = cached;
    auto below = [](const Canvas* a, const Canvas* b) { return a->sortingOrder < b->sortingOrder; };
    if (!std::is_sorted(out.begin(), out.end(), below)) std::stable_sort(out.begin(), out.end(), below);
}
}  // namespace UI

}  // namespace eng
