#include "layout/adjust_rect_transform_for_safe_area.h"

#include "layout/ratio_resolution.h"
#include "platform/log.h"
#include "platform/screen.h"

#include <algorithm>
#include <cmath>

void AdjustRectTransformForSafeArea::Start() {
    rectT = GetComponent<eng::RectTransform>();
    if (!rectT) eng::Log::Warning("AdjustRectTransformForSafeArea on " + gameObject()->name() + ": no RectTransform to adjust");
    Measure();
}

void AdjustRectTransformForSafeArea::Measure() {
    const eng::Rect area = eng::Screen::gameArea();
    measuredWidth_ = static_cast<int>(area.width);
    measuredHeight_ = static_cast<int>(area.height);
    measuredSafeArea_ = eng::Screen::gameSafeArea();
    const float longer = float(std::max(measuredWidth_, measuredHeight_));
    const float safeLonger = std::trunc(std::max(measuredSafeArea_.width, measuredSafeArea_.height));
    widthScreenSafe = heightScreenSafe = longer - safeLonger;
    ComputeSafeValues(RatioResolution::GetResolution());
    if (!adjustForBannerAd) bannerHeight = 0;
}

void AdjustRectTransformForSafeArea::ComputeSafeValues(float r) {
    // Assigns the results instead of adding to them, so measuring again does not pile up earlier
    // additions.
    auto use = [&](float banner, float addWidth, float addHeight, eng::Vec2 addMax, eng::Vec2 addMin) {
        bannerHeight = banner;
        widthSafe = widthScreenSafe + addWidth;
        heightSafe = heightScreenSafe + addHeight;
        offSetMax = originOffSetMax + addMax;
        offSetMin = originOffSetMin + addMin;
    };
    switch (RatioResolution::Classify(r, ratioTablet)) {
        case RatioClass::Tablet:
            use(bannerHeightTable, addWidthScreenRatioTablet, addHeightcreenRatioTablet, addOffSetMaxTablet, addOffSetMinTablet);
            break;
        case RatioClass::Large2:
            use(bannerHeightLarge2, addWidthScreenRatioLarge2, addHeightcreenRatioLarge2, addOffSetMaxLarge2, addOffSetMinLarge2);
            break;
        case RatioClass::Equal2:  // shares the tall phones' banner height
            use(bannerHeightLarge2, addWidthScreenRatioEqual2, addHeightcreenRatioEqual2, addOffSetMaxEqual2, addOffSetMinEqual2);
            break;
        case RatioClass::Normal:
            // Only this class scales its additions by the screen ratio; the others use them as
            // given.
            use(bannerHeightMobile, r * addWidthScreenNormal, r * addHeightScreenNormal, {}, {});
            break;
    }
    for (const eng::Rect& cutout : cutouts) {
        // A cutout of 200 by 80 pixels adds 80 to both lengths. Changes to the list count from the
        // next measurement.
        const float side = std::min(cutout.width, cutout.height);
        widthSafe += side;
        heightSafe += side;
    }
}

void AdjustRectTransformForSafeArea::Update() {
    const eng::Rect safe = eng::Screen::gameSafeArea();
    const eng::Rect area = eng::Screen::gameArea();
    // A resized window or a rotated phone has another unsafe length.
    if (measuredWidth_ != static_cast<int>(area.width) || measuredHeight_ != static_cast<int>(area.height) || safe.x != measuredSafeArea_.x ||
        safe.y != measuredSafeArea_.y || safe.width != measuredSafeArea_.width || safe.height != measuredSafeArea_.height)
        Measure();
    eng::RectTransform* rt = rectT.get();
    if (!rt || !(ratio > 0)) return;
    if (area.width <= area.height) {
        // Portrait: the top edge comes down by the unsafe length, the bottom edge up by it and the banner.
        rt->SetOffsetMax({offSetMax.x, -widthSafe / ratio});
        rt->SetOffsetMin({offSetMin.x, heightSafe / ratio + bannerHeight});
    } else {
        rt->SetOffsetMax({-widthSafe / ratio, offSetMax.y});
        rt->SetOffsetMin({heightSafe / ratio, offSetMin.y + bannerHeight});
    }
}
