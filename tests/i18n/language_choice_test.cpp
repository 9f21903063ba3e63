/*
 * Checks the language popup's decisions without any scene: which keys get a button, which go on
 * the second page, how the popup looks for a key, and what storing a pick does. The look is worked
 * out from the key alone. A pick reaches the next launch through the preference store, where
 * country detection prefers it to the host's codes.
 */
#include "i18n/arabic_shaper.h"
#include "i18n/countries.h"
#include "i18n/country_detection.h"
#include "i18n/language_choice.h"
#include "platform/log.h"

#include <gtest/gtest.h>

namespace {

TEST(LanguageChoice, ButtonsInCountryOrder) {
    const std::vector<std::string_view> expected = {
        "Russia",  "Korea",  "America", "Japan",       "Brazil",   "Thailand",  "Philippines", "Indonesia",
        "Mexico",  "VietNam", "France", "Germany",     "Turkey",   "India",     "Pakistan",    "Bengal",
        "SouthAfrica", "Nigeria", "Colombia", "Argentina", "SaudiArabia", "UnitedArabEmirates"};
    EXPECT_EQ(LanguagePopupButtonKeys(), expected);
}

// The two pages together hold every country once.
TEST(LanguageChoice, TheSecondPageHoldsEveryOtherCountry) {
    const std::vector<std::string_view> expected = {"Egypt", "Ethiopia", "Kenya",  "Ghana",  "Spain",
                                                    "Italy", "Netherlands", "Romania", "Greece", "Poland",
                                                    "Sweden", "Qatar", "Kuwait", "IndiaEnglish"};
    EXPECT_EQ(MoreLanguageKeys(), expected);
    // 22 buttons and 14 keys on the second page make the 36 countries, so a country added to the
    // table must also go into one of the two lists.
    EXPECT_EQ(LanguagePopupButtonKeys().size() + MoreLanguageKeys().size(), Countries().size());
}

TEST(LanguageChoice, LookPerKey) {
    struct Case {
        const char* key;
        // No value here means that no button is highlighted; no value in title means that the
        // title is left as it was. The two are separate: SouthAfrica has index 16, one past the
        // last highlighted button, yet gets its own title.
        std::optional<int> chosen;
        std::optional<std::string> title;
    };
    const Case cases[] = {
        {"Russia", 0, "Язык"},
        {"America", 2, "Language"},
        {"Bengal", 15, "ভাষা"},
        {"Pakistan", 14, ShapeArabic("زبان")},
        // Keys past the sixteenth button, or without one, highlight nothing but still get their title.
        {"IndiaEnglish", std::nullopt, "Language"},
        {"Ghana", std::nullopt, "Language"},
        {"Nigeria", std::nullopt, "Language"},
        {"SouthAfrica", std::nullopt, "Taal"},
        {"Kuwait", std::nullopt, ShapeArabic("اللغة")},
        {"Sweden", std::nullopt, "Språk"},
        // A key of no country changes neither.
        {"Atlantis", std::nullopt, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        const LanguagePopupLook look = LanguagePopupLookFor(c.key);
        EXPECT_EQ(look.chosenButton, c.chosen);
        EXPECT_EQ(look.title, c.title);
    }
}

TEST(LanguageChoice, PickIsStoredAndWinsTheNextLaunch) {
    auto store = eng::MakeMemoryPrefStore();
    EXPECT_EQ(StoreLanguageChoice(*store, "Pakistan"), ChoiceResult::Stored);
    EXPECT_EQ(store->GetString("Language"), "Pakistan");
    EXPECT_EQ(DetectCountryKey(*store, "LANG_DE", "de"), "Pakistan");

    eng::LogCapture log;
    // Keys are matched by exact case, so "pakistan" is refused like the empty key. Each refusal
    // logs a line and leaves the earlier choice stored.
    EXPECT_EQ(StoreLanguageChoice(*store, "pakistan"), ChoiceResult::Refused);
    EXPECT_EQ(StoreLanguageChoice(*store, ""), ChoiceResult::Refused);
    EXPECT_EQ(store->GetString("Language"), "Pakistan");
    EXPECT_EQ(log.Count("choice not stored"), 2);
}

}  // namespace
