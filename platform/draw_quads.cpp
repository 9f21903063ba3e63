/*
 * Turns rectangles in an object's local space, where y points up, into textured quads on the
 * screen. EmitRect makes a single quad; EmitSprite calls it once for a plain picture or up to nine
 * times for a bordered one, and EmitFilled calls it for straight or complete fills. A partial
 * radial fill goes to the renderer directly as a fan of triangles. Picture coordinates run
 * downwards, so each function flips v against the local y.
 */
#include "platform/draw_quads.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace eng::detail {
namespace {
const std::shared_ptr<const Image>& ImageOf(const Sprite* sprite) {
    // The static empty pointer gives the returned reference something that outlives the call; a
    // null image draws as solid colour.
    static const std::shared_ptr<const Image> none;
    return sprite ? sprite->image.Pixels() : none;
}

// Border lengths that fit into the span: both shrink in proportion when they would overlap.
void FitBorders(float& a, float& b, float span) {
    // The sum is taken before either border changes, so both get the same factor: 30 and 10 in a
    // span of 20 become 15 and 5.
    float sum = a + b;
    if (sum > span && sum > 0) {
        a *= span / sum;
        b *= span / sum;
    }
}

// Where a ray from the centre of the square [-1, 1]² at this angle (degrees, y up) leaves it.
Vec2 OnSquareEdge(float degrees) {
    float a = degrees * 3.14159265358979f / 180.f;
    Vec2 d{std::cos(a), std::sin(a)};
    // Dividing by the larger component puts that one at ±1: 0° gives (1, 0), 45° gives (1, 1). For
    // a unit direction it is at least about 0.7, so never zero.
    float m = std::max(std::fabs(d.x), std::fabs(d.y));
    return d / m;
}
}  // namespace

void EmitRect(Renderer2D& r, const Affine2& toScreen, Rect local, UvRect uv, const std::shared_ptr<const Image>& image,
              Color tint) {
    // EmitSprite relies on this to drop the empty cells that a missing border leaves.
    if (local.width <= 0 || local.height <= 0 || tint.a <= 0) return;
    QuadCmd q;
    q.image = image;
    q.tint = tint;
    q.corners[0] = toScreen.Apply({local.x, local.yMax()});
    q.corners[1] = toScreen.Apply({local.xMax(), local.yMax()});
    q.corners[2] = toScreen.Apply({local.xMax(), local.y});
    q.corners[3] = toScreen.Apply({local.x, local.y});
    q.uv[0] = {uv.u0, uv.vTop};
    q.uv[1] = {uv.u1, uv.vTop};
    q.uv[2] = {uv.u1, uv.vBottom};
    q.uv[3] = {uv.u0, uv.vBottom};
    r.DrawQuad(q);
}

void EmitSprite(Renderer2D& r, const Affine2& toScreen, const Sprite* sprite, Rect local, Slicing slicing,
                float localUnitsPerPixel, Color tint) {
    if (slicing == Slicing::None || !sprite || !sprite->HasBorder() || sprite->width() <= 0 || sprite->height() <= 0) {
        EmitRect(r, toScreen, local, {}, ImageOf(sprite), tint);
        return;
    }
    float w = static_cast<float>(sprite->width()), h = static_cast<float>(sprite->height());
    // Borders are stored in picture pixels; the factor brings them to local units.
    float left = sprite->borderLeft * localUnitsPerPixel, right = sprite->borderRight * localUnitsPerPixel;
    float bottom = sprite->borderBottom * localUnitsPerPixel, top = sprite->borderTop * localUnitsPerPixel;
    FitBorders(left, right, local.width);
    FitBorders(bottom, top, local.height);
    const float xs[4] = {local.x, local.x + left, local.xMax() - right, local.xMax()};
    const float ys[4] = {local.y, local.y + bottom, local.yMax() - top, local.yMax()};
    // These cuts use the unshrunk borders, so a border narrowed by FitBorders is squeezed, not
    // cropped. With borders of 10 on a picture 40 wide they are 0, 0.25, 0.75 and 1.
    const float us[4] = {0, sprite->borderLeft / w, 1 - sprite->borderRight / w, 1};
    const float vs[4] = {1, 1 - sprite->borderBottom / h, sprite->borderTop / h, 0};  // at ys[i]
    // Row 0 is the bottom one, so a cell's top edge takes the v of the next entry, vs[row + 1].
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col)
            EmitRect(r, toScreen, Rect{xs[col], ys[row], xs[col + 1] - xs[col], ys[row + 1] - ys[row]},
                     UvRect{us[col], vs[row + 1], us[col + 1], vs[row]}, sprite->image.Pixels(), tint);
}

