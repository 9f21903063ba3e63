#pragma once
// Puts the parts of a row (a button with an icon and a label, an amount beside its picture, a popup's
// panel) in the reader's order. A reader of a right-to-left key starts at the right end, so there the
// parts trade sides: each child's place is mirrored about the middle of the object this sits on (the icon
// stands at the right, the label's room beside it, a coin after the number at the left, a close button in
// the upper left corner), and a label that hugs one side of its room hugs the other. Attached `Itself`, it
// mirrors its own object's place in its parent instead: for a part whose neighbours are laid out by code.
// A bar that fills along the row fills from the reader's start too, from the right end. Only places move;
// no look is flipped, for a video's play sign, a globe or a coin reads the same either way. It follows the
// country key as the player changes it.
#include "i18n/countries.h"
#include "platform/scene.h"
#include "platform/ui.h"

#include <string>
#include <vector>

class ReadingOrderPlaces : public eng::ComponentOf<ReadingOrderPlaces> {
public:
    enum class Mirrors { Children, Itself };
    explicit ReadingOrderPlaces(Mirrors mirrors = Mirrors::Children) : mirrors_(mirrors) {}

    void OnEnable() override;
    // The key changes in the language popup, with no word to the buttons: each frame compares it (one
    // short string) with the key last applied.
    void Update() override;
    void OnCloned(const eng::CloneMap& map) override {
        for (Part& part : parts_) map.Remap(part.object);
    }

private:
    // A part's place as laid out, for a left-to-right reader.
    struct Part {
        eng::Ref<eng::GameObject> object;
        float x = 0, anchorMinX = 0.5f, anchorMaxX = 0.5f, pivotX = 0.5f;
        eng::TextAnchor alignment = eng::TextAnchor::MiddleCenter;
        int fillOrigin = 0;
    };
    void Apply();
    void Place(eng::GameObject* object, float side);
    Mirrors mirrors_;
    std::vector<Part> parts_;
    std::string appliedKey_;
};
