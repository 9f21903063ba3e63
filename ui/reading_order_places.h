#pragma once
// Puts the parts of a button with an icon and a label in the reader's order. A reader of a right-to-left
// key starts at the right end, so there the parts trade sides: each child's place is mirrored about the
// button's middle (the icon stands at the right, the label's room beside it, a coin after the number at
// the left). Only places move; no look is flipped, for a video's play sign, a globe or a coin reads the
// same either way. It follows the country key as the player changes it.
#include "i18n/countries.h"
#include "platform/scene.h"

#include <string>
#include <vector>

class ReadingOrderPlaces : public eng::ComponentOf<ReadingOrderPlaces> {
public:
    void OnEnable() override;
    // The key changes in the language popup, with no word to the buttons: each frame compares it (one
    // short string) with the key last applied.
    void Update() override;
    void OnCloned(const eng::CloneMap& map) override {
        for (Part& part : parts_) map.Remap(part.object);
    }

private:
    struct Part {
        eng::Ref<eng::GameObject> object;
        float laidOutX = 0;  // its place as laid out, for a left-to-right reader
    };
    void Apply();
    std::vector<Part> parts_;
    std::string appliedKey_;
};
