#pragma once
// Which country key a launch starts with: the host's country report, unless the player picked a country in
// the language popup, whose stored choice wins for good.
#include "platform/prefs.h"

#include <optional>
#include <string>
#include <string_view>

// The preference key of the player's pick; written only by the language popup and never deleted.
inline constexpr std::string_view kCountryChoicePrefKey = "Language";

// The key for the host's "getCountry" and "getLanguage" answers: an exact, case-sensitive match of the
// country code, "America" for any other code; India's key becomes "IndiaEnglish" unless the language is "hi".
std::string CountryKeyForHost(std::string_view countryCode, std::string_view languageCode);

std::optional<std::string> StoredCountryChoice(eng::PrefStore& prefs);
void StoreCountryChoice(eng::PrefStore& prefs, std::string_view key);

// The key a launch with a host uses: the stored choice when there is one, else the host's report.
std::string DetectCountryKey(eng::PrefStore& prefs, std::string_view countryCode, std::string_view languageCode);
// Start-up detection with a host: sets Public.Language from the host's answers and the stored choice.
void DetectCountry(std::string_view countryCode, std::string_view languageCode);

// The key before the host has answered, or for a run without a host: the stored choice or "America".
std::string StartupCountryKey(eng::PrefStore& prefs);
