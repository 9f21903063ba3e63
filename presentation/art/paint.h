#pragma once
// Colours and fills for the art painter. A paint is anything that gives a colour for a point.
#include <algorithm>
#include <array>
#include <cstdint>
#include <initializer_list>

#include "presentation/art/shapes.h"

namespace art {

// Straight (not premultiplied) colour, each channel 0..1.
using eng::Color;

constexpr Color Hex(std::uint32_t rgb, float alpha = 1.f) { return Color::FromHex(rgb).WithAlpha(alpha); }
inline Color Mix(Color a, Color b, float t) { return eng::Lerp(a, b, t); }
inline Color WithAlpha(Color c, float alpha) { return c.WithAlpha(alpha); }
inline Color Lighter(Color c, float t) { return Mix(c, Color{1, 1, 1, c.a}, t); }
inline Color Darker(Color c, float t) { return Mix(c, Color{0, 0, 0, c.a}, t); }
inline constexpr Color kWhite = Color::White();
inline constexpr Color kBlack = Color::Black();

// A plain colour is a paint too: the same everywhere.
struct Flat {
    Color color;
    Color operator()(Vec2) const { return color; }
};
inline Flat PaintOf(Color c) { return {c}; }
template <class P>
const P& PaintOf(const P& paint) {
    return paint;
}

struct Stop {
    float at;
    Color color;
};

// Up to six colour stops, spread over 0..1.
class Ramp {
public:
    Ramp(std::initializer_list<Stop> stops) {
        for (const Stop& s : stops)
            if (count_ < stops_.size()) stops_[count_++] = s;
    }
    Color At(float t) const {
        if (t <= stops_[0].at) return stops_[0].color;
        for (std::size_t i = 1; i < count_; ++i) {
            if (t <= stops_[i].at) {
                const float span = std::max(stops_[i].at - stops_[i - 1].at, 1e-6f);
                return Mix(stops_[i - 1].color, stops_[i].color, (t - stops_[i - 1].at) / span);
            }
        }
        return stops_[count_ - 1].color;
    }

private:
    std::array<Stop, 6> stops_{};
    std::size_t count_ = 0;
};

// Linear gradient: 0 at `from`, 1 at `to`, constant across.
class Linear {
public:
    Linear(Vec2 from, Vec2 to, Ramp ramp)
        : from_(from), axis_((to - from) * (1.f / std::max(Dot(to - from, to - from), 1e-6f))), ramp_(ramp) {}
    Color operator()(Vec2 p) const { return ramp_.At(Dot(p - from_, axis_)); }

private:
    Vec2 from_, axis_;  // axis_ is scaled so that the dot product gives 0..1
    Ramp ramp_;
};

// Two-colour vertical gradient from `top` at y0 to `bottom` at y1, the commonest fill of all.
inline Linear Vertical(float y0, float y1, Color top, Color bottom) {
    return {{0, y0}, {0, y1}, Ramp{{0, top}, {1, bottom}}};
}

// Elliptical radial gradient: 0 at the centre, 1 at the radii.
class Radial {
public:
    Radial(Vec2 centre, float rx, float ry, Ramp ramp) : centre_(centre), invX_(1.f / rx), invY_(1.f / ry), ramp_(ramp) {}
    Color operator()(Vec2 p) const {
        const float dx = (p.x - centre_.x) * invX_, dy = (p.y - centre_.y) * invY_;
        return ramp_.At(std::sqrt(dx * dx + dy * dy));
    }

private:
    Vec2 centre_;
    float invX_, invY_;
    Ramp ramp_;
};

}  // namespace art
