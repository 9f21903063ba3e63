#include "layout/ratio_resolution.h"

#include "platform/screen.h"

#include <algorithm>

float RatioResolution::GetResolution() {
    const eng::Rect area = eng::Screen::gameArea();
    const float w = area.width, h = area.height;
    const float shorter = std::min(w, h);
    return shorter > 0 ? std::max(w, h) / shorter : 0.f;
}

RatioClass RatioResolution::Classify(float r, float tabletBound) {
    if (r > 2) return RatioClass::Large2;
    if (int(r) == 2) return RatioClass::Equal2;  // r is at most 2 here, so exactly 2
    if (r <= tabletBound) return RatioClass::Tablet;
    return RatioClass::Normal;
}
