#include "modes/time_mode.h"
#include "ui/popup_ids.h"

#include "core/engine_random.h"
#include "core/game_manager.h"
#include "core/playing_manager.h"
#include "i18n/countries.h"
#include "platform/log.h"
#include "platform/prefs.h"
#include "platform/random.h"
#include "platform/time.h"
#include "presentation/sound_manager.h"
#include "save/public.h"
#include "ui/popup_manager.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <utility>

namespace {

constexpr float kCoinFadeStep = 0.1f, kCoinDelayStep = 0.05f;

// The position of a country key in the per-currency sprite arrays: its country position, except that
// "IndiaEnglish" pays in India's rupees.
std::optional<int> CurrencyIndex(const std::string& key) { return CountryIndex(key == "IndiaEnglish" ? "India" : key); }

// An index past the end of the array leaves the present picture in place.
void ShowSprite(const eng::Ref<eng::UIImage>& image, const std::vector<eng::SpritePtr>& sprites, std::size_t which) {
    if (eng::UIImage* target = image.get(); target && which < sprites.size()) target->sprite = sprites[which];
}

}  // namespace

void TimeMode::Start() {
    if (PlayingManager* playing = PlayingManager::Instance()) playing->AddGameMode(this);
    nProcess = 0;
}

void TimeMode::Setup() {
    eng::PrefStore& prefs = eng::Prefs::Get();
    if (prefs.HasKey(kRewardsCountKey)) {
        rewardsCount = prefs.GetInt(kRewardsCountKey, 2);
        if (rewardsCount < 0 || rewardsCount > 2) {
            eng::Log::Warning("The stored \"RewardsCount\" (" + std::to_string(rewardsCount) + ") is not 0, 1 or 2; it is taken as " +
                              (rewardsCount < 0 ? "0." : "2."));
            rewardsCount = std::clamp(rewardsCount, 0, 2);
            prefs.SetInt(kRewardsCountKey, rewardsCount);
        }
    } else {
        rewardsCount = 2;
        prefs.SetInt(kRewardsCountKey, rewardsCount);
    }
    shownBoxesClosed_ = rewardsCount;
    boxesToShow_.clear();
    ShowBoxes();
    for (const auto& object : objsUsedInMode)
        if (eng::GameObject* o = object.get()) o->SetActive(true);

    GameManager* game = GameManager::Instance();
    float fill = game ? game->gameSetting.fillTimer : 0.f;
    if (!std::isfinite(fill) || fill < 0) {
        eng::Log::Warning("The stored fill of the score bar (" + std::to_string(fill) + ") is not a fill; the bar starts empty.");
        fill = 0;
    }
    if (fill <= 0 && processTime) processTime->fillAmount = 0;
    bar_ = {rules::ScoreBar::PointsOfFill(fill), rewardsCount};
    targetPoints = bar_.points;
    nProcess = targetPoints % kBarPoints;
    // A bar stored full (by a build that paid it only when its animation ended) pays when the start-of-game
    // animation shows it full, as it always has, once for every bar it holds; so does a box whose mark the
    // stored bar has passed while the box is still closed (a full bar's overflow leaves it so).
    startFillDue_ = true;
    UpdateProcessFill(targetPoints);
    ShowIcon2();
}

void TimeMode::Reset() {
    CancelInvoke(kFillCallName);
    eng::Tweens::Cancel(fillTween_);
    nProcess = 0;
    ShowProgress();
    targetPoints = 0;
    bar_.points = 0;
    if (processTime) processTime->fillAmount = 0;
    SaveFill(0);
}

void TimeMode::ReturnHome() {
    for (const auto& object : objsUsedInMode)
        if (eng::GameObject* o = object.get()) o->SetActive(false);
}

void TimeMode::UpdateScoreProcess(int value) {
    if (value < 0) return;  // the score never goes down; a bar that shrank would pay its boxes twice
    value = std::min(value, rules::ScoreBar::kMostPointsAStep);
    // A score change of no points (the one of every game start) adds nothing; a bar stored full pays when
    // its animation gets there.
    if (value > 0) StoreStep(value);
    FollowScore(value);
}

void TimeMode::ScoreJudged(int value, const rules::BarOutcome& outcome, const rules::ScoreBar& after,
                           std::span<const rules::RewardPaid> rewards) {
    if (value < 0) return;
    value = std::min(value, rules::ScoreBar::kMostPointsAStep);
    StoreJudged(outcome, after, rewards);
    FollowScore(value);
}

