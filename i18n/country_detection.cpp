#include "i18n/country_detection.h"

#include "i18n/countries.h"
#include "platform/log.h"
#include "save/public.h"

namespace {
constexpr std::string_view kIndiaKey = "India";
constexpr std::string_view kIndiaEnglishKey = "IndiaEnglish";
constexpr std::string_view kHindiLanguageCode = "hi";
}  // namespace

std::string CountryKeyForHost(std::string_view countryCode, std::string_view languageCode) {
    std::string_view key = kDefaultCountryKey;
    if (!countryCode.empty()) {
        for (const Country& c : Countries()) {
            if (c.hostCode == countryCode) {
                key = c.key;
                break;
            }
        }
        // Any other code plays the default key; said, so that a host sending a code in another form (a bare
        // "EG" rather than "LANG_EG") is seen at once rather than as a game that forgot the player's country.
        if (key == kDefaultCountryKey)
            eng::Log::Info("Country: the host's code \"" + std::string(countryCode) + "\" is none of the game's; showing \"" +
                           std::string(kDefaultCountryKey) + "\"");
    }
    if (key == kIndiaKey && languageCode != kHindiLanguageCode) key = kIndiaEnglishKey;
    return std::string(key);
}

std::optional<std::string> StoredCountryChoice(eng::PrefStore& prefs) {
    const std::string prefKey(kCountryChoicePrefKey);
    if (!prefs.HasKey(prefKey)) return std::nullopt;
    std::string key = prefs.GetString(prefKey);
    // A key this version does not know (a newer version's, or a damaged store) has no texts here: every label
    // would go blank. The game shows the default key's instead and leaves the stored text as it is, so the
    // version that wrote it still finds the player's choice. Said once, however often the choice is read.
    if (!FindCountry(key)) {
        static std::string reported;
        if (reported != key) {
            eng::Log::Warning("Language: stored country key \"" + key + "\" is not a known key; showing \"" +
                              std::string(kDefaultCountryKey) + "\"");
            reported = key;
        }
        return std::string(kDefaultCountryKey);
    }
    return key;
}

void StoreCountryChoice(eng::PrefStore& prefs, std::string_view key) {
    // The key is stored unchecked; StoreLanguageChoice tests it first.
    prefs.SetString(std::string(kCountryChoicePrefKey), std::string(key));
}

std::string DetectCountryKey(eng::PrefStore& prefs, std::string_view countryCode, std::string_view languageCode) {
    if (auto stored = StoredCountryChoice(prefs)) return *stored;
    return CountryKeyForHost(countryCode, languageCode);
}

void DetectCountry(std::string_view countryCode, std::string_view languageCode) {
    Public::Instance().Language = DetectCountryKey(eng::Prefs::Get(), countryCode, languageCode);
}

std::string StartupCountryKey(eng::PrefStore& prefs) {
    if (auto stored = StoredCountryChoice(prefs)) return *stored;
    return std::string(kDefaultCountryKey);
}
