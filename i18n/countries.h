#pragma once
// The country keys. One key decides the language of every text, the currency and the per-country artwork.
#include <optional>
#include <string_view>
#include <vector>

inline constexpr std::string_view kDefaultCountryKey = "America";

enum class TextDirection { LeftToRight, RightToLeft };
enum class LanguageButton { None, Highlighted };

struct Country {
    std::string_view key;
    // Position 0..34 in the per-country sprite arrays. "IndiaEnglish" has no position of its own and
    // borrows "America"'s (2), whose English texts and artwork it shows.
    int index;
    // The code of the host's "getCountry" that selects this key; empty where no code alone selects it.
    std::string_view hostCode;
    std::string_view language;  // the language its texts are written in
    TextDirection direction;    // right-to-left texts go through the shaper before display
    LanguageButton button;      // whether the language popup highlights a button for it
};

// All 36 keys: the 35 with a position of their own, in index order, then "IndiaEnglish".
const std::vector<Country>& Countries();
// The entry of a key (exact, case-sensitive), or none for a key of no country.
const Country* FindCountry(std::string_view key);
// The key's position in per-country arrays, or none for a key of no country.
std::optional<int> CountryIndex(std::string_view key);
// Only the Arabic-script keys read right to left; an unknown key is treated as left to right.
TextDirection DirectionOf(std::string_view key);

// Keys that share one row in most text tables.
const std::vector<std::string_view>& EnglishKeys();  // "America", "IndiaEnglish", "Ghana", "Nigeria"
const std::vector<std::string_view>& SpanishKeys();  // "Spain", "Mexico", "Argentina", "Colombia"
const std::vector<std::string_view>& ArabicKeys();   // "SaudiArabia", "UnitedArabEmirates", "Egypt", "Qatar", "Kuwait"
