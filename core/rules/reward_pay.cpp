/*
 * Works out what one completed bar is worth, without touching storage. PayReward draws the gold
 * first, then asks RewardRow for the table entry; a cash reward changes both the caller's wallet
 * and the returned record.
 */
#include "core/rules/reward_pay.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace rules {

std::optional<std::size_t> RewardRow(const MoneyTables& tables, int rewardCount) {
    const std::size_t rows = std::min(tables.currencyRows, tables.tokens.size());
    if (rows == 0) return std::nullopt;
    const std::size_t count = rewardCount < 0 ? 0 : static_cast<std::size_t>(rewardCount);
    // With 5 currency rows and 8 token entries, 5 rows are usable, so counts 4, 5 and 9 all pay
    // row 4.
    return std::min(count, rows - 1);
}

RewardPaid PayReward(Wallet& wallet, const MoneyTables& tables, CashLayer cash, RandomSource& random) {
    RewardPaid paid;
    paid.gold = WholeBetween(random, RewardPaid::kGoldMin, RewardPaid::kGoldMax);
    // Filled before the early returns, so a gold-only reward still reports the unchanged wallet.
    paid.after = wallet;
    if (cash == CashLayer::Off) return paid;
    const std::optional<std::size_t> row = RewardRow(tables, wallet.rewardCount);
    if (!row) return paid;
    paid.cash = true;
    paid.row = *row;
    paid.tokens = WholeTokens(tables.tokens[*row]);
    wallet.tokens += paid.tokens;
    if (wallet.rewardCount < std::numeric_limits<int>::max()) ++wallet.rewardCount;
    paid.after = wallet;
    return paid;
}

std::array<float, kCurrencyTotals> CurrencyTotals(long long tokens) {
    const float t = static_cast<float>(tokens);
    return {t / 100.f, t, t * 10.f, t, t / 20.f, t / 100.f * 30.f, t * 0.5f, t * 150.f, t / 5.f, t * 200.f, 0.f, 0.f};
}

long long WholeTokens(float stored) {
    if (!std::isfinite(stored) || stored <= 0) return 0;
    // Far past any balance the tables can pay; the cap keeps the rounding defined.
    constexpr double kMost = 1e15;
    // Halves round away from zero: 2.5 gives 3.
    return std::llround(std::min(static_cast<double>(stored), kMost));
}

}  // namespace rules
