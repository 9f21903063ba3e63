#pragma once
// The time mode's score bar under the board. Every point scored advances it by 1/100; two gift boxes on it
// pay gold when the progress first passes 30 and then 65; a full bar plays "explosion", starts again from
// the overflow and opens the cash reward popup. The fill (GameSetting.fillTimer) and the boxes still closed
// ("RewardsCount") are kept across games and launches.
//
// The bar's rules are the game's model (core/rules/score_bar.h): a score change is judged and stored at
// once, with the boxes' gold and each full bar's reward (raised as BarCompleted, which the reward economy
// pays), so a game that ends the moment after loses none of it. The fill animation, the opened boxes and
// the reward popup then show what is stored, after the bar's delays (the popup also after the praise and
// score of the clearing that filled the bar).
#include "core/game_mode.h"
#include "core/rules/score_bar.h"
#include "platform/event.h"
#include "platform/render.h"
#include "platform/scene.h"
#include "platform/tween.h"
#include "platform/ui.h"

#include <functional>
#include <optional>
#include <span>
#include <vector>

class TimeMode : public eng::ComponentOf<TimeMode>, public IGameMode {
public:
    static constexpr int kBarPoints = rules::ScoreBar::kBarPoints;
    static constexpr float kQuietSeconds = 0.1f;   // score changes this close together make one bar update
    static constexpr float kFillSeconds = 0.3f;
    static constexpr int kCoins = 5;
    static constexpr float kCoinFlightSeconds = 0.8f;
    static constexpr const char* kFillCallName = "UpdateProcessFillDestory";
    static constexpr const char* kRewardsCountKey = "RewardsCount";

    // Scene settings.
    GameMode gameMode = GameMode::TIME;
    eng::Ref<eng::UIImage> processTime;  // the bar; its fill amount is the progress shown
    eng::Ref<eng::Text> lab_gress;
    eng::Ref<eng::UIImage> Icon;               // the cash reward at the end of the bar
    eng::Ref<eng::UIImage> Icon0, Icon1;       // the two gift boxes
    eng::Ref<eng::UIImage> GoldIcon;           // where the coins fly
    eng::Ref<eng::GameObject> GoldReward;      // one flying coin (inactive)
    std::vector<eng::SpritePtr> ResBox;        // [0] a closed gift box, [1] an opened one
    std::vector<eng::SpritePtr> SprRes_IconState;  // end icons by currency index
    std::vector<eng::Ref<eng::GameObject>> objsUsedInMode;
    // How many game seconds what the clearings show around the board (the praise word, the floating score)
    // still plays. The reward popup of a bar a clearing filled waits for it, so that the three do not cover
    // each other; without it, or with nothing playing, the popup opens with the full bar.
    std::function<float()> celebrationSecondsLeft;

    // Progress inside the current fill cycle, 0..99.
    int nProcess = 0;
    // The points the shown bar is heading for, kBarPoints to a full bar; above it until the animation has
    // shown the bar completing. Whole points, so that a hundred of them fill the bar exactly.
    int targetPoints = 0;
    // Gift boxes still closed in this fill cycle, as stored: 2, 1 or 0.
    int rewardsCount = 2;
    // Raised once for every full bar, when the score change that filled it is made: its reward is stored
    // then. The model's move brings the reward it paid; a bar judged here (a stored full bar, a score change
    // made outside a move) brings none, and the reward is paid where it is stored. The popup that shows it
    // opens when the animation reaches the full bar.
    eng::Event<const std::optional<rules::RewardPaid>&> BarCompleted;

    void Start() override;
    void Update() override;

    GameMode GetGameMode() override { return gameMode; }
    bool NextPiece() override { return false; }
    void Setup() override;
    void ActionPlacePiece() override {}
    // The cleared lines show a moment after their placement: the bar waits its quiet time from then, as it
    // does for every score change it shows.
    void ActionDestroyBlock() override;
    void Reset() override;
    void ReturnHome() override;
    void UpdateScoreProcess(int value) override;
    void ShowIcon2() override;
    const rules::ScoreBar* Bar() const override { return &bar_; }
    void ScoreJudged(int value, const rules::BarOutcome& outcome, const rules::ScoreBar& after,
                     std::span<const rules::RewardPaid> rewards) override;

    // Animates the bar to `points` (kBarPoints is full).
    void UpdateProcessFill(int points);
    void PlayRewardEffect(eng::Vec3 start);

    // Full bars shown whose popup waits for the celebration to play or for the one open to close.
    int RewardPopupsWaiting() const { return popupsDue_; }

    void OnCloned(const eng::CloneMap& map) override {
        map.Remap(processTime);
        map.Remap(lab_gress);
        map.Remap(Icon);
        map.Remap(Icon0);
        map.Remap(Icon1);
        map.Remap(GoldIcon);
        map.Remap(GoldReward);
        map.Remap(objsUsedInMode);
        map.Remap(coins_);
    }

private:
    void OnFillReached(int points);
    void ShowOpenedBoxes();
    void WaitQuietThenFill();
    void PayStoredBars();
    // The bar's part of a score change: judged, paid and stored at once.
    void StoreStep(int points);
    // Stores what a judged step did to the bar and raises its completions; the gold it paid is the
    // caller's to store (a move stores the model's gold whole).
    void StoreJudged(const rules::BarOutcome& outcome, const rules::ScoreBar& after,
                     std::span<const rules::RewardPaid> rewards);
    // The label and the animation follow a score change of `value` points.
    void FollowScore(int value);
    void ShowBoxes();
    void ShowProgress();
    void SaveFill(int points);  // stored as the fill, a fraction of the bar
    eng::GameObject* TakeCoin();
    eng::TweenId fillTween_ = 0;
    rules::ScoreBar bar_;           // as stored
    int shownBoxesClosed_ = 2;      // as the box pictures show them
    std::vector<int> boxesToShow_;  // opened boxes (0, 1) the animation has not reached yet
    int popupsDue_ = 0;             // full bars shown whose reward popup waits
    bool startFillDue_ = false;     // the start-of-game animation has not yet shown the stored bar
    double popupsDueFrom_ = 0;      // game time before which no waiting reward popup opens
    std::vector<eng::Ref<eng::GameObject>> coins_;  // flown coins, reused once they have landed
};
