/*
 * Builds the basic pieces that the screens are put together from: placed rectangles, pictures,
 * labels and two kinds of button. Element makes the object and its rectangle, and Child does the
 * same from the parent's centre. AddImage and AddText then put a graphic on such an object, and
 * the button builders combine all of these with a click listener and press feedback.
 */
#include "scene/ui_elements.h"

#include "presentation/button_feedback.h"
#include "scene/core_sprites.h"

namespace {
constexpr float kIconShare = 0.6f;        // of a square button
constexpr float kLabelShareOfHeight = 0.42f;  // a pill's label size
// The words on a pill are dark: white on the bright, glossy faces measured 2.1 to 2.3:1, and a label
// must keep 4.5:1 against what is behind it.
constexpr eng::Color kPillInk{0.04f, 0.09f, 0.2f, 1.f};
}  // namespace

eng::GameObject* Element(const std::string& name, eng::GameObject* parent, eng::Vec2 anchor, eng::Vec2 at, eng::Vec2 size) {
    eng::GameObject* object = eng::CreateObject(name, parent);
    auto* rect = object->AddComponent<eng::RectTransform>();
    // With both anchors on one point the rectangle does not stretch with its parent, so sizeDelta
    // is its full size.
    rect->anchorMin = rect->anchorMax = anchor;
    rect->sizeDelta = size;
    rect->SetAnchoredPosition(at);
    return object;
}

eng::GameObject* Child(const std::string& name, eng::GameObject* parent, eng::Vec2 at, eng::Vec2 size) {
    return Element(name, parent, kAnchorCentre, at, size);
}

eng::UIImage* AddImage(eng::GameObject* object, const std::string& art, PointerTarget pointer) {
    auto* image = object->AddComponent<eng::UIImage>();
    image->sprite = CoreSprite(art, 1.f);
    image->raycastTarget = pointer == PointerTarget::Catches;
    // Art with a border is drawn sliced, so its corners keep their shape when the element is
    // stretched. The sprite is tested first because the lookup may give none.
    if (image->sprite && image->sprite->HasBorder()) image->type = eng::UIImage::Type::Sliced;
    return image;
}

eng::Text* AddText(eng::GameObject* object, float size, eng::TextAnchor alignment, const std::string& text) {
    auto* label = object->AddComponent<eng::Text>();
    label->fontSize = size;
    label->fontStyle = eng::FontStyle::Bold;
    label->alignment = alignment;
    // Words let the pointer through to the face behind them.
    label->raycastTarget = false;
    label->SetText(text);
    return label;
}

eng::Button* AddButton(eng::GameObject* parent, const std::string& name, eng::Vec2 anchor, eng::Vec2 at, float size,
                       const std::string& face, const std::string& icon, std::function<void()> onClick) {
    eng::GameObject* object = Element(name, parent, anchor, at, {size, size});
    AddImage(object, face, PointerTarget::Catches);
    AddImage(Child("Icon", object, {0, 0}, {size * kIconShare, size * kIconShare}), icon);
    auto* button = object->AddComponent<eng::Button>();
    // An empty function is not added; the caller can still add a listener to the returned button.
    if (onClick) button->AddListener(std::move(onClick));
    AddButtonFeedback(object);
    return button;
}

// Sizes follow the pill's height. At 520 by 130 without an icon, both insets are 45.5, leaving a
// centred label 429 wide. With one, the left inset grows to 117 and the label shrinks to 357.5.
LabelButton AddLabelButton(eng::GameObject* parent, const std::string& name, eng::Vec2 at, eng::Vec2 size,
                           const std::string& face, const std::string& icon, std::function<void()> onClick) {
    eng::GameObject* object = Child(name, parent, at, size);
    AddImage(object, face, PointerTarget::Catches);
    // The label sits a little above the middle: the pill's lip takes the lower edge.
    float labelLeft = size.y * 0.35f;
    if (!icon.empty()) {
        const float iconSize = size.y * 0.62f;
        AddImage(Child("Icon", object, {-size.x / 2 + size.y * 0.55f, size.y * 0.04f}, {iconSize, iconSize}), icon);
        labelLeft = size.y * 0.9f;
    }
    const float labelRight = size.y * 0.35f;
    // Half the difference of the insets moves the label's centre: 35.75 to the right in the
    // example with an icon.
    eng::GameObject* labelObject =
        Child("Label", object, {(labelLeft - labelRight) / 2, size.y * 0.05f}, {size.x - labelLeft - labelRight, size.y * 0.8f});
    // The label starts empty and is returned for the caller to fill; best fit without wrapping
    // keeps longer words on one line.
    eng::Text* label = AddText(labelObject, size.y * kLabelShareOfHeight, eng::TextAnchor::MiddleCenter, "");
    label->bestFit = true;
    label->wrap = false;
    label->color = kPillInk;
    auto* button = object->AddComponent<eng::Button>();
    if (onClick) button->AddListener(std::move(onClick));
    AddButtonFeedback(object);
    // The icon stands where the label's reader starts: at the right end for a right-to-left key.
    if (!icon.empty()) MirrorForRightToLeft(object);
    return {button, label};
}

void MirrorForRightToLeft(eng::GameObject* object, ReadingOrderPlaces::Mirrors what) {
    if (!object) return;
    object->AddComponent<ReadingOrderPlaces>(what);
}
