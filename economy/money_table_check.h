#pragma once
// The promises the two money tables keep, checked once they are loaded: both have a row for every reward
// the token table has room for, no reward pays more than a stated bound, and every row of the currency
// reward table is its token amount converted as the balance is converted, so a running total never says
// other than the balance shown beside it. Tables that break any of these are damage: the cash layer then
// pays gold only rather than pay amounts nobody meant.
#include "save/public.h"
#include "save/stored_money.h"

#include <cstddef>
#include <optional>
#include <span>
#include <string>

namespace MoneyTables {
// Rows of each table: the note beside the content files promises one per entry of the token table.
inline constexpr std::size_t kRows = Public::kTokenTableSize;
// The most one reward may pay, in tokens (100 tokens are a dollar): a tenth of the wallet's target, and
// three times the largest row the game ships.
inline constexpr float kMostTokensPerReward = 1000.f;

// None when the tables keep every promise; else the first broken one, for the log.
std::optional<std::string> Fault(std::span<const MoreCountryMoney> rows, std::span<const float> tokens);
}  // namespace MoneyTables