Rect FilledPart(Rect local, FillKind kind, int origin, float amount) {
    amount = std::clamp(amount, 0.f, 1.f);
    if (kind == FillKind::Horizontal) {
        float w = local.width * amount;
        return {origin == 1 ? local.xMax() - w : local.x, local.y, w, local.height};
    }
    if (kind == FillKind::Vertical) {
        float h = local.height * amount;
        return {local.x, origin == 1 ? local.yMax() - h : local.y, local.width, h};
    }
    return local;
}

void EmitFilled(Renderer2D& r, const Affine2& toScreen, const Sprite* sprite, Rect local, FillKind kind, int origin,
                float amount, FillDirection direction, Color tint) {
    amount = std::clamp(amount, 0.f, 1.f);
    if (amount <= 0) return;
    const auto& image = ImageOf(sprite);
    if (kind != FillKind::Radial360) {
        const Rect part = FilledPart(local, kind, origin, amount);
        // The picture's coordinates of the uncovered part (v runs top to bottom).
        const UvRect uv{(part.x - local.x) / local.width, (local.yMax() - part.yMax()) / local.height,
                        (part.xMax() - local.x) / local.width, (local.yMax() - part.y) / local.height};
        // The picture is cropped, not squeezed: a quarter from the right shows u from 0.75 to 1. A
        // zero-sized rectangle makes the divisions above meaningless, but EmitRect returns before
        // using them.
        EmitRect(r, toScreen, part, uv, image, tint);
        return;
    }
    if (amount >= 1) {
        EmitRect(r, toScreen, local, {}, image, tint);
        return;
    }
    // The fan bypasses EmitRect, so its tests are repeated here.
    if (tint.a <= 0 || local.width <= 0 || local.height <= 0) return;
    // The swept sector, cut where the sweep passes a corner, is a fan of triangles from the centre: between
    // two cuts the edge of the rectangle is straight.
    static const float kOriginAngle[4] = {-90, 0, 90, 180};
    float start = kOriginAngle[std::clamp(origin, 0, 3)];
    // Angles grow counter-clockwise with y up, hence the negative sweep for clockwise.
    float sweep = 360.f * amount * (direction == FillDirection::Clockwise ? -1.f : 1.f);
    std::vector<float> cuts{start};
    // The corners tried span -675° to 765°, beyond the -450° to 540° a sweep can reach.
    for (int k = -8; k <= 8; ++k) {
        float corner = 45.f + 90.f * k;
        float along = (corner - start) / sweep;  // 0 at the start, 1 at the end
        // A corner lying on either end is left out, as it would add a triangle without area. From
        // the top (90°), a clockwise quarter sweeps -90°, so the corner at 45° is halfway and the
        // cuts become 90, 45 and 0: two triangles.
        if (along > 1e-5f && along < 1 - 1e-5f) cuts.push_back(corner);
    }
    // The loop finds corners by rising angle, which is backwards for a clockwise sweep; sorting by
    // progress suits both directions. The start stays first.
    std::sort(cuts.begin() + 1, cuts.end(), [&](float a, float b) { return (a - start) / sweep < (b - start) / sweep; });
    cuts.push_back(start + sweep);
    Vec2 centre = local.center();
    auto place = [&](Vec2 unit, QuadCmd& q, int i) {
        Vec2 p{centre.x + unit.x * local.width * 0.5f, centre.y + unit.y * local.height * 0.5f};
        q.corners[i] = toScreen.Apply(p);
        q.uv[i] = {(unit.x + 1) * 0.5f, (1 - unit.y) * 0.5f};
    };
    for (std::size_t i = 0; i + 1 < cuts.size(); ++i) {
        QuadCmd q;
        q.image = image;
        q.tint = tint;
        place({0, 0}, q, 0);
        place(OnSquareEdge(cuts[i]), q, 1);
        place(OnSquareEdge(cuts[i + 1]), q, 2);
        // Repeating the last corner, with its uv, makes the quad a triangle.
        q.corners[3] = q.corners[2];
        q.uv[3] = q.uv[2];
        r.DrawQuad(q);
    }
}

}  // namespace eng::detail
