#pragma once
// The currency of every country key: its position in the per-currency sprite arrays, its symbol and how
// token money converts into it. 100 tokens are one dollar.
#include <optional>
#include <string>
#include <string_view>

struct Currency {
    // How token money T becomes the local amount, worked in single precision in the written order:
    // Divide T / a, Multiply T * a, DivideMultiply T / a * b, Double T + T, Same T.
    enum class Rule { Same, Multiply, Divide, DivideMultiply, Double };

    std::string_view key;
    int index;               // position in per-currency sprite arrays
    std::string_view symbol; // in reading order; right-to-left symbols are shaped before display
    Rule rule;
    float a = 0, b = 0;
    bool rightToLeft = false;
};

// The currency of a key (exact, case-sensitive), or none for a key outside the table.
const Currency* FindCurrency(std::string_view key);
// The key's currency index; 0 for a key outside the table.
int CurrencyIndexOrZero(std::string_view key);
// Token money in the key's currency; unchanged for a key outside the table.
float ConvertTokens(std::string_view key, float tokens);
// The symbol ready to draw: shaped when it reads right to left; empty for a key outside the table.
std::string DisplaySymbol(std::string_view key);

// A float as the general single-precision format writes it: at most 7 significant digits, no thousands
// separator, no trailing zeros, exponent form (such as 1.5E+07) for large and tiny numbers.
std::string FormatGeneral(float value);
// An amount of the key's own currency as its players write money (the locale's pattern, grouping, decimal
// sign, digits and the currency's decimals, cut rather than rounded up), ready to draw: shaped when it reads
// right to left. A key outside the table, or a build that cannot format it, gets the symbol before the
// general format.
// With MoneySign::Plus a gain is written with its "+" where the locale puts a sign.
enum class MoneySign { OnlyMinus, Plus };
std::string LocalMoneyText(std::string_view key, float amount, MoneySign sign = MoneySign::OnlyMinus);
// The same, or none where it cannot be formatted so (a key outside the table, a build without ICU).
std::optional<std::string> FormattedMoney(std::string_view key, float amount, MoneySign sign = MoneySign::OnlyMinus);
// The same in reading order, not yet shaped: for a right-to-left sentence that is shaped whole.
std::optional<std::string> MoneyInReadingOrder(std::string_view key, float amount, MoneySign sign = MoneySign::OnlyMinus);
// A count (tokens, say) written with the digits, grouping and decimal sign of the key's money, so that it
// reads as one with the amounts beside it; shaped digits for a right-to-left key.
std::string LocalCountText(std::string_view key, float count);
// The balance in the key's currency as one label shows it.
std::string LocalBalanceText(std::string_view key, float tokens);
// The locale ("de_DE") and ISO currency code ("EUR") whose conventions write the key's money; empty for a
// key outside the table.
std::string_view MoneyLocaleOf(std::string_view key);
std::string_view CurrencyCodeOf(std::string_view key);
// A float in plain decimal digits to seven significant digits (a float's precision), never in exponent form.
std::string PlainDecimal(float value);