void TimeMode::FollowScore(int value) {
    nProcess = (nProcess + value) % kBarPoints;
    ShowProgress();
    // Points scored while the bar is still filling join its animation: a full bar is shown reached before
    // it starts again.
    targetPoints = std::min(targetPoints + value, 4 * kBarPoints);
    WaitQuietThenFill();
}

void TimeMode::ActionDestroyBlock() { WaitQuietThenFill(); }

void TimeMode::PayStoredBars() { StoreStep(0); }

void TimeMode::WaitQuietThenFill() {
    CancelInvoke(kFillCallName);
    Invoke(kFillCallName, kQuietSeconds, [this] { UpdateProcessFill(targetPoints); });
}

void TimeMode::StoreStep(int points) {
    EngineRandom random;
    rules::ScoreBar after = bar_;
    const rules::BarOutcome out = rules::AddToBar(after, points, random);
    // Judged here, outside a move: the boxes' gold is stored here too (a move's is in the model's gold).
    GameManager* game = GameManager::Instance();
    if (out.boxGold != 0 && game) game->UpdateGold(out.boxGold, GameManager::Shown::Later);
    StoreJudged(out, after, {});
}

void TimeMode::StoreJudged(const rules::BarOutcome& out, const rules::ScoreBar& after,
                           std::span<const rules::RewardPaid> rewards) {
    // Stored now; the boxes' gold shows when the animation reaches them.
    bar_ = after;
    for (int i = 0; i < out.boxesOpened; ++i) boxesToShow_.push_back(out.opened[static_cast<std::size_t>(i)]);
    if (rewardsCount != bar_.boxesClosed || out.completions > 0) {
        rewardsCount = bar_.boxesClosed;
        eng::Prefs::Get().SetInt(kRewardsCountKey, rewardsCount);
    }
    SaveFill(bar_.points);
    for (int i = 0; i < out.completions; ++i) {
        const std::size_t n = static_cast<std::size_t>(i);
        BarCompleted.Raise(n < rewards.size() ? std::optional<rules::RewardPaid>(rewards[n]) : std::nullopt);
    }
}

void TimeMode::UpdateProcessFill(int points) {
    eng::UIImage* bar = processTime.get();
    if (!bar) return;
    const float fill = static_cast<float>(points) / kBarPoints;
    // One animation at a time: the newest target holds every point scored, so the one it replaces has
    // nothing left to pay and must not complete the bar a second time.
    eng::Tweens::Cancel(fillTween_);
    fillTween_ = eng::Tweens::Value(bar->gameObject(), bar->fillAmount, fill, kFillSeconds,
                                    [target = eng::Ref<eng::UIImage>(bar)](float v) {
                                        if (eng::UIImage* image = target.get()) image->fillAmount = std::clamp(v, 0.f, 1.f);
                                    })
                     .OnComplete([self = eng::Ref<TimeMode>(this), points] {
                         if (TimeMode* mode = self.get()) mode->OnFillReached(points);
                     });
}

void TimeMode::OnFillReached(int points) {
    fillTween_ = 0;
    // Judging the bar where it stands again pays only what no step has paid: each box is paid once.
    if (std::exchange(startFillDue_, false) || bar_.points >= kBarPoints) PayStoredBars();
    ShowOpenedBoxes();
    if (points >= kBarPoints) {
        SoundManager::Play("explosion");
        const int overflow = points - kBarPoints;
        if (processTime) processTime->fillAmount = std::min(static_cast<float>(overflow) / kBarPoints, 1.f);
        // The reward is paid already; its popup opens now, or once the clearing that filled the bar has
        // shown its praise and score, or after the one still open.
        PopupManager* popups = PopupManager::instance.get();
        Popup* reward = popups ? popups->GetPopupById(popup_id::kReward) : nullptr;
        const float celebration = celebrationSecondsLeft ? celebrationSecondsLeft() : 0.f;
        if (popups && celebration > 0) {
            popupsDueFrom_ = std::max(popupsDueFrom_, eng::Time::time() + celebration);
            ++popupsDue_;
        } else if (popups && !(reward && reward->isShowing)) {
            popups->Show(popup_id::kReward);
        } else if (popups) {
            ++popupsDue_;
        }
        shownBoxesClosed_ = 2;
        ShowBoxes();
        // Points scored while the bar was filling are still on their way: only the full bar is taken off.
        targetPoints -= kBarPoints;
        if (overflow >= kBarPoints) UpdateProcessFill(targetPoints);
    } else if (points <= 0) {
        if (processTime) processTime->fillAmount = 0;
    }
}

