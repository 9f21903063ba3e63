#pragma once
// Shapes for the art painter, each told by its signed distance: negative inside, positive outside, measured
// in output pixels, so that the painter can anti-alias any edge from one number per sample. Shapes are small
// value types built from lambdas, so a whole composed shape inlines into the painter's loop.
#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <vector>

#include "platform/math.h"

namespace art {

using eng::Vec2;
inline float Dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }
inline float Length(Vec2 a) { return a.Length(); }
// A turn by a fixed angle, clockwise on screen for a positive angle (y points down).
struct Rotation {
    float c = 1, s = 0;
    explicit Rotation(float radians) : c(std::cos(radians)), s(std::sin(radians)) {}
    Vec2 operator()(Vec2 v) const { return {v.x * c - v.y * s, v.x * s + v.y * c}; }
};
inline Vec2 Rotated(Vec2 v, float radians) { return Rotation(radians)(v); }
inline Vec2 Polar(Vec2 centre, float radius, float radians) {
    return {centre.x + radius * std::cos(radians), centre.y + radius * std::sin(radians)};
}
inline float Radians(float degrees) { return degrees * std::numbers::pi_v<float> / 180.f; }

// An axis-aligned rectangle in output pixels; every point inside a shape lies within its box.
struct Box {
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    Box Grown(float m) const { return {x0 - m, y0 - m, x1 + m, y1 + m}; }
    Box Moved(Vec2 d) const { return {x0 + d.x, y0 + d.y, x1 + d.x, y1 + d.y}; }
    Vec2 Centre() const { return {(x0 + x1) * 0.5f, (y0 + y1) * 0.5f}; }
    float Width() const { return x1 - x0; }
    float Height() const { return y1 - y0; }
};
inline Box Hull(Box a, Box b) {
    return {std::min(a.x0, b.x0), std::min(a.y0, b.y0), std::max(a.x1, b.x1), std::max(a.y1, b.y1)};
}
inline Box Overlap(Box a, Box b) {
    return {std::max(a.x0, b.x0), std::max(a.y0, b.y0), std::min(a.x1, b.x1), std::min(a.y1, b.y1)};
}

template <class F>
struct Shape {
    F distance;
    Box box;
    float operator()(Vec2 p) const { return distance(p); }
};
template <class F>
Shape<F> MakeShape(F distance, Box box) {
    return {distance, box};
}

// --- Primitives ---

inline auto RoundRect(Box b, float radius) {
    const Vec2 c = b.Centre();
    const Vec2 half{b.Width() * 0.5f, b.Height() * 0.5f};
    radius = std::min({radius, half.x, half.y});
    return MakeShape(
        [=](Vec2 p) {
            const float qx = std::abs(p.x - c.x) - half.x + radius;
            const float qy = std::abs(p.y - c.y) - half.y + radius;
            const float ox = std::max(qx, 0.f), oy = std::max(qy, 0.f);
            return std::sqrt(ox * ox + oy * oy) + std::min(std::max(qx, qy), 0.f) - radius;
        },
        b);
}

inline auto Circle(Vec2 c, float r) {
    return MakeShape([=](Vec2 p) { return Length(p - c) - r; }, Box{c.x - r, c.y - r, c.x + r, c.y + r});
}

// A close estimate of the distance to an ellipse; exact on its axes, good enough for edges elsewhere.
inline auto Ellipse(Vec2 c, float rx, float ry) {
    return MakeShape(
        [=](Vec2 p) {
            const Vec2 q = p - c;
            const float k0 = std::sqrt(q.x * q.x / (rx * rx) + q.y * q.y / (ry * ry));
            const float k1 = std::sqrt(q.x * q.x / (rx * rx * rx * rx) + q.y * q.y / (ry * ry * ry * ry));
            return k1 > 0 ? k0 * (k0 - 1.f) / k1 : -std::min(rx, ry);
        },
        Box{c.x - rx, c.y - ry, c.x + rx, c.y + ry});
}

// A line segment with round ends, `r` thick on each side.
inline auto Capsule(Vec2 a, Vec2 b, float r) {
    return MakeShape(
        [=](Vec2 p) {
            const Vec2 pa = p - a, ba = b - a;
            const float h = std::clamp(Dot(pa, ba) / std::max(Dot(ba, ba), 1e-6f), 0.f, 1.f);
            return Length(pa - ba * h) - r;
        },
        Box{std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)}.Grown(r));
}

// Any simple polygon (either winding); exact distance.
inline auto Polygon(std::vector<Vec2> v) {
    Box box{v[0].x, v[0].y, v[0].x, v[0].y};
    for (Vec2 q : v) box = Hull(box, Box{q.x, q.y, q.x, q.y});
    return MakeShape(
        [v = std::move(v)](Vec2 p) {
            float d = Dot(p - v[0], p - v[0]);
            float sign = 1.f;
            for (std::size_t i = 0, j = v.size() - 1; i < v.size(); j = i, ++i) {
                const Vec2 e = v[j] - v[i], w = p - v[i];
                const Vec2 b = w - e * std::clamp(Dot(w, e) / Dot(e, e), 0.f, 1.f);
                d = std::min(d, Dot(b, b));
                const bool c1 = p.y >= v[i].y, c2 = p.y < v[j].y, c3 = e.x * w.y > e.y * w.x;
                if ((c1 && c2 && c3) || (!c1 && !c2 && !c3)) sign = -sign;
            }
            return sign * std::sqrt(d);
        },
        box);
}

