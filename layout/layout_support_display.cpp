/*
 * Picks one of four presets by the shape of the screen and writes it to a layout component on the
 * same object. Start applies it once, and Update applies it again when the screen size changes, or
 * every frame once a rate-based preset has been used. Apply passes the work to one of three
 * methods by layoutSupportType, and each leaves the component alone when the preset is missing or
 * asks for the default.
 */
#include "layout/layout_support_display.h"

#include "layout/ratio_resolution.h"
#include "platform/log.h"
#include "platform/screen.h"

#include <string>

namespace {
// The preset of the class, or none when that preset is missing.
template <class T, class Optional>
const T* PresetFor(RatioClass c, const Optional& normal, const Optional& large2, const Optional& equal2,
                   const Optional& tablet) {
    // A missing preset does not fall back to the normal one; the caller simply changes nothing.
    // The pointer refers into the component's own optional, so it holds only while that preset is
    // not replaced.
    const Optional& chosen = c == RatioClass::Large2 ? large2 : c == RatioClass::Equal2 ? equal2 : c == RatioClass::Tablet ? tablet : normal;
    return chosen ? &*chosen : nullptr;
}

eng::Padding PaddingOf(int left, int right, int top, int bottom) {
    return {float(left), float(right), float(top), float(bottom)};
}
// A divisor of 0 stands for the reference length itself.
float RateOf(float reference, float divisor) { return divisor == 0 ? 1.f : reference / divisor; }
}  // namespace

void LayoutSupportDisplay::Start() { Apply(); }

void LayoutSupportDisplay::Update() {
    // A new screen shape (a resized window, a rotated tablet) may call for another preset.
    if (isUpdate || appliedForWidth_ != eng::Screen::width() || appliedForHeight_ != eng::Screen::height()) Apply();
}

void LayoutSupportDisplay::Apply() {
    // The size is recorded before anything is applied, so an attempt that finds no component is
    // not repeated each frame; it waits for the next size change unless isUpdate is on.
    appliedForWidth_ = eng::Screen::width();
    appliedForHeight_ = eng::Screen::height();
    switch (layoutSupportType) {
        case LayoutSupportType::LayoutElement: ApplyToElement(); break;
        case LayoutSupportType::HorizontalOrVerticalLayoutGroup: ApplyToGroup(); break;
        case LayoutSupportType::GirdLayOutGroup: ApplyToGrid(); break;
    }
}

void LayoutSupportDisplay::ApplyToElement() {
    const LayoutValue* preset = PresetFor<LayoutValue>(RatioResolution::Current(), layoutNormalRatio, layoutLarge2Ratio,
                                                       layoutEqual2Ratio, layoutTabletRatio);
    // Keeping the default means keeping the element's present values, which may come from a preset
    // applied earlier for another screen shape.
    if (!preset || preset->useDefaultValue) return;
    auto* element = GetComponent<eng::LayoutElement>();
    if (!element) return WarnOnce("LayoutElement");
    if (!preset->useRateRect) {
        element->minWidth = preset->minWidth;
        element->minHeight = preset->minHeight;
        return;
    }
    // Set before the target is checked, so a target that is assigned later gets picked up on a
    // following frame. Nothing here switches it off again, even if a later preset uses fixed
    // sizes.
    isUpdate = true;
    eng::RectTransform* target = rectTarget.get();
    if (!target) return WarnOnce("rectTarget");
    const eng::Vec2 size = target->size();
    // Here the preset's numbers are divisors, not sizes: a target 200 high with minHeight 4 gives
    // a minimum height of 50.
    element->minHeight = RateOf(size.y, preset->minHeight);
    element->minWidth = RateOf(size.x, preset->minWidth);
}

void LayoutSupportDisplay::ApplyToGroup() {
    const auto* preset = PresetFor<HorizontalOrVerticalLayoutValue>(RatioResolution::Current(), layoutGroupNormalRatio,
                                                                    layoutGroupLarge2Ratio, layoutGroupEqual2Ratio,
                                                                    layoutGroupTabletRatio);
    if (!preset || preset->useDefaultValue) return;
    // The horizontal group is tried first and the vertical one only when it is absent; both are
    // then handled through their common base.
    eng::LayoutGroup* group = GetComponent<eng::HorizontalLayoutGroup>();
    if (!group) group = GetComponent<eng::VerticalLayoutGroup>();
    if (!group) return WarnOnce("HorizontalLayoutGroup or VerticalLayoutGroup");
    group->padding = PaddingOf(preset->left, preset->right, preset->top, preset->bottom);
    group->spacing = preset->spacing;
}

void LayoutSupportDisplay::ApplyToGrid() {
    // Works like the group version, but a grid also takes its cell size from the preset.
    const auto* preset = PresetFor<GridLayoutGroupValue>(RatioResolution::Current(), gridLayoutGroupNormalRatio,
                                                         gridLayoutGroupLarge2Ratio, gridLayoutGroupEqual2Ratio,
                                                         gridLayoutGroupTabletRatio);
    if (!preset || preset->useDefaultValue) return;
    auto* grid = GetComponent<eng::GridLayoutGroup>();
    if (!grid) return WarnOnce("GridLayoutGroup");
    grid->padding = PaddingOf(preset->left, preset->right, preset->top, preset->bottom);
    grid->gridSpacing = preset->spacing;
    grid->cellSize = preset->cellsize;
}

void LayoutSupportDisplay::WarnOnce(const char* what) {
    // One flag covers every message of this component, so after the first missing part is logged,
    // a different one stays silent. Without it, a rate-based preset with no target would log every
    // frame.
    if (warned_) return;
    warned_ = true;
    eng::Log::Warning(std::string("LayoutSupportDisplay on ") + gameObject()->name() + ": no " + what + " to adjust");
}
