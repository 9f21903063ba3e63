#pragma once
// The rating view: five stars to choose from and a submit button, which records for good that the player
// has rated. Nothing is sent anywhere.
#include "platform/render.h"
#include "platform/scene.h"
#include "platform/ui.h"

#include <cstdint>
#include <string_view>
#include <vector>

class ScoreScript : public eng::ComponentOf<ScoreScript> {
public:
    static constexpr const char* kRatedKey = "hasShowScore";

    // Scene settings. The artwork lists are by language: 0 default, 1 Japanese, 2 Russian, 3 Korean.
    eng::Ref<eng::UIImage> titleImage, butTitleImage;
    std::vector<eng::SpritePtr> titleImages, butTitleImages;
    eng::Ref<eng::GameObject> star1, star2, star3, star4, star5;  // the lit stars
    eng::Ref<eng::GameObject> scoreHand;  // a pointing hand, until a star is chosen
    eng::Ref<eng::UIImage> scoreBut;      // the submit button
    std::vector<eng::SpritePtr> scoreButImages;  // 0 the look before a star is chosen, 1 the enabled look

    std::int32_t starNumber = 0;  // the chosen rating, 0 until chosen

    // The artwork index of a country key.
    static int ArtworkIndex(std::string_view countryKey);

    // Each showing sets the artwork for the current country key.
    void OnEnable() override;
    void scoreStarAction(int index);  // the star buttons pass 1 to 5
    void scoreButAction();            // submit
    void btn_close();                 // leaves without rating; so does the device's back action
    void Update() override;

    void OnCloned(const eng::CloneMap& map) override;

private:
    std::vector<eng::Ref<eng::GameObject>*> Stars();
};