void TimeMode::Update() {
    if (popupsDue_ <= 0) return;
    PopupManager* popups = PopupManager::instance.get();
    if (!popups) {
        popupsDue_ = 0;
        return;
    }
    if (eng::Time::time() < popupsDueFrom_ || popups->AnyOpen()) return;
    --popupsDue_;
    popups->Show(popup_id::kReward);
}

void TimeMode::ShowOpenedBoxes() {
    if (boxesToShow_.empty()) return;
    for (int box : boxesToShow_) {
        const eng::Ref<eng::UIImage>& icon = box == 0 ? Icon0 : Icon1;
        ShowSprite(icon, ResBox, 1);
        if (eng::UIImage* image = icon.get()) PlayRewardEffect(image->gameObject()->position());
        shownBoxesClosed_ = std::max(0, shownBoxesClosed_ - 1);
    }
    boxesToShow_.clear();
    if (GameManager* game = GameManager::Instance()) game->ShowGold();
}

void TimeMode::ShowBoxes() {
    ShowSprite(Icon0, ResBox, shownBoxesClosed_ < 2 ? 1 : 0);
    ShowSprite(Icon1, ResBox, shownBoxesClosed_ < 1 ? 1 : 0);
}

void TimeMode::ShowProgress() {
    if (eng::Text* label = lab_gress.get()) label->SetText(std::to_string(nProcess) + "/100");
}

void TimeMode::SaveFill(int points) {
    GameManager* game = GameManager::Instance();
    if (!game) return;
    game->gameSetting.fillTimer = static_cast<float>(points) / kBarPoints;
    game->SaveSetting();
}

// Hands out a coin that is not in flight, or makes a new one, so the pool grows only when rewards
// overlap. GoldReward must be set; PlayRewardEffect checks that.
eng::GameObject* TimeMode::TakeCoin() {
    for (const auto& ref : coins_) {
        eng::GameObject* coin = ref.get();
        if (!coin || coin->activeSelf()) continue;
        eng::Tweens::Cancel(coin);  // its fade may outlast its flight
        return coin;
    }
    eng::GameObject* templ = GoldReward.get();
    eng::GameObject* coin = eng::Instantiate(templ, templ->parent());
    coins_.push_back(coin);
    return coin;
}

void TimeMode::PlayRewardEffect(eng::Vec3 start) {
    // Only the animation is skipped here; PayGiftBoxes adds the gold regardless.
    if (!GoldReward || !GoldIcon) return;
    const eng::Vec3 target = GoldIcon->gameObject()->position();
    for (int i = 0; i < kCoins; ++i) {
        eng::GameObject* coin = TakeCoin();
        // Activation marks the coin as taken. Without it the next TakeCoin would return the same
        // one.
        coin->SetActive(true);
        coin->SetPosition(start);
        // A reused coin has faded out on its last flight and would otherwise stay invisible.
        for (eng::ColorTarget* picture : coin->GetComponents<eng::ColorTarget>()) picture->SetColor(picture->GetColor().WithAlpha(1));
        // The fade has no delay but grows by 0.1 s per coin: the last one fades over 1.2 s and
        // lands after 1.0 s.
        eng::Tweens::Alpha(coin, 0, kCoinFlightSeconds + i * kCoinFadeStep).SetEase(eng::Ease::InQuint);
        eng::Tweens::Move(coin, target, kCoinFlightSeconds)
            .SetDelay(i * kCoinDelayStep)
            .OnComplete([landed = eng::Ref<eng::GameObject>(coin)] {
                if (eng::GameObject* c = landed.get()) c->SetActive(false);
            });
    }
}

void TimeMode::ShowIcon2() {
    eng::UIImage* icon = Icon.get();
    if (!icon) return;
    if (!Public::Instance().isWangzhuan) {
        ShowSprite(Icon, ResBox, 0);
        return;
    }
    // A language without a currency index keeps the icon's present picture, which is still set to
    // its native size.
    const std::optional<int> index = CurrencyIndex(Public::Instance().Language);
    if (index && *index >= 0) ShowSprite(Icon, SprRes_IconState, static_cast<std::size_t>(*index));
    icon->SetNativeSize();
}
