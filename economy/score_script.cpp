/*
 * Lets the player pick a rating and records that it was given. Each showing picks artwork by
 * language; a star button then stores the choice in starNumber, which the submit button needs
 * before it does anything. Only the fact of rating is recorded, in the shared Public state and in
 * the preferences, not the number of stars.
 */
#include "economy/score_script.h"

#include "platform/input.h"
#include "platform/prefs.h"
#include "save/public.h"

namespace {
// A missing image or a list too short for the index leaves the current sprite in place.
void SetArtwork(eng::UIImage* image, const std::vector<eng::SpritePtr>& artwork, int index) {
    if (image && index < static_cast<int>(artwork.size())) image->sprite = artwork[static_cast<std::size_t>(index)];
}
}  // namespace

int ScoreScript::ArtworkIndex(std::string_view countryKey) {
    if (countryKey == "Japan") return 1;
    if (countryKey == "Russia") return 2;
    if (countryKey == "Korea") return 3;
    return 0;
}

// Pointers to the fields themselves, so OnCloned remaps the real references. The order matters:
// scoreStarAction takes position k as star k + 1.
std::vector<eng::Ref<eng::GameObject>*> ScoreScript::Stars() { return {&star1, &star2, &star3, &star4, &star5}; }

void ScoreScript::OnCloned(const eng::CloneMap& map) {
    map.Remap(titleImage);
    map.Remap(butTitleImage);
    for (eng::Ref<eng::GameObject>* star : Stars()) map.Remap(*star);
    map.Remap(scoreHand);
    map.Remap(scoreBut);
}

void ScoreScript::OnEnable() {
    const int index = ArtworkIndex(Public::Instance().Language);
    SetArtwork(titleImage.get(), titleImages, index);
    SetArtwork(butTitleImage.get(), butTitleImages, index);
}

void ScoreScript::scoreStarAction(int index) {
    starNumber = index;
    const auto stars = Stars();
    // An index of 3 lights positions 0, 1 and 2 and turns off 3 and 4, so a lower second choice
    // also clears the extra stars.
    for (std::size_t k = 0; k < stars.size(); ++k)
        if (eng::GameObject* lit = stars[k]->get()) lit->SetActive(index > static_cast<int>(k));
    if (scoreHand) scoreHand->SetActive(false);
    SetArtwork(scoreBut.get(), scoreButImages, 1);
}

void ScoreScript::scoreButAction() {
    // Without a chosen star the view stays open and nothing is recorded.
    if (starNumber <= 0) return;
    gameObject()->SetActive(false);
    Public::Instance().hasShowScore = 1;
    eng::Prefs::Get().SetInt(kRatedKey, 1);
    Public::showScoreMark = 1;
}

void ScoreScript::btn_close() { gameObject()->SetActive(false); }

void ScoreScript::Update() {
    if (eng::Input::BackPressedThisFrame()) btn_close();
}
