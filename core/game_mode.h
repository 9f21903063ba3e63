#pragma once
// A game mode adds its own rules to the shared puzzle: the core tells it about game start, placements,
// clearings, score changes and leaving, and asks whether the tray slides. Modes register with the play
// controller (PlayingManager::AddGameMode) in their start step.
#include "core/rules/reward_pay.h"
#include "core/rules/score_bar.h"
#include "save/game_enums.h"

#include <span>

class IGameMode {
public:
    virtual ~IGameMode() = default;
    virtual GameMode GetGameMode() = 0;
    // True: the pieces behind a freed slot move down and a new one enters the last slot.
    virtual bool NextPiece() = 0;
    virtual void Setup() = 0;
    virtual void ActionPlacePiece() = 0;
    virtual void ActionDestroyBlock() = 0;
    virtual void Reset() = 0;
    virtual void ReturnHome() = 0;
    virtual void UpdateScoreProcess(int value) = 0;
    virtual void ShowIcon2() = 0;

    // The score bar as the mode keeps it, for the model to judge a move on; none for a mode without one.
    virtual const rules::ScoreBar* Bar() const { return nullptr; }
    // A move the model has judged: its points, what they did to the bar (`after` is the bar now) and the
    // reward each full bar paid. The mode stores and shows that, and draws nothing of its own, since the
    // model's draws came from the game's one stream. A mode without a bar follows the score as ever.
    virtual void ScoreJudged(int value, const rules::BarOutcome& outcome, const rules::ScoreBar& after,
                             std::span<const rules::RewardPaid> rewards) {
        (void)outcome, (void)after, (void)rewards;
        UpdateScoreProcess(value);
    }
};
