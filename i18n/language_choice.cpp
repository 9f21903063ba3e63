/*
 * Splits the countries between the language popup's two pages, works out what the popup draws for
 * a key, and checks a pick before it is stored. The second page is computed as whatever the first
 * leaves out, so each country lands on exactly one of them. Both lists are built on first use and
 * then kept.
 */
#include "i18n/language_choice.h"

#include "i18n/countries.h"
#include "i18n/country_detection.h"
#include "i18n/texts.h"
#include "platform/log.h"

#include <algorithm>

namespace {
// The layout has a button for each country of positions 0 ("Russia") to 21 ("UnitedArabEmirates").
constexpr int kLanguageButtons = 22;
}  // namespace

const std::vector<std::string_view>& LanguagePopupButtonKeys() {
    static const std::vector<std::string_view> keys = [] {
        std::vector<std::string_view> out;
        // Both tests count: IndiaEnglish is kept out by name whatever its index, and of the others
        // index 21 still passes while 22 does not.
        for (const Country& c : Countries())
            if (c.key != "IndiaEnglish" && c.index < kLanguageButtons) out.push_back(c.key);
        return out;
    }();
    return keys;
}

const std::vector<std::string_view>& MoreLanguageKeys() {
    static const std::vector<std::string_view> keys = [] {
        std::vector<std::string_view> out;
        const auto& first = LanguagePopupButtonKeys();
        for (const Country& c : Countries())
            if (std::find(first.begin(), first.end(), c.key) == first.end()) out.push_back(c.key);
        return out;
    }();
    return keys;
}

LanguagePopupLook LanguagePopupLookFor(std::string_view key) {
    LanguagePopupLook look;
    // A country whose button is not Highlighted leaves chosenButton empty, yet its title is still
    // looked up below.
    if (const Country* c = FindCountry(key); c && c->button == LanguageButton::Highlighted)
        look.chosenButton = c->index;
    if (auto texts = LanguagePopupTexts().Lookup(key)) look.title = (*texts)[LanguagePopupSlot::Title];
    return look;
}

ChoiceResult StoreLanguageChoice(eng::PrefStore& prefs, std::string_view key) {
    if (!FindCountry(key)) {
        eng::Log::Warning("LanguagePopup: \"" + std::string(key) + "\" is not a country key; choice not stored");
        return ChoiceResult::Refused;
    }
    StoreCountryChoice(prefs, key);
    return ChoiceResult::Stored;
}
