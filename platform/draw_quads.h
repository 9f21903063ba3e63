#pragma once
// Turning sprites into screen quads, shared by the world drawer and the interface drawer: plain, 9-sliced
// and filled (horizontal, vertical, radial) pictures in a local frame that an affine map takes to the screen.
#include "platform/draw.h"
#include "platform/render.h"

namespace eng::detail {

// A local rectangle (y up) and the part of the image it shows: u left to right, v top to bottom.
struct UvRect {
    float u0 = 0, vTop = 0, u1 = 1, vBottom = 1;
};

void EmitRect(Renderer2D& r, const Affine2& toScreen, Rect local, UvRect uv,
              const std::shared_ptr<const Image>& image, Color tint);

// The sprite (none = a solid colour) stretched over local; with slicing, its borders keep their size,
// measured in local units as borderPixels × localUnitsPerPixel, and shrink only when they do not fit.
enum class Slicing { None, NineSlice };
void EmitSprite(Renderer2D& r, const Affine2& toScreen, const Sprite* sprite, Rect local, Slicing slicing,
                float localUnitsPerPixel, Color tint);

// The part of the sprite that a fill amount in 0..1 uncovers.
enum class FillKind { Horizontal, Vertical, Radial360 };
enum class FillDirection { Clockwise, CounterClockwise };
// origin: Horizontal 0 left, 1 right; Vertical 0 bottom, 1 top; Radial360 0 bottom, 1 right, 2 top, 3 left.
// The part of local that a linear fill uncovers (all of local for a radial one).
Rect FilledPart(Rect local, FillKind kind, int origin, float amount);
void EmitFilled(Renderer2D& r, const Affine2& toScreen, const Sprite* sprite, Rect local, FillKind kind, int origin,
                float amount, FillDirection direction, Color tint);

// An affine map that agrees with f at (0,0), (1,0) and (0,1); exact for the maps the drawer uses.
template <class F>
Affine2 AffineFrom(F&& f) {
    Vec2 o = f(Vec2{0, 0}), ex = f(Vec2{1, 0}) - o, ey = f(Vec2{0, 1}) - o;
    return {ex.x, ex.y, ey.x, ey.y, o.x, o.y};
}

}  // namespace eng::detail
