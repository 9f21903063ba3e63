#pragma once
// Pulls a panel's edges in by the part of the screen that is not safe to draw on (a notch, rounded or cut
// corners) and keeps room for a banner advert at the bottom. Every number belongs to the panel's layout.
#include "platform/math.h"
#include "platform/scene.h"
#include "platform/ui.h"

#include <vector>

class AdjustRectTransformForSafeArea : public eng::ComponentOf<AdjustRectTransformForSafeArea> {
public:
    eng::Ref<eng::RectTransform> rectT;  // the panel's own rectangle, found at start
    float widthScreenSafe = 0, heightScreenSafe = 0;  // the unsafe length in pixels, measured at start

    bool adjustForBannerAd = false;
    float bannerHeightMobile = 100, bannerHeightLarge2 = 100, bannerHeightTable = 100;
    float ratio = 2;          // screen pixels per panel unit
    float ratioTablet = 1.5f;  // the largest screen ratio counted as a tablet

    eng::Vec2 originOffSetMax{}, originOffSetMin{};
    float addWidthScreenNormal = 0, addHeightScreenNormal = 0;
    float addWidthScreenRatioLarge2 = 0, addHeightcreenRatioLarge2 = 0;
    eng::Vec2 addOffSetMaxLarge2{}, addOffSetMinLarge2{};
    float addWidthScreenRatioEqual2 = 0, addHeightcreenRatioEqual2 = 0;
    eng::Vec2 addOffSetMaxEqual2{}, addOffSetMinEqual2{};
    float addWidthScreenRatioTablet = 0, addHeightcreenRatioTablet = 0;
    eng::Vec2 addOffSetMaxTablet{}, addOffSetMinTablet{};

    // Results.
    float widthSafe = 0, heightSafe = 0, bannerHeight = 0;
    eng::Vec2 offSetMax{}, offSetMin{};
    std::vector<eng::Rect> cutouts;  // in pixels; each adds its smaller side to the unsafe length

    void Start() override;
    void Update() override;
    void OnCloned(const eng::CloneMap& map) override { map.Remap(rectT); }
    // Measures the unsafe length of the current screen and works out the results above.
    void Measure();

private:
    void ComputeSafeValues(float screenRatio);
    int measuredWidth_ = 0, measuredHeight_ = 0;
    eng::Rect measuredSafeArea_{};
};
