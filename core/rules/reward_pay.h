#pragma once
// What one full score bar pays: 30 to 39 gold always and, with the cash layer on, the next amount of the
// token table, counted in whole tokens. The running currency totals are not summed from a table of their
// own but converted from the token total, so they always agree with the balance the player is shown.
#include "core/rules/random_source.h"

#include <array>
#include <cstddef>
#include <optional>
#include <vector>

namespace rules {

enum class CashLayer { Off, On };

struct MoneyTables {
    std::size_t currencyRows = 0;  // rows of the currency reward table that were read
    std::vector<float> tokens;     // the token table, entry i paid by the reward with reward count i
};

// The table row a reward count pays from: past the end of the shorter table the last row pays again, and
// with either table empty there is none.
std::optional<std::size_t> RewardRow(const MoneyTables& tables, int rewardCount);

struct Wallet {
    long long tokens = 0;  // the balance, in whole tokens
    int rewardCount = 0;   // cash rewards paid so far: the row of the next
    bool operator==(const Wallet&) const = default;
};

struct RewardPaid {
    static constexpr int kGoldMin = 30, kGoldMax = 39;
    int gold = 0;
    bool cash = false;  // token money was paid (cash layer on and the tables loaded)
    std::size_t row = 0;
    long long tokens = 0;  // paid by this reward
    Wallet after;          // the wallet once this reward is in it, as the store keeps it
};

// Pays one reward into the wallet (the gold is the caller's to add). Without the tables only gold is paid;
// the reward count stays, so the next reward pays the row this one missed.
RewardPaid PayReward(Wallet& wallet, const MoneyTables& tables, CashLayer cash, RandomSource& random);

// The running totals in real currencies, in the order of their stored keys: USD, JPY, KRW, RUB, BRL, THB,
// PHP, IDR, MXI, VND, FRF, DEM. Each is the token total converted as its country converts a balance
// (100 tokens a dollar), worked in single precision in the same order; FRF and DEM were never fed by any
// table and stay 0.
inline constexpr std::size_t kCurrencyTotals = 12;
std::array<float, kCurrencyTotals> CurrencyTotals(long long tokens);

// A stored balance as whole tokens: every amount ever paid was whole, so a stored fraction is rounding
// left by older builds that summed in floats.
long long WholeTokens(float stored);

}  // namespace rules
