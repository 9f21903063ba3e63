/*
 * Books the reward of a full bar into the save and queues a record of it for the popup.
 * PayBarReward has the rules work out the reward, stores its gold and hands over to
 * StoreBarReward, where rewards paid elsewhere enter directly. The queue is held in memory alone
 * and is emptied oldest first.
 */
#include "economy/bar_reward.h"

#include "core/engine_random.h"
#include "core/game_manager.h"
#include "core/model_records.h"
#include "host/cross_android_object.h"
#include "platform/log.h"
#include "save/public.h"

#include <algorithm>
#include <deque>

namespace {
constexpr int kTrackedDollarTarget = 50;  // the wallet's withdrawal target, in dollars

std::deque<PaidBarReward>& Waiting() {
    static std::deque<PaidBarReward> waiting;
    return waiting;
}

// Every stored currency total, converted from the token balance.
void StoreBalance(cMoreIntMoney& money, long long tokens) {
    // The indices below must follow the order CurrencyTotals returns; 5000 tokens store 50 in USD.
    const std::array<float, rules::kCurrencyTotals> totals = rules::CurrencyTotals(tokens);
    money.SetTokenMoney(static_cast<float>(tokens));
    money.SetUSD(totals[0]);
    money.SetJPY(totals[1]);
    money.SetKRW(totals[2]);
    money.SetRUB(totals[3]);
    money.SetBRL(totals[4]);
    money.SetTHB(totals[5]);
    money.SetPHP(totals[6]);
    money.SetIDR(totals[7]);
    money.SetMXI(totals[8]);
    money.SetVND(totals[9]);
    money.SetFRF(totals[10]);
    money.SetDEM(totals[11]);
}
}  // namespace

void PayBarReward() {
    Public& global = Public::Instance();
    // A local copy: what PayReward adds to it reaches the save through paid.after in
    // StoreBarReward.
    rules::Wallet wallet = model_records::WalletOf(global);
    EngineRandom random;
    const rules::RewardPaid paid = rules::PayReward(wallet, model_records::TablesOf(global), model_records::CashOf(global), random);
    // Paid outside a move, so its gold is stored here; the gold counter shows it when the popup opens.
    LocalStorage& storage = global.localStorage;
    if (GameManager* game = GameManager::Instance()) game->UpdateGold(paid.gold, GameManager::Shown::Later);
    else storage.SetGold(SaturatingAdd(storage.Gold(), paid.gold));
    StoreBarReward(paid);
}

void StoreBarReward(const rules::RewardPaid& paid) {
    Public& global = Public::Instance();
    LocalStorage& storage = global.localStorage;
    cMoreIntMoney& money = global.MoreIntMoney;
    PaidBarReward reward;
    reward.paid = paid;

    CrossAndroidObject* bridge = CrossAndroidObject::Instance();
    const int lost = storage.LostCount() + 1;
    storage.SetLostCount(lost);
    // The count rises for gold-only rewards too, but only counts listed in event_LevelPoi are
    // reported.
    if (std::find(global.event_LevelPoi.begin(), global.event_LevelPoi.end(), lost) != global.event_LevelPoi.end() && bridge)
        bridge->LogEventForTrackLevel(lost);

    if (model_records::CashOf(global) == rules::CashLayer::On && !reward.paid.cash)
        eng::Log::Error("The money tables are not loaded; this reward pays gold only");
    if (reward.paid.cash) {
        StoreBalance(money, paid.after.tokens);
        storage.SetMaxLevel(paid.after.rewardCount);
        // Read after StoreBalance, so the reported dollars include this reward.
        if (bridge) bridge->LogEventForTrackLuckBalance(kTrackedDollarTarget, money.USD());
    }
    // Read back from the save, so a gold-only reward carries the standing count and balance.
    // Rewards queued together each keep the figures of their own moment.
    reward.rewardCount = storage.MaxLevel();
    reward.balance = rules::WholeTokens(money.TokenMoney());
    Waiting().push_back(reward);
}

std::optional<PaidBarReward> TakePaidBarReward() {
    if (Waiting().empty()) return std::nullopt;
    // Copied out first, because pop_front destroys the element.
    PaidBarReward next = Waiting().front();
    Waiting().pop_front();
    return next;
}

int PaidBarRewardsWaiting() { return static_cast<int>(Waiting().size()); }
