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
// The balance in the key's currency as one label shows it: the symbol before the amount.
std::string LocalBalanceText(std::string_view key, float tokens);
