/*
 * Keeps one shared record of the screen's size, safe area, dpi and game area, which the getters
 * hand out by value. Set takes new numbers from its caller, and both it and SetGameAreaShape
 * recompute the game area through AreaIn, so the stored area fits the stored size and shape
 * whichever is called first. The game's safe area is not stored but worked out on request from the
 * two rectangles.
 */
#include "platform/screen.h"

#include "platform/log.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace eng::Screen {
namespace {
// Until a backend reports its screen, the game lays out for the reference phone screen.
struct State {
    int width = 1080;
    int height = 1920;
    Rect safe{0, 0, 1080, 1920};
    Rect area{0, 0, 1080, 1920};
    GameAreaShape shape = GameAreaShape::WholeScreen;
    float dpi = 160.f;
} g_screen;

Rect AreaIn(int w, int h, GameAreaShape shape) {
    const float fw = float(w), fh = float(h), aspect = fh / fw;
    if (shape == GameAreaShape::WholeScreen) return {0, 0, fw, fh};
    // Too wide: the height is kept. A 1920x1080 window has aspect 0.5625, so the column is 1080 /
    // (4/3) = 810 wide and starts at x = (1920 - 810) / 2 = 555.
    if (aspect < kWidestGameAspect) {
        const float cw = std::round(fh / kWidestGameAspect);
        return {std::floor((fw - cw) / 2), 0, cw, fh};
    }
    // Too tall: the width is kept. A 1080x2640 window gets a column 2400 high, starting at y =
    // 120.
    if (aspect > kTallestGameAspect) {
        const float ch = std::round(fw * kTallestGameAspect);
        return {0, std::floor((fh - ch) / 2), fw, ch};
    }
    return {0, 0, fw, fh};
}

// Clamps the edges, not the size, so a rectangle wholly off the screen collapses to zero width or
// height, which Set tests for.
Rect ClampToScreen(Rect r, int w, int h) {
    float x0 = std::clamp(r.x, 0.f, float(w)), y0 = std::clamp(r.y, 0.f, float(h));
    float x1 = std::clamp(r.xMax(), 0.f, float(w)), y1 = std::clamp(r.yMax(), 0.f, float(h));
    return {x0, y0, x1 - x0, y1 - y0};
}
}  // namespace

int width() { return g_screen.width; }
int height() { return g_screen.height; }
Rect safeArea() { return g_screen.safe; }
float dpi() { return g_screen.dpi; }
Rect gameArea() { return g_screen.area; }

void SetGameAreaShape(GameAreaShape shape) {
    g_screen.shape = shape;
    g_screen.area = AreaIn(g_screen.width, g_screen.height, shape);
}

Rect gameSafeArea() {
    const Rect& a = g_screen.area;
    const Rect& s = g_screen.safe;
    const float x0 = std::max(a.x, s.x), y0 = std::max(a.y, s.y);
    const float x1 = std::min(a.xMax(), s.xMax()), y1 = std::min(a.yMax(), s.yMax());
    // With no overlap the whole column counts as safe, so layout never receives an empty
    // rectangle.
    if (x1 <= x0 || y1 <= y0) return {0, 0, a.width, a.height};
    return {x0 - a.x, y0 - a.y, x1 - x0, y1 - y0};
}

void Set(int widthPx, int heightPx, Rect safeAreaPx, float dpiValue) {
    // A minimised window reports an empty surface: keep laying out for the last real size.
    if (widthPx <= 0 || heightPx <= 0) {
        Log::Warning("Screen size ignored: " + std::to_string(widthPx) + "x" + std::to_string(heightPx));
        return;
    }
    g_screen.width = widthPx;
    g_screen.height = heightPx;
    g_screen.area = AreaIn(widthPx, heightPx, g_screen.shape);
    Rect safe = ClampToScreen(safeAreaPx, widthPx, heightPx);
    // Written as a negation so that a NaN size, which fails each comparison, also takes the
    // fallback.
    if (!(safe.width > 0 && safe.height > 0)) {
        Log::Warning("Safe area outside the screen, using the whole screen");
        safe = {0, 0, float(widthPx), float(heightPx)};
    }
    g_screen.safe = safe;
    g_screen.dpi = dpiValue > 0 ? dpiValue : 160.f;
}

}  // namespace eng::Screen
