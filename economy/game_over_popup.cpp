#include "economy/game_over_popup.h"

#include "core/game_manager.h"
#include "core/playing_manager.h"
#include "economy/score_script.h"
#include "host/cross_android_object.h"
#include "i18n/apply_texts.h"
#include "i18n/texts.h"
#include "platform/log.h"
#include "platform/prefs.h"
#include "platform/tween.h"
#include "presentation/sound_manager.h"
#include "save/public.h"

#include <string>

void GameOverPopup::OnCloned(const eng::CloneMap& map) {
    Popup::OnCloned(map);
    map.Remap(lab_score);
    map.Remap(lab_Receive);
    map.Remap(lab_replay);
    map.Remap(bestScoreLabel);
    map.Remap(rateButton);
    map.Remap(scoreView);
    map.Remap(newBestBadge);
    map.Remap(lab_NewBest);
}

void GameOverPopup::OnShowing(const PopupData&) {
    ++opening_;
    // Opening the popup has already held piece input off.
    if (CrossAndroidObject* bridge = CrossAndroidObject::Instance()) {
        bridge->showInterstitialAd();
        bridge->LogEvent("interstitial_show_reward", "");
    }
    i18n();
    if (GameManager* game = GameManager::Instance()) {
        endedScore_ = game->currentScore;
        if (lab_score) lab_score->SetText(std::to_string(game->currentScore));
        if (bestScoreLabel) bestScoreLabel->SetText(std::to_string(game->bestScore));
        ShowNewBest(IsNewBest(game->currentScore, game->bestScoreBeforeGame));
    }
    Public::Instance().hasShowScore = eng::Prefs::Get().GetInt(ScoreScript::kRatedKey, 0);
    if (rateButton) rateButton->SetActive(Public::Instance().hasShowScore == 0 && scoreView);
}

void GameOverPopup::i18n() {
    ApplyTexts(GameOverTexts(), Public::Instance().Language, {lab_Receive, lab_replay});
    if (!ApplyTexts(NewBestTexts(), Public::Instance().Language, {lab_NewBest})) ApplyTexts(NewBestTexts(), "America", {lab_NewBest});
}

void GameOverPopup::ShowNewBest(bool newBest) {
    eng::GameObject* badge = newBestBadge.get();
    if (!badge) return;
    eng::Tweens::Cancel(badge);
    badge->SetActive(newBest);
    if (!newBest) return;
    SoundManager::Play("line_praise");
    // Swells in past its size and settles, a moment after the popup has opened.
    eng::Ref<eng::GameObject> ref(badge);
    badge->SetLocalScale({0, 0, 1});
    eng::Tweens::Value(badge, 0.f, 1.f, kBadgePopSeconds, [ref](float t) {
        eng::GameObject* g = ref.get();
        if (!g) return;
        const float s = t < 0.6f ? 1.25f * t / 0.6f : 1.25f - 0.25f * (t - 0.6f) / 0.4f;
        g->SetLocalScale({s, s, 1});
    }).SetDelay(0.1f);
}

void GameOverPopup::OnEventReplay() {
    if (!isShowing) return;
    // Turning mode is switched off so that it does not carry over into the new game.
    if (PlayingManager* playing = PlayingManager::Instance()) playing->isRotating = false;
    // Closing lets piece input back in once nothing else is open.
    Hide(Cancelled::No);
    if (GameManager* game = GameManager::Instance()) game->ReplayGame(true);
}

void GameOverPopup::OnEventReceive() {
    if (!isShowing) return;
    CrossAndroidObject* bridge = CrossAndroidObject::Instance();
    if (!bridge) {
        eng::Log::Warning("GameOverPopup: no host bridge in the scene; no video can be asked for");
        return;
    }
    eng::Ref<GameOverPopup> self(this);
    const int opening = opening_;
    bridge->showRewardedVideo([self, opening](const std::string& result) {
        GameOverPopup* popup = self.get();
        if (result != "succeed" || !popup) return;  // anything else leaves the popup open
        if (popup->paidOpening_ == opening) return;
        if (popup->opening_ != opening) {
            eng::Log::Warning("GameOverPopup: a video completed after its game-over popup had opened again for a later game; "
                              "the game it would have continued is over, so nothing is paid");
            return;
        }
        popup->paidOpening_ = opening;
        GameManager* game = GameManager::Instance();
        if (popup->isShowing) {
            popup->Hide(Cancelled::No);
            if (game) game->ReplayGame(false);
        } else {
            // The player restarted while the video played. The new game already stands on a fresh board, so
            // the continue's promise is kept by handing it the ended game's score; its board and its pieces,
            // and whatever has been played on them, stay as they are.
            eng::Log::Info("GameOverPopup: a video completed after a restart; the game carries on with the ended game's " +
                           std::to_string(popup->endedScore_) + " points");
            if (game) game->CarryScore(popup->endedScore_);
        }
        if (CrossAndroidObject* host = CrossAndroidObject::Instance()) host->LogEvent("video_show_restart", "");
    });
}

void GameOverPopup::OnEventRate() {
    // Asked once a game: closed without a rating, it comes back at the next game over.
    if (rateButton) rateButton->SetActive(false);
    if (eng::GameObject* view = scoreView.get()) {
        // Moved behind its siblings in the order, the view is drawn over them when it appears.
        view->SetAsLastSibling();
        view->SetActive(true);
    }
}
