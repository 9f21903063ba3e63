#pragma once
// The contrast of text against what is behind it, as WCAG 2 measures it: (L1 + 0.05) / (L2 + 0.05) of the
// two colours' relative luminances. 4.5:1 is what body text needs to be read with ease.
#include "platform/image.h"
#include "platform/math.h"

#include <algorithm>
#include <cmath>

namespace contrast {

inline float Linear(float channel) {
    return channel <= 0.03928f ? channel / 12.92f : std::pow((channel + 0.055f) / 1.055f, 2.4f);
}
inline float Luminance(const eng::Color& c) { return 0.2126f * Linear(c.r) + 0.7152f * Linear(c.g) + 0.0722f * Linear(c.b); }
inline float Ratio(const eng::Color& a, const eng::Color& b) {
    const float la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05f) / (std::min(la, lb) + 0.05f);
}
// `top` (with its alpha) laid over the opaque `below`.
inline eng::Color Over(const eng::Color& top, const eng::Color& below) {
    auto mix = [&](float t, float b) { return t * top.a + b * (1 - top.a); };
    return {mix(top.r, below.r), mix(top.g, below.g), mix(top.b, below.b), 1};
}
inline eng::Color Of(const eng::Rgba8& p) { return {p.r / 255.f, p.g / 255.f, p.b / 255.f, 1}; }

}  // namespace contrast
