/*
 * Mirrors the icon through the sign of its horizontal scale whenever the key changes; taking the
 * absolute width first keeps a repeated Apply from flipping it back.
 */
#include "i18n/direction_icon.h"

#include "i18n/countries.h"
#include "save/public.h"

#include <cmath>

void DirectionIcon::OnEnable() { Apply(); }

void DirectionIcon::Update() {
    if (Public::Instance().Language != appliedKey_) Apply();
}

void DirectionIcon::Apply() {
    appliedKey_ = Public::Instance().Language;
    eng::GameObject* icon = gameObject();
    eng::Vec3 scale = icon->localScale();
    const float width = std::fabs(scale.x);
    scale.x = DirectionOf(appliedKey_) == TextDirection::RightToLeft ? -width : width;
    icon->SetLocalScale(scale);
}
