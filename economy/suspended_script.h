#pragma once
// The floating score shown where the last piece was placed: a plus sign and the points in digit sprites
// that rise into place while they fade, after which the whole object removes itself.
#include "platform/render.h"
#include "platform/scene.h"

#include <vector>

class SuspendedScript : public eng::ComponentOf<SuspendedScript> {
public:
    static constexpr float kFadeSeconds = 1.f;
    static constexpr float kLifeSeconds = 1.2f;
    static constexpr float kRise = 20.f;  // local units each glyph rises
    static constexpr int kMaxScore = 99;  // two digits

    // Scene settings.
    std::vector<eng::SpritePtr> numberImages;  // the digits 0 to 9
    eng::SpritePtr addImage;                   // the plus sign
    // The three glyph places, left to right.
    eng::Ref<eng::SpriteRenderer> add, ten, single;

    // Shows "+score" (0 to 99; other scores are held to that range) and starts the rise and the fade.
    void showScore(int score);

    void OnCloned(const eng::CloneMap& map) override {
        map.Remap(add);
        map.Remap(ten);
        map.Remap(single);
    }

private:
    eng::SpritePtr Digit(int digit) const;
};