// A regular star with `points` tips, the first pointing straight up.
inline auto Star(Vec2 c, float outer, float inner, int points) {
    std::vector<Vec2> v;
    for (int i = 0; i < points * 2; ++i) {
        const float a = Radians(-90.f) + std::numbers::pi_v<float> * i / points;
        v.push_back(Polar(c, i % 2 ? inner : outer, a));
    }
    return Polygon(std::move(v));
}

// A circular arc `thickness` wide with round ends, running clockwise on screen from `from` to `to` degrees
// (0 = right, 90 = down).
inline auto Arc(Vec2 c, float radius, float thickness, float fromDegrees, float toDegrees) {
    const float a0 = Radians(fromDegrees), span = Radians(toDegrees - fromDegrees);
    const Vec2 e0 = Polar(c, radius, a0), e1 = Polar(c, radius, a0 + span);
    const float half = thickness * 0.5f;
    return MakeShape(
        [=](Vec2 p) {
            const Vec2 q = p - c;
            float a = std::atan2(q.y, q.x) - a0;
            a -= std::floor(a / (2 * std::numbers::pi_v<float>)) * 2 * std::numbers::pi_v<float>;
            if (a <= span) return std::abs(Length(q) - radius) - half;
            return std::min(Length(p - e0), Length(p - e1)) - half;
        },
        Box{c.x - radius, c.y - radius, c.x + radius, c.y + radius}.Grown(half));
}

// --- Combinators ---

template <class A, class B>
auto Union(const Shape<A>& a, const Shape<B>& b) {
    return MakeShape([=](Vec2 p) { return std::min(a(p), b(p)); }, Hull(a.box, b.box));
}
template <class A, class B, class... More>
auto Union(const Shape<A>& a, const Shape<B>& b, const More&... more) {
    return Union(Union(a, b), more...);
}
// A union whose seams are filled in with a round fillet about `k` pixels wide.
template <class A, class B>
auto SmoothUnion(const Shape<A>& a, const Shape<B>& b, float k) {
    return MakeShape(
        [=](Vec2 p) {
            const float da = a(p), db = b(p);
            const float h = std::clamp(0.5f + 0.5f * (db - da) / k, 0.f, 1.f);
            return db + (da - db) * h - k * h * (1.f - h);
        },
        Hull(a.box, b.box).Grown(k * 0.25f));
}
template <class A, class B>
auto Intersect(const Shape<A>& a, const Shape<B>& b) {
    return MakeShape([=](Vec2 p) { return std::max(a(p), b(p)); }, Overlap(a.box, b.box));
}
template <class A, class B>
auto Subtract(const Shape<A>& a, const Shape<B>& b) {
    return MakeShape([=](Vec2 p) { return std::max(a(p), -b(p)); }, a.box);
}
// Grows (positive) or shrinks the shape by `r`, rounding its corners as it grows.
template <class A>
auto Inflate(const Shape<A>& a, float r) {
    return MakeShape([=](Vec2 p) { return a(p) - r; }, a.box.Grown(std::max(r, 0.f)));
}
// The band `width` wide centred on the shape's edge: a stroke.
template <class A>
auto Outline(const Shape<A>& a, float width) {
    return MakeShape([=](Vec2 p) { return std::abs(a(p)) - width * 0.5f; }, a.box.Grown(width * 0.5f));
}
template <class A>
auto Moved(const Shape<A>& a, Vec2 d) {
    return MakeShape([=](Vec2 p) { return a(p - d); }, a.box.Moved(d));
}
// Turns the shape by `degrees` clockwise on screen about `pivot`.
template <class A>
auto Turned(const Shape<A>& a, Vec2 pivot, float degrees) {
    const float r = Radians(degrees);
    const Rotation back(-r);
    Box box{1e9f, 1e9f, -1e9f, -1e9f};
    for (Vec2 corner : {Vec2{a.box.x0, a.box.y0}, Vec2{a.box.x1, a.box.y0}, Vec2{a.box.x0, a.box.y1},
                        Vec2{a.box.x1, a.box.y1}}) {
        const Vec2 q = pivot + Rotated(corner - pivot, r);
        box = Hull(box, Box{q.x, q.y, q.x, q.y});
    }
    return MakeShape([=](Vec2 p) { return a(pivot + back(p - pivot)); }, box);
}
// Repeats a shape drawn around the upward axis `count` times around `centre`; the shape may reach into the
// neighbouring sectors.
template <class A>
auto Radiate(const Shape<A>& a, Vec2 centre, int count, Box box) {
    const float sector = 2 * std::numbers::pi_v<float> / count;
    const Rotation next(sector), previous(-sector);
    return MakeShape(
        [=](Vec2 p) {
            const Vec2 q = p - centre;
            const float angle = std::atan2(q.x, -q.y);  // 0 straight up, clockwise
            const Vec2 home = Rotated(q, -std::round(angle / sector) * sector);
            return std::min({a(centre + home), a(centre + next(home)), a(centre + previous(home))});
        },
        box);
}

}  // namespace art
