/*
 * Holds the fixed table of countries and answers lookups by key from it. The table is built on
 * first use and never changes, and the index and direction queries both go through FindCountry.
 * The language groups at the end are separate lists, so a new country that shares a language has
 * to be added there as well as in the table.
 */
#include "i18n/countries.h"

namespace {
constexpr auto L = TextDirection::LeftToRight;
constexpr auto R = TextDirection::RightToLeft;
constexpr auto B = LanguageButton::Highlighted;
constexpr auto N = LanguageButton::None;
}  // namespace

const std::vector<Country>& Countries() {
    // Row order matters: the language popup builds its button list by walking these rows. Host
    // codes name countries, not languages, so "LANG_AR" selects Argentina while Arabic texts come
    // with codes such as "LANG_SA".
    static const std::vector<Country> countries = {
        {"Russia", 0, "LANG_RU", "Russian", L, B},
        {"Korea", 1, "LANG_KR", "Korean", L, B},
        {"America", 2, "", "English", L, B},
        {"Japan", 3, "LANG_JP", "Japanese", L, B},
        {"Brazil", 4, "LANG_PT", "Portuguese", L, B},
        {"Thailand", 5, "LANG_TH", "Thai", L, B},
        {"Philippines", 6, "LANG_PH", "Filipino", L, B},
        {"Indonesia", 7, "LANG_ID", "Indonesian", L, B},
        {"Mexico", 8, "LANG_MX", "Spanish", L, B},
        {"VietNam", 9, "LANG_VN", "Vietnamese", L, B},
        {"France", 10, "LANG_FR", "French", L, B},
        {"Germany", 11, "LANG_DE", "German", L, B},
        {"Turkey", 12, "LANG_TR", "Turkish", L, B},
        {"India", 13, "LANG_IN", "Hindi", L, B},
        {"Pakistan", 14, "LANG_PK", "Urdu", R, B},
        {"Bengal", 15, "LANG_BD", "Bengali", L, B},
        {"SouthAfrica", 16, "LANG_ZA", "Afrikaans", L, N},
        {"Nigeria", 17, "LANG_NG", "English", L, N},
        {"Colombia", 18, "LANG_CO", "Spanish", L, N},
        {"Argentina", 19, "LANG_AR", "Spanish", L, N},
        {"SaudiArabia", 20, "LANG_SA", "Arabic", R, N},
        {"UnitedArabEmirates", 21, "LANG_AE", "Arabic", R, N},
        {"Egypt", 22, "LANG_EG", "Arabic", R, N},
        {"Ethiopia", 23, "LANG_ET", "Amharic", L, N},
        {"Kenya", 24, "LANG_KE", "Swahili", L, N},
        {"Ghana", 25, "LANG_GH", "English", L, N},
        {"Spain", 26, "LANG_ES", "Spanish", L, N},
        {"Italy", 27, "LANG_IT", "Italian", L, N},
        {"Netherlands", 28, "LANG_NL", "Dutch", L, N},
        {"Romania", 29, "LANG_RO", "Romanian", L, N},
        {"Greece", 30, "LANG_GR", "Greek", L, N},
        {"Poland", 31, "LANG_PL", "Polish", L, N},
        {"Sweden", 32, "LANG_SE", "Swedish", L, N},
        {"Qatar", 33, "LANG_QA", "Arabic", R, N},
        {"Kuwait", 34, "LANG_KW", "Arabic", R, N},
        // Chosen by "LANG_IN" when the phone's language is not Hindi (country detection).
        {"IndiaEnglish", 2, "", "English", L, N},
    };
    return countries;
}

// The pointer leads into the static table and stays valid while the program runs normally. It is
// null for an unknown key, so callers test it before use.
const Country* FindCountry(std::string_view key) {
    for (const Country& c : Countries())
        if (c.key == key) return &c;
    return nullptr;
}

// An index does not lead back to one key, since "America" and "IndiaEnglish" both give 2. None is
// distinct from 0, which is "Russia".
std::optional<int> CountryIndex(std::string_view key) {
    const Country* c = FindCountry(key);
    if (!c) return std::nullopt;
    return c->index;
}

TextDirection DirectionOf(std::string_view key) {
    const Country* c = FindCountry(key);
    return c ? c->direction : TextDirection::LeftToRight;
}

const std::vector<std::string_view>& EnglishKeys() {
    static const std::vector<std::string_view> keys = {"America", "IndiaEnglish", "Ghana", "Nigeria"};
    return keys;
}
const std::vector<std::string_view>& SpanishKeys() {
    static const std::vector<std::string_view> keys = {"Spain", "Mexico", "Argentina", "Colombia"};
    return keys;
}
// Not the list of right-to-left keys: "Pakistan" also reads right to left but is written in Urdu.
// Use DirectionOf for the direction.
const std::vector<std::string_view>& ArabicKeys() {
    static const std::vector<std::string_view> keys = {"SaudiArabia", "UnitedArabEmirates", "Egypt", "Qatar", "Kuwait"};
    return keys;
}
