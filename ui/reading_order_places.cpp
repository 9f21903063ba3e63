#include "ui/reading_order_places.h"

#include "save/public.h"

#include <algorithm>

namespace {
// The same vertical place at the other side: a left-hugging label hugs the right.
eng::TextAnchor Mirrored(eng::TextAnchor a) {
    using A = eng::TextAnchor;
    switch (a) {
    case A::UpperLeft: return A::UpperRight;
    case A::UpperRight: return A::UpperLeft;
    case A::MiddleLeft: return A::MiddleRight;
    case A::MiddleRight: return A::MiddleLeft;
    case A::LowerLeft: return A::LowerRight;
    case A::LowerRight: return A::LowerLeft;
    default: return a;
    }
}
}  // namespace

void ReadingOrderPlaces::OnEnable() { Apply(); }

void ReadingOrderPlaces::Update() {
    if (Public::Instance().Language != appliedKey_) Apply();
}

void ReadingOrderPlaces::Apply() {
    appliedKey_ = Public::Instance().Language;
    const float side = DirectionOf(appliedKey_) == TextDirection::RightToLeft ? -1.f : 1.f;
    std::erase_if(parts_, [](const Part& part) { return !part.object; });
    eng::GameObject* object = gameObject();
    if (mirrors_ == Mirrors::Itself) {
        Place(object, side);
        return;
    }
    for (int i = 0; i < object->childCount(); ++i) Place(object->GetChild(i), side);
}

void ReadingOrderPlaces::Place(eng::GameObject* object, float side) {
    auto* rect = object->GetComponent<eng::RectTransform>();
    if (!rect) return;
    auto* text = object->GetComponent<eng::Text>();
    auto* image = object->GetComponent<eng::UIImage>();
    // Only a fill along the row has a start and an end a reader sees; one that grows upwards or round a
    // dial reads the same in every key.
    const bool fillsAlong = image && image->type == eng::UIImage::Type::Filled && image->fillMethod == eng::UIImage::FillMethod::Horizontal;
    auto known = std::find_if(parts_.begin(), parts_.end(), [object](const Part& part) { return part.object.get() == object; });
    // A part met for the first time stands where the layout put it, which is the left-to-right place:
    // the row is built, and its parts added, before any key is applied to it.
    if (known == parts_.end()) {
        known = parts_.insert(parts_.end(), Part{object, rect->anchoredPosition().x, rect->anchorMin.x, rect->anchorMax.x,
                                                 rect->pivot.x, text ? text->alignment : eng::TextAnchor::MiddleCenter,
                                                 fillsAlong ? image->fillOrigin : 0});
    }
    const Part& laidOut = *known;
    const bool mirrored = side < 0;
    // Anchors and pivot trade sides with the place, so a part anchored to the right edge keeps its margin
    // from the left edge.
    rect->anchorMin.x = mirrored ? 1.f - laidOut.anchorMaxX : laidOut.anchorMinX;
    rect->anchorMax.x = mirrored ? 1.f - laidOut.anchorMinX : laidOut.anchorMaxX;
    rect->pivot.x = mirrored ? 1.f - laidOut.pivotX : laidOut.pivotX;
    rect->SetAnchoredPosition({side * laidOut.x, rect->anchoredPosition().y});
    if (text) text->alignment = mirrored ? Mirrored(laidOut.alignment) : laidOut.alignment;
    // Horizontal origins: 0 the left end, 1 the right end.
    if (fillsAlong) image->fillOrigin = mirrored ? 1 - laidOut.fillOrigin : laidOut.fillOrigin;
}
