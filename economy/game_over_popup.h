#pragma once
// The popup at the end of a game: the final score, a restart from zero, and after a completed rewarded
// video a fresh board that keeps the score. Opening it requests an interstitial advert.
#include "platform/scene.h"
#include "platform/ui.h"
#include "ui/popup.h"

class GameOverPopup : public eng::ComponentOf<GameOverPopup, Popup> {
public:
    // Scene settings.
    eng::Ref<eng::Text> lab_score, lab_Receive, lab_replay;
    eng::Ref<eng::Text> bestScoreLabel;  // the best score under the final one
    // A control that opens the rating view; shown only while the player has not rated.
    eng::Ref<eng::GameObject> rateButton;
    eng::Ref<eng::GameObject> scoreView;
    // Shown, with a pop, only when the game's score passed the best of every earlier game.
    eng::Ref<eng::GameObject> newBestBadge;
    eng::Ref<eng::Text> lab_NewBest;
    static constexpr float kBadgePopSeconds = 0.3f;

    // Fills the labels from the game manager's current and best score (the data passed in is not read).
    void OnShowing(const PopupData& inData) override;
    using Popup::OnShowing;
    void OnEventReplay();   // the restart button
    void OnEventReceive();  // the video button
    void OnEventRate();     // the rating control
    void i18n();
    // Whether the game that just ended set a new best score.
    static bool IsNewBest(int score, int bestBeforeGame) { return score > 0 && score > bestBeforeGame; }

    void OnCloned(const eng::CloneMap& map) override;

private:
    void ShowNewBest(bool newBest);
    // Counts the openings: a video answered after the popup has been opened again, for another game, pays
    // nothing, the game it would have continued being over.
    int opening_ = 0;
    // The opening whose continue has been paid, so that a second answer for it pays nothing more.
    int paidOpening_ = 0;
    // The score of the game that ended at this opening, which its continue keeps.
    int endedScore_ = 0;
};
