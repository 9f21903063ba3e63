/*
 * Derives interface rectangles from anchors, pivot and sizeDelta, resolving each one against its
 * parent's up to the root canvas. The anchored position isn't stored: it is the object's local
 * position minus its anchor point in the parent. When the parent's rectangle changes, the local
 * position is therefore out of date until KeepAnchoredPosition shifts it, and the methods here
 * that read or set positions call that first.
 */
#include "platform/ui.h"
#include "platform/ui_space.h"

#include <cmath>
#include <cstdint>

namespace eng {
namespace {
Vec2 Mul(Vec2 a, Vec2 b) { return {a.x * b.x, a.y * b.y}; }
bool SameRect(const Rect& a, const Rect& b) {
    return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
}
}  // namespace

namespace detail {
// The origin of the result is the object's pivot, or the centre for a root canvas: 800 by 600
// gives x = -400, y = -300. Without an object or a RectTransform it is empty.
Rect OwnRect(const GameObject* object) {
    if (!object) return {};
    if (Canvas* canvas = object->GetComponent<Canvas>(); canvas && Canvas::RootOf(object) == canvas) {
        Vec2 s = canvas->canvasSize();
        return {-s.x / 2, -s.y / 2, s.x, s.y};
    }
    if (auto* rt = object->GetComponent<RectTransform>()) return RectIn(*rt, ParentRect(object));
    return {};
}

// With a parent 200 wide, anchors at 0.25 and 0.75 and a sizeDelta of 20, the width is 100 + 20 =
// 120; a pivot of 0.5 puts x at -60.
Rect RectIn(const RectTransform& rt, const Rect& parent) {
    Vec2 size = Mul({parent.width, parent.height}, rt.anchorMax - rt.anchorMin) + rt.sizeDelta;
    return {-rt.pivot.x * size.x, -rt.pivot.y * size.y, size.x, size.y};
}

// The pivot picks the point between the two anchors: anchors 0.25 and 0.75 with pivot 0 in a
// parent from -100 to 100 give -50.
Vec2 AnchorPoint(const RectTransform& rt, const Rect& parent) {
    Vec2 a = rt.anchorMin + Mul(rt.anchorMax - rt.anchorMin, rt.pivot);
    return {parent.x + parent.width * a.x, parent.y + parent.height * a.y};
}

Rect ParentRect(const GameObject* object) { return object ? OwnRect(object->parent()) : Rect{}; }

Affine2 ToCanvasSpace(const GameObject* object) {
    Affine2 world = object->LocalToWorld();
    Canvas* canvas = Canvas::RootOf(object);
    if (!canvas) return world;
    return canvas->gameObject()->LocalToWorld().Inverse() * world;
}

bool Covers(const Affine2& m, const Rect& rect, Vec2 canvasPoint) {
    // A map flattened by a zero scale has no inverse, so it covers no point.
    if (std::fabs(m.a * m.d - m.b * m.c) < 1e-9f) return false;
    return rect.Contains(m.Inverse().Apply(canvasPoint));
}

// Rectangles don't depend on positions, so going from the object upwards gives the same result as
// going down.
void KeepAnchoredPositions(const GameObject* object) {
    for (; object; object = object->parent())
        if (auto* rt = object->GetComponent<RectTransform>()) rt->KeepAnchoredPosition();
}
}  // namespace detail

void RectTransform::KeepAnchoredPosition() const {
    if (gameObject()) KeepAnchoredPosition(detail::ParentRect(gameObject()));
}

namespace {
std::uint64_t anchorLooks = 0;
}  // namespace

std::uint64_t detail::AnchorLooksChanged() { return anchorLooks; }

// Example: a centred parent grows from 200 to 300 wide, so a child anchored at its right edge sees
// its anchor point go from 100 to 150 and moves by 50. Both points use the present anchors, so
// changing the anchors alone moves nothing.
void RectTransform::KeepAnchoredPosition(const Rect& parent) const {
    GameObject* g = gameObject();
    if (!g) return;
    if (seen_ && seenParent_ == g->parent() && SameRect(parent, seenParentRect_)) return;
    ++anchorLooks;
    // A new parent (or the first look) has no earlier rectangle to keep the position against.
    if (seen_ && seenParent_ == g->parent() && !SameRect(parent, seenParentRect_)) {
        Vec2 shift = detail::AnchorPoint(*this, parent) - detail::AnchorPoint(*this, seenParentRect_);
        Vec3 p = g->localPosition();
        g->SetLocalPosition({p.x + shift.x, p.y + shift.y, p.z});
    }
    seen_ = true;
    seenParent_ = g->parent();
    seenParentRect_ = parent;
}

Vec2 RectTransform::anchoredPosition() const {
    Rect parent = detail::ParentRect(gameObject());
    KeepAnchoredPosition(parent);
    return gameObject()->localPosition().xy() - detail::AnchorPoint(*this, parent);
}

void RectTransform::SetAnchoredPosition(Vec2 p) {
    Rect parent = detail::ParentRect(gameObject());
    // Takes in any change of the parent first; left until later, that shift would be added on top
    // of the position set here.
    KeepAnchoredPosition(parent);
    Vec2 local = detail::AnchorPoint(*this, parent) + p;
    gameObject()->SetLocalPosition({local, gameObject()->localPosition().z});
}

Vec2 RectTransform::size() const {
    Rect r = detail::OwnRect(gameObject());
    return {r.width, r.height};
}

// RectIn solved for sizeDelta: a child stretched over a parent 200 wide gets -50 to become 150
// wide. The local position stays, so the element grows around its pivot.
void RectTransform::SetSize(Vec2 s) {
    Rect parent = detail::ParentRect(gameObject());
    sizeDelta = s - Mul({parent.width, parent.height}, anchorMax - anchorMin);
}

Rect RectTransform::rect() const { return detail::OwnRect(gameObject()); }

// The upright box around the element in its root canvas's space, or in world space without a
// canvas. A 100 by 100 square turned by 45 degrees gives about 141 by 141.
Rect RectTransform::WorldRect() const {
    detail::KeepAnchoredPositions(gameObject());
    Affine2 m = detail::ToCanvasSpace(gameObject());
    Rect r = rect();
    Vec2 corners[4] = {m.Apply({r.x, r.y}), m.Apply({r.xMax(), r.y}), m.Apply({r.xMax(), r.yMax()}),
                       m.Apply({r.x, r.yMax()})};
    float x0 = corners[0].x, x1 = x0, y0 = corners[0].y, y1 = y0;
    for (Vec2 c : corners) {
        x0 = std::min(x0, c.x), x1 = std::max(x1, c.x);
        y0 = std::min(y0, c.y), y1 = std::max(y1, c.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

bool RectTransform::ContainsCanvasPoint(Vec2 canvasPoint) const {
    detail::KeepAnchoredPositions(gameObject());
    return detail::Covers(detail::ToCanvasSpace(gameObject()), rect(), canvasPoint);
}

void RectTransform::Stretch() {
    anchorMin = {0, 0};
    anchorMax = {1, 1};
    sizeDelta = {0, 0};
    // Comes after the anchors are set, because the anchor point it places the pivot on is computed
    // from them.
    SetAnchoredPosition({0, 0});
}

Vec2 RectTransform::offsetMin() const { return anchoredPosition() - Mul(sizeDelta, pivot); }
Vec2 RectTransform::offsetMax() const { return anchoredPosition() + Mul(sizeDelta, Vec2{1, 1} - pivot); }

// Moves the lower left corner and leaves offsetMax alone. With pivot 0.5, position 0 and sizeDelta
// 100, going from -50 to -30 makes sizeDelta 80 and the position 10, so offsetMax is still 50.
void RectTransform::SetOffsetMin(Vec2 offset) {
    Vec2 d = offset - offsetMin();
    Vec2 ap = anchoredPosition();
    sizeDelta = sizeDelta - d;
    SetAnchoredPosition(ap + Mul(d, Vec2{1, 1} - pivot));
}

void RectTransform::SetOffsetMax(Vec2 offset) {
    Vec2 d = offset - offsetMax();
    Vec2 ap = anchoredPosition();
    sizeDelta = sizeDelta + d;
    SetAnchoredPosition(ap + Mul(d, pivot));
}

}  // namespace eng
