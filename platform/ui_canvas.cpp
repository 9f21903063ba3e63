#include "platform/screen.h"
#include "platform/ui.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace eng {
namespace {
// Interfaces are laid out in the game's portrait column, wherever it stands in the window.
Vec2 ScreenSize() {
    const Rect area = Screen::gameArea();
    return {area.width, area.height};
}
Vec2 AreaCentre() { return Screen::gameArea().center(); }

// Every canvas made and not yet freed, in no order.
std::vector<Canvas*>& AllCanvases() {
    static std::vector<Canvas*> all;
    return all;
}

// Where a root canvas stands in tree order: the index of its scene root, then of each child on the way down;
// empty when the canvas is not drawn (inactive, switched off, inside another canvas, or in no scene tree).
// A canvas inside another draws as part of it, or not at all when the outer one is switched off.
std::vector<int> DrawnCanvasPlace(const Canvas* canvas, const Scene& scene) {
    const GameObject* g = canvas->gameObject();
    if (!g || canvas->IsDestroyed() || !canvas->enabled() || g->GetComponent<Canvas>() != canvas ||
        !g->activeInHierarchy())
        return {};
    std::vector<int> place;
    const GameObject* top = g;
    for (; top->parent(); top = top->parent()) {
        if (top != g && top->GetComponent<Canvas>()) return {};
        place.push_back(top->GetSiblingIndex());
    }
    if (top != g && top->GetComponent<Canvas>()) return {};
    for (int i = 0; i < scene.rootCount(); ++i)
        if (scene.GetRoot(i) == top) {
            place.push_back(i);
            std::reverse(place.begin(), place.end());
            return place;
        }
    return {};
}
}  // namespace

Canvas::Canvas() { AllCanvases().push_back(this); }
Canvas::Canvas(const Canvas& other) : ComponentOf<Canvas>(other) {
    referenceResolution = other.referenceResolution;
    matchWidthOrHeight = other.matchWidthOrHeight;
    sortingOrder = other.sortingOrder;
    AllCanvases().push_back(this);
}
Canvas::~Canvas() {
    std::vector<Canvas*>& all = AllCanvases();
    if (auto it = std::find(all.begin(), all.end(), this); it != all.end()) all.erase(it);
}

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
        // The few canvases there are, placed in tree order, rather than a walk over every object of the world.
        static std::vector<std::pair<std::vector<int>, Canvas*>> placed;
        placed.clear();
        for (Canvas* canvas : AllCanvases())
            if (std::vector<int> place = DrawnCanvasPlace(canvas, scene); !place.empty())
                placed.emplace_back(std::move(place), canvas);
        std::sort(placed.begin(), placed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
        cached.clear();
        for (const auto& p : placed) cached.push_back(p.second);
        cachedVersion = scene.structureVersion();
    }
    out = cached;
    auto below = [](const Canvas* a, const Canvas* b) { return a->sortingOrder < b->sortingOrder; };
    if (!std::is_sorted(out.begin(), out.end(), below)) std::stable_sort(out.begin(), out.end(), below);
}
}  // namespace UI

}  // namespace eng
