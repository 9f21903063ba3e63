#pragma once
// The reward of a full score bar, paid the moment the score change that filled it is made, in that step's
// transaction: 30 to 39 gold and, with the cash layer on, the next amount of the token table. The reward
// popup opens later, when the bar's animation gets there, and shows what was paid.
#include "core/rules/reward_pay.h"

#include <optional>

struct PaidBarReward {
    rules::RewardPaid paid;
    int rewardCount = 0;      // the reward count after this reward
    long long balance = 0;    // the token balance after this reward, in whole tokens
};

// Pays one reward now, its gold included, and keeps it for the popup to show.
void PayBarReward();
// Stores a reward the game's model has paid (the wallet after it, the popups counted) and keeps it for the
// popup. Its gold is in the gold the move stores.
void StoreBarReward(const rules::RewardPaid& paid);
// The oldest reward paid and not yet shown, taken for showing.
std::optional<PaidBarReward> TakePaidBarReward();
// Rewards paid and still to be shown.
int PaidBarRewardsWaiting();
