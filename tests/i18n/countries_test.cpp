/*
 * Checks the fixed table of countries and the steps that choose one of its keys as the game's
 * language. The table gives each key an index, a text direction and a kind of popup button, and
 * the shared groups may only name keys from it. The choice goes from the host's country and
 * language codes to a key, unless the preference store already holds one. Before the host answers,
 * the stored key or America is used.
 */
#include "i18n/countries.h"
#include "i18n/country_detection.h"
#include "platform/log.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

TEST(Countries, ThirtySixKeysWithFixedPositions) {
    const auto& all = Countries();
    ASSERT_EQ(all.size(), 36u);
    std::set<std::string_view> keys;
    for (std::size_t i = 0; i < all.size(); ++i) {
        SCOPED_TRACE(std::string(all[i].key));
        keys.insert(all[i].key);
        // Position and index agree for the first 35 entries. The last is left out because America
        // and IndiaEnglish share index 2, so the 36 keys have only 35 different indexes.
        if (i < 35) {
            EXPECT_EQ(all[i].index, static_cast<int>(i));
        }
    }
    EXPECT_EQ(keys.size(), 36u);

    struct IndexCase {
        const char* key;
        std::optional<int> index;
    };
    const IndexCase cases[] = {
        {"Russia", 0}, {"America", 2}, {"India", 13}, {"Pakistan", 14}, {"Bengal", 15}, {"SouthAfrica", 16},
        {"Kuwait", 34}, {"IndiaEnglish", 2}, {"america", std::nullopt}, {"", std::nullopt},
    };
    for (const IndexCase& c : cases) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(CountryIndex(c.key), c.index);
    }
}

TEST(Countries, RightToLeftAndButtonKeys) {
    const std::set<std::string_view> rightToLeft = {"SaudiArabia", "UnitedArabEmirates", "Egypt", "Qatar", "Kuwait",
                                                    "Pakistan"};
    // IndiaEnglish has index 2, below 16, yet no highlighted button, so the index alone does not
    // tell whether a key has one.
    for (const Country& c : Countries()) {
        SCOPED_TRACE(std::string(c.key));
        EXPECT_EQ(c.direction == TextDirection::RightToLeft, rightToLeft.count(c.key) == 1);
        // The popup highlights the first sixteen positions only.
        EXPECT_EQ(c.button == LanguageButton::Highlighted, c.key != "IndiaEnglish" && c.index < 16);
        EXPECT_EQ(DirectionOf(c.key), c.direction);
    }
    // A key outside the table is read left to right rather than refused.
    EXPECT_EQ(DirectionOf("Atlantis"), TextDirection::LeftToRight);
}

TEST(Countries, SharedRowGroupsAreKnownKeys) {
    for (const auto* group : {&EnglishKeys(), &SpanishKeys(), &ArabicKeys()})
        for (std::string_view key : *group) {
            SCOPED_TRACE(std::string(key));
            EXPECT_NE(FindCountry(key), nullptr);
        }
    for (std::string_view key : ArabicKeys()) EXPECT_EQ(DirectionOf(key), TextDirection::RightToLeft);
}

TEST(CountryDetection, HostCodesToKeys) {
    struct Case {
        const char* country;
        const char* language;
        const char* key;
    };
    // In these cases the language decides only for LANG_IN, where exactly "hi" gives India and
    // "en", "HI" or nothing gives IndiaEnglish; LANG_DE with "hi" is still Germany. Country codes
    // must match exactly too: lower case or a trailing space falls back to America.
    const Case cases[] = {
        {"LANG_RU", "ru", "Russia"},
        {"LANG_KR", "ko", "Korea"},
        {"LANG_JP", "ja", "Japan"},
        {"LANG_PT", "pt", "Brazil"},
        {"LANG_MX", "es", "Mexico"},
        {"LANG_TR", "tr", "Turkey"},
        {"LANG_PK", "ur", "Pakistan"},
        {"LANG_ZA", "af", "SouthAfrica"},
        {"LANG_SA", "ar", "SaudiArabia"},
        {"LANG_AE", "ar", "UnitedArabEmirates"},
        {"LANG_ET", "am", "Ethiopia"},
        {"LANG_ES", "es", "Spain"},
        {"LANG_SE", "sv", "Sweden"},
        {"LANG_QA", "ar", "Qatar"},
        {"LANG_KW", "ar", "Kuwait"},
        {"LANG_IN", "hi", "India"},
        {"LANG_IN", "en", "IndiaEnglish"},
        {"LANG_IN", "", "IndiaEnglish"},
        {"LANG_IN", "HI", "IndiaEnglish"},
        {"LANG_US", "en", "America"},
        {"LANG_OTH", "", "America"},
        {"", "", "America"},
        {"lang_ru", "ru", "America"},
        {"LANG_RU ", "ru", "America"},
        {"LANG_DE", "hi", "Germany"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.country) + " / " + c.language);
        EXPECT_EQ(CountryKeyForHost(c.country, c.language), c.key);
    }
}

TEST(CountryDetection, StoredChoiceWins) {
    struct Case {
        const char* name;
        std::optional<std::string> stored;
        const char* country;
        const char* language;
        const char* atLaunch;  // before the host answers
        const char* detected;  // after
    };
    // A stored "America" is a choice like any other and holds against LANG_DE, so the absence of a
    // key, not the default value, means that nothing was chosen.
    const Case cases[] = {
        {"no choice", std::nullopt, "LANG_TR", "tr", "America", "Turkey"},
        {"choice over host", "Japan", "LANG_TR", "tr", "Japan", "Japan"},
        {"choice over India", "Pakistan", "LANG_IN", "hi", "Pakistan", "Pakistan"},
        {"choice of the default", "America", "LANG_DE", "de", "America", "America"},
        // A key this version has no texts for (a newer version's) shows the default's, whatever the host says.
        {"unknown stored key shows the default", "Atlantis", "LANG_DE", "de", "America", "America"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto store = eng::MakeMemoryPrefStore();
        eng::PrefStore& prefs = *store;
        if (c.stored) prefs.SetString("Language", *c.stored);
        EXPECT_EQ(StartupCountryKey(prefs), c.atLaunch);
        EXPECT_EQ(DetectCountryKey(prefs, c.country, c.language), c.detected);
    }
}

TEST(CountryDetection, StoringAChoiceAndDamagedStoredKeys) {
    auto store = eng::MakeMemoryPrefStore();
    eng::PrefStore& prefs = *store;
    EXPECT_EQ(StoredCountryChoice(prefs), std::nullopt);
    StoreCountryChoice(prefs, "Pakistan");
    EXPECT_EQ(prefs.GetString("Language"), "Pakistan");
    EXPECT_EQ(StoredCountryChoice(prefs), "Pakistan");

    eng::LogCapture log;
    prefs.SetString("Language", "Lemuria");
    EXPECT_EQ(StoredCountryChoice(prefs), "America");
    // The second read gives America again but adds no log line, as the count of 1 below requires,
    // so code that asks often does not flood the log.
    EXPECT_EQ(StoredCountryChoice(prefs), "America");
    EXPECT_EQ(log.Count("\"Lemuria\" is not a known key; showing \"America\""), 1);
    // The stored text stays for the version that wrote it.
    EXPECT_EQ(prefs.GetString("Language"), "Lemuria");
}

}  // namespace
