/*
 * Holds the two tables to their promises by walking them together and returning the first
 * disagreement as text, or nothing. Both lengths are tested before any row is read, so one counter
 * can index both spans. Each token amount is bounded first, then converted for every column and
 * compared with the cell beside it. Nothing is changed here; the caller decides what a fault
 * costs.
 */
#include "economy/money_table_check.h"

#include "economy/currency.h"

#include <array>
#include <cmath>
#include <string_view>

namespace MoneyTables {
namespace {
struct Column {
    const char* name;
    std::string_view countryKey;  // a country whose balance is shown in this currency
    float MoreCountryMoney::* cell;
};
constexpr std::array<Column, 10> kColumns{{
    {"USD", "America", &MoreCountryMoney::USD},
    {"JPY", "Japan", &MoreCountryMoney::JPY},
    {"KRW", "Korea", &MoreCountryMoney::KRW},
    {"RUB", "Russia", &MoreCountryMoney::RUB},
    {"BRL", "Brazil", &MoreCountryMoney::BRL},
    {"THB", "Thailand", &MoreCountryMoney::THB},
    {"PHP", "Philippines", &MoreCountryMoney::PHP},
    {"IDR", "Indonesia", &MoreCountryMoney::IDR},
    {"MXI", "Mexico", &MoreCountryMoney::MXI},
    {"VND", "VietNam", &MoreCountryMoney::VND},
}};

// The tables are written with seven significant digits; a cell within this share of its converted amount
// (or this much of a unit for amounts below one) is that amount.
constexpr double kAgreement = 1e-5;

// The allowance grows with the amount: a converted 35000 may differ by 0.35, while 0.5 may differ
// by 0.00001, the floor that max sets for amounts below one.
bool Agrees(float cell, float converted) {
    const double allowed = kAgreement * std::max(1.0, std::abs(static_cast<double>(converted)));
    return std::isfinite(cell) && std::abs(static_cast<double>(cell) - converted) <= allowed;
}

std::string Number(float v) { return FormatGeneral(v); }
}  // namespace

std::optional<std::string> Fault(std::span<const MoreCountryMoney> rows, std::span<const float> tokens) {
    const std::string promised = std::to_string(kRows);
    if (rows.size() != kRows)
        return "the currency reward table has " + std::to_string(rows.size()) + " rows, not " + promised;
    if (tokens.size() != kRows) return "the token table has " + std::to_string(tokens.size()) + " amounts, not " + promised;
    for (std::size_t i = 0; i < kRows; ++i) {
        const float t = tokens[i];
        if (!(t >= 0 && t <= kMostTokensPerReward))
            return "line " + std::to_string(i + 1) + " of the token table pays " + Number(t) + " tokens, outside 0 to " +
                   Number(kMostTokensPerReward);
        for (const Column& c : kColumns) {
            const float cell = rows[i].*c.cell;
            const float converted = ConvertTokens(c.countryKey, t);
            if (!Agrees(cell, converted))
                return "row " + std::to_string(i) + " pays " + Number(cell) + " " + c.name + " beside " + Number(t) +
                       " tokens, which are " + Number(converted) + " " + c.name;
        }
    }
    return std::nullopt;
}
}  // namespace MoneyTables
