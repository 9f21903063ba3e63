#pragma once
// Sets the minimum size of a layout element, or the margins and spacing of a layout group, from one of four
// presets chosen by the shape of the screen. The presets belong to each element's layout.
#include "platform/scene.h"
#include "platform/ui.h"

#include <optional>

enum class LayoutSupportType { LayoutElement = 0, HorizontalOrVerticalLayoutGroup = 1, GirdLayOutGroup = 2 };

struct LayoutValue {
    float minWidth = 0, minHeight = 0;
    bool useDefaultValue = false;
    // The minimum size becomes rectTarget's size divided by minWidth / minHeight, followed every frame.
    bool useRateRect = false;
};

struct HorizontalOrVerticalLayoutValue {
    int left = 0, right = 0, top = 0, bottom = 0;
    float spacing = 0;
    bool useDefaultValue = false;
};

struct GridLayoutGroupValue {
    int left = 0, right = 0, top = 0, bottom = 0;
    eng::Vec2 cellsize{100, 100};
    eng::Vec2 spacing{0, 0};
    bool useDefaultValue = false;
};

class LayoutSupportDisplay : public eng::ComponentOf<LayoutSupportDisplay> {
public:
    LayoutSupportType layoutSupportType = LayoutSupportType::LayoutElement;
    eng::Ref<eng::RectTransform> rectTarget;  // the reference size for rate-based presets

    std::optional<LayoutValue> layoutNormalRatio, layoutLarge2Ratio, layoutEqual2Ratio, layoutTabletRatio;
    std::optional<HorizontalOrVerticalLayoutValue> layoutGroupNormalRatio, layoutGroupLarge2Ratio,
        layoutGroupEqual2Ratio, layoutGroupTabletRatio;
    std::optional<GridLayoutGroupValue> gridLayoutGroupNormalRatio, gridLayoutGroupLarge2Ratio,
        gridLayoutGroupEqual2Ratio, gridLayoutGroupTabletRatio;

    bool isUpdate = false;  // apply every frame; switched on by the first rate-based application

    // Applies the preset of the current screen shape to the sibling component.
    void Apply();
    void Start() override;
    void Update() override;
    void OnCloned(const eng::CloneMap& map) override { map.Remap(rectTarget); }

private:
    void ApplyToElement();
    void ApplyToGroup();
    void ApplyToGrid();
    void WarnOnce(const char* what);
    bool warned_ = false;
    int appliedForWidth_ = 0, appliedForHeight_ = 0;
};
