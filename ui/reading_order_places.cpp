#include "ui/reading_order_places.h"

#include "platform/ui.h"
#include "save/public.h"

#include <algorithm>

void ReadingOrderPlaces::OnEnable() { Apply(); }

void ReadingOrderPlaces::Update() {
    if (Public::Instance().Language != appliedKey_) Apply();
}

void ReadingOrderPlaces::Apply() {
    appliedKey_ = Public::Instance().Language;
    const float side = DirectionOf(appliedKey_) == TextDirection::RightToLeft ? -1.f : 1.f;
    eng::GameObject* button = gameObject();
    std::erase_if(parts_, [](const Part& part) { return !part.object; });
    for (int i = 0; i < button->childCount(); ++i) {
        eng::GameObject* child = button->GetChild(i);
        auto* rect = child->GetComponent<eng::RectTransform>();
        if (!rect) continue;
        auto known = std::find_if(parts_.begin(), parts_.end(), [child](const Part& part) { return part.object.get() == child; });
        // A part met for the first time stands where the layout put it, which is the left-to-right place:
        // the button is built, and its parts added, before any key is applied to it.
        if (known == parts_.end()) known = parts_.insert(parts_.end(), Part{child, rect->anchoredPosition().x});
        rect->SetAnchoredPosition({side * known->laidOutX, rect->anchoredPosition().y});
    }
}
