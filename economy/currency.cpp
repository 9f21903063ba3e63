#include "economy/currency.h"

#include "i18n/arabic_shaper.h"

#include <array>
#include <cmath>
#include <cstdio>

namespace {
using R = Currency::Rule;
constexpr std::array<Currency, 36> kCurrencies{{
    {"Russia", 0, "₽", R::Same},
    {"Korea", 1, "원", R::Multiply, 10},
    {"America", 2, "$", R::Divide, 100},
    {"Japan", 3, "円", R::Same},
    {"Brazil", 4, "R$", R::Divide, 20},
    {"Thailand", 5, "฿", R::DivideMultiply, 100, 30},
    {"Philippines", 6, "₱", R::Multiply, 0.5f},
    {"Indonesia", 7, "RP", R::Multiply, 150},
    {"Mexico", 8, "Mex$", R::Divide, 5},
    {"VietNam", 9, "₫", R::Multiply, 200},
    {"France", 10, "€", R::Divide, 100},
    {"Germany", 11, "€", R::Divide, 100},
    {"Turkey", 12, "₺", R::DivideMultiply, 100, 15},
    {"India", 13, "₹", R::DivideMultiply, 100, 75},
    {"IndiaEnglish", 13, "₹", R::DivideMultiply, 100, 75},
    {"Pakistan", 14, "₨", R::Double},
    {"Bengal", 15, "৳", R::Same},
    {"SouthAfrica", 16, "R.", R::DivideMultiply, 10, 2},
    {"Nigeria", 17, "₦", R::Multiply, 5},
    {"Colombia", 18, "COL$", R::Multiply, 50},
    {"Argentina", 19, "ARS$", R::Double},
    {"SaudiArabia", 20, "﷼", R::DivideMultiply, 100, 3, true},
    {"UnitedArabEmirates", 21, "د.إ", R::DivideMultiply, 100, 3, true},
    {"Egypt", 22, "£E", R::DivideMultiply, 100, 15, true},
    {"Ethiopia", 23, "ብር", R::DivideMultiply, 100, 50},
    {"Kenya", 24, "KSh", R::Same},
    {"Ghana", 25, "₵", R::DivideMultiply, 100, 10},
    {"Spain", 26, "€", R::Divide, 100},
    {"Italy", 27, "€", R::Divide, 100},
    {"Netherlands", 28, "€", R::Divide, 100},
    {"Romania", 29, "L", R::DivideMultiply, 100, 4},
    {"Greece", 30, "€", R::Divide, 100},
    {"Poland", 31, "zł", R::DivideMultiply, 100, 4},
    {"Sweden", 32, "kr", R::DivideMultiply, 100, 10},
    {"Qatar", 33, "ر.ق", R::DivideMultiply, 100, 3, true},
    {"Kuwait", 34, "د.ك", R::Divide, 100, 0, true},
}};
}  // namespace

const Currency* FindCurrency(std::string_view key) {
    for (const Currency& c : kCurrencies)
        if (c.key == key) return &c;
    return nullptr;
}

int CurrencyIndexOrZero(std::string_view key) {
    const Currency* c = FindCurrency(key);
    return c ? c->index : 0;
}

float ConvertTokens(std::string_view key, float tokens) {
    const Currency* c = FindCurrency(key);
    if (!c) return tokens;
    // Each step is rounded to a float, as the amounts shown were always worked out.
    switch (c->rule) {
        case R::Same: return tokens;
        case R::Multiply: return tokens * c->a;
        case R::Divide: return tokens / c->a;
        case R::DivideMultiply: {
            const float divided = tokens / c->a;
            return divided * c->b;
        }
        case R::Double: return tokens + tokens;
    }
    return tokens;
}

std::string DisplaySymbol(std::string_view key) {
    const Currency* c = FindCurrency(key);
    if (!c) return "";
    return c->rightToLeft ? ShapeArabic(c->symbol) : std::string(c->symbol);
}

std::string FormatGeneral(float value) {
    if (!std::isfinite(value)) return value > 0 ? "Infinity" : (value < 0 ? "-Infinity" : "NaN");
    char text[32];
    std::snprintf(text, sizeof text, "%.7G", static_cast<double>(value));
    return text;
}

std::string LocalBalanceText(std::string_view key, float tokens) {
    return DisplaySymbol(key) + FormatGeneral(ConvertTokens(key, tokens));
}
