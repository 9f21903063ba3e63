#pragma once
// Small builders for interface content: an element anchored in its parent, images of the generated art,
// labels, and buttons with an icon or a label. Positions and sizes are canvas units.
#include "platform/math.h"
#include "platform/scene.h"
#include "platform/ui.h"
#include "ui/reading_order_places.h"

#include <functional>
#include <string>

// Anchor points in the parent's rectangle.
inline constexpr eng::Vec2 kAnchorTop{0.5f, 1.f}, kAnchorBottom{0.5f, 0.f}, kAnchorRight{1.f, 0.5f},
    kAnchorCentre{0.5f, 0.5f}, kAnchorTopLeft{0.f, 1.f}, kAnchorTopRight{1.f, 1.f};

// Whether an image takes the pointer (a button's face) or lets it through to what lies below.
enum class PointerTarget { Passes, Catches };

eng::GameObject* Element(const std::string& name, eng::GameObject* parent, eng::Vec2 anchor, eng::Vec2 at, eng::Vec2 size);
// A child placed from its parent's centre.
eng::GameObject* Child(const std::string& name, eng::GameObject* parent, eng::Vec2 at, eng::Vec2 size);
// The art picture `art` on the object; a nine-slice picture is drawn sliced.
eng::UIImage* AddImage(eng::GameObject* object, const std::string& art, PointerTarget pointer = PointerTarget::Passes);
// A bold label that lets the pointer through.
eng::Text* AddText(eng::GameObject* object, float size, eng::TextAnchor alignment, const std::string& text);
// Buttons swell while held and click as they go down.
// A square button: its face and an icon over the middle of it.
eng::Button* AddButton(eng::GameObject* parent, const std::string& name, eng::Vec2 anchor, eng::Vec2 at, float size,
                       const std::string& face, const std::string& icon, std::function<void()> onClick);

// A pill button with a label across it (and an icon at the end where the label's reader starts when `icon`
// is not empty: the left, or the right for a right-to-left key; parts added to it later follow suit).
struct LabelButton {
    eng::Button* button = nullptr;
    eng::Text* label = nullptr;
};
LabelButton AddLabelButton(eng::GameObject* parent, const std::string& name, eng::Vec2 at, eng::Vec2 size,
                           const std::string& face, const std::string& icon, std::function<void()> onClick);

// The parts of `object` (or, with `Itself`, the object in its parent) trade sides for a right-to-left
// reader, as the pill buttons' icons do: a row's picture stands where its reader starts.
void MirrorForRightToLeft(eng::GameObject* object, ReadingOrderPlaces::Mirrors what = ReadingOrderPlaces::Mirrors::Children);
