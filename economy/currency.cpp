#include "economy/currency.h"

#include "i18n/arabic_shaper.h"
#include "platform/unicode.h"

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

// How each country writes its money: the locale whose conventions (CLDR's currency pattern, grouping,
// decimal sign, digits, decimals) a player there expects, and the currency's ISO code.
struct MoneyLocale {
    std::string_view key, locale, code;
};
constexpr std::array<MoneyLocale, 36> kMoneyLocales{{
    {"Russia", "ru_RU", "RUB"},       {"Korea", "ko_KR", "KRW"},        {"America", "en_US", "USD"},
    {"Japan", "ja_JP", "JPY"},        {"Brazil", "pt_BR", "BRL"},       {"Thailand", "th_TH", "THB"},
    {"Philippines", "fil_PH", "PHP"}, {"Indonesia", "id_ID", "IDR"},    {"Mexico", "es_MX", "MXN"},
    {"VietNam", "vi_VN", "VND"},      {"France", "fr_FR", "EUR"},       {"Germany", "de_DE", "EUR"},
    {"Turkey", "tr_TR", "TRY"},       {"India", "hi_IN", "INR"},        {"IndiaEnglish", "en_IN", "INR"},
    {"Pakistan", "ur_PK", "PKR"},     {"Bengal", "bn_BD", "BDT"},       {"SouthAfrica", "af_ZA", "ZAR"},
    {"Nigeria", "en_NG", "NGN"},      {"Colombia", "es_CO", "COP"},     {"Argentina", "es_AR", "ARS"},
    {"SaudiArabia", "ar_SA", "SAR"},  {"UnitedArabEmirates", "ar_AE@numbers=arab", "AED"}, {"Egypt", "ar_EG", "EGP"},
    {"Ethiopia", "am_ET", "ETB"},     {"Kenya", "sw_KE", "KES"},        {"Ghana", "en_GH", "GHS"},
    {"Spain", "es_ES", "EUR"},        {"Italy", "it_IT", "EUR"},        {"Netherlands", "nl_NL", "EUR"},
    {"Romania", "ro_RO", "RON"},      {"Greece", "el_GR", "EUR"},       {"Poland", "pl_PL", "PLN"},
    {"Sweden", "sv_SE", "SEK"},       {"Qatar", "ar_QA", "QAR"},        {"Kuwait", "ar_KW", "KWD"},
}};

// The direction marks ICU sets around a sign (Urdu's "\u200E+"): the renderer draws strictly left to right
// and has no glyph for them; a shaped text loses them in the shaper.
std::string WithoutDirectionMarks(std::string text) {
    for (std::string_view mark : {"\u200E", "\u200F", "\u061C"})
        for (std::size_t at = text.find(mark); at != std::string::npos; at = text.find(mark, at)) text.erase(at, mark.size());
    return text;
}

const MoneyLocale* FindMoneyLocale(std::string_view key) {
    for (const MoneyLocale& m : kMoneyLocales)
        if (m.key == key) return &m;
    return nullptr;
}
}  // namespace

std::string_view MoneyLocaleOf(std::string_view key) {
    const MoneyLocale* m = FindMoneyLocale(key);
    return m ? m->locale : std::string_view();
}

std::string_view CurrencyCodeOf(std::string_view key) {
    const MoneyLocale* m = FindMoneyLocale(key);
    return m ? m->code : std::string_view();
}

std::string PlainDecimal(float value) {
    if (!std::isfinite(value)) return "0";
    // Seven significant digits, all a float holds: the conversions leave 233.99998 where 312 tokens make
    // 234 rupees, and the amount shown is cut to the currency's decimals afterwards.
    char text[64];
    std::snprintf(text, sizeof text, "%.7G", static_cast<double>(value));
    if (std::string_view(text).find('E') == std::string_view::npos) return text;
    // Past seven digits the float holds whole numbers; below 0.0001 nothing any currency shows.
    if (std::fabs(value) < 1.f) return "0";
    std::snprintf(text, sizeof text, "%.0f", static_cast<double>(value));
    return text;
}

std::optional<std::string> MoneyInReadingOrder(std::string_view key, float amount, MoneySign sign) {
    const Currency* c = FindCurrency(key);
    const MoneyLocale* m = FindMoneyLocale(key);
    if (!c || !m) return std::nullopt;
    const auto shownSign = sign == MoneySign::Plus ? eng::Unicode::Sign::Always : eng::Unicode::Sign::OnlyMinus;
    return eng::Unicode::FormatMoney({m->locale, m->code, c->symbol, shownSign}, PlainDecimal(amount));
}

std::optional<std::string> FormattedMoney(std::string_view key, float amount, MoneySign sign) {
    auto written = MoneyInReadingOrder(key, amount, sign);
    if (!written) return std::nullopt;
    // The digits are the ones the locale chose; shaping only joins and orders the letters.
    const Currency* c = FindCurrency(key);
    return c->rightToLeft ? ShapeArabic(*written, Diacritics::Keep, Digits::Western) : WithoutDirectionMarks(std::move(*written));
}

std::string LocalMoneyText(std::string_view key, float amount, MoneySign sign) {
    if (auto written = FormattedMoney(key, amount, sign)) return std::move(*written);
    return (sign == MoneySign::Plus ? "+" : "") + DisplaySymbol(key) + FormatGeneral(amount);
}

std::string LocalCountText(std::string_view key, float count) {
    const Currency* c = FindCurrency(key);
    const MoneyLocale* m = FindMoneyLocale(key);
    if (c && m)
        if (const auto written = eng::Unicode::FormatNumber(m->locale, PlainDecimal(count)))
            return c->rightToLeft ? ShapeArabic(*written, Diacritics::Keep, Digits::Western) : WithoutDirectionMarks(*written);
    return FormatGeneral(count);
}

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
    return LocalMoneyText(key, ConvertTokens(key, tokens));
}
