/*
 * Checks the game's translated text tables against the list of countries: that they are complete,
 * that right-to-left rows are shaped, and that chosen keys give the exact words expected. The
 * first three tests walk all tables, comparing stored rows, reached through rows() or FindRow,
 * with what Lookup hands out for a key. The later ones pin literal results for the game-over,
 * language popup and turntable tables. The loops stack SCOPED_TRACE notes, so a failure names the
 * table, key or case it happened in.
 */
#include "i18n/arabic_shaper.h"
#include "i18n/countries.h"
#include "i18n/texts.h"
#include "platform/utf8.h"
#include "tests/i18n/text_checks.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace {

// Decodes to code points first, because an Arabic letter takes several bytes in UTF-8. One joining
// letter is enough to answer true, so false means that none is left anywhere in the text.
bool HasUnshapedArabicLetter(const std::string& text) {
    for (char32_t c : eng::Utf8::Decode(text))
        if (IsJoiningArabicLetter(c)) return true;
    return false;
}

TEST(TextTables, EveryKeyHasACompleteRowOnce) {
    for (const TextTable* table : AllTextTables()) {
        SCOPED_TRACE(std::string(table->screen()));
        // Counts the rows naming each key. The operator[] used in the country loop inserts 0 for a
        // key no row listed, so a missing country fails the same "equals 1" check as a duplicate,
        // which would give 2.
        std::map<std::string_view, int> listed;
        for (const TextRow& row : table->rows()) {
            EXPECT_EQ(row.texts.size(), table->slots().size());
            for (std::string_view key : row.keys) {
                SCOPED_TRACE(std::string(key));
                EXPECT_NE(FindCountry(key), nullptr) << "a row lists a key of no country";
                ++listed[key];
            }
        }
        for (const Country& country : Countries()) {
            SCOPED_TRACE(std::string(country.key));
            // A key listed twice would leave its later row unreachable.
            EXPECT_EQ(listed[country.key], 1);
            const auto texts = table->Lookup(country.key);
            // The two ASSERTs guard what follows: texts is dereferenced next. A failure here
            // leaves the whole test, so later countries and tables go unchecked in that run.
            ASSERT_TRUE(texts.has_value());
            ASSERT_EQ(texts->texts.size(), table->slots().size());
            for (const std::string& text : texts->texts) EXPECT_FALSE(text.empty());
        }
    }
}

TEST(TextTables, RightToLeftRowsGoThroughTheShaper) {
    for (const TextTable* table : AllTextTables()) {
        SCOPED_TRACE(std::string(table->screen()));
        for (const Country& country : Countries()) {
            SCOPED_TRACE(std::string(country.key));
            // The stored row and the looked-up texts are both needed: the row holds the words as
            // written, Lookup the words after shaping, and the checks below compare them slot by
            // slot.
            const TextRow* row = table->FindRow(country.key);
            ASSERT_NE(row, nullptr);
            const auto texts = table->Lookup(country.key);
            ASSERT_TRUE(texts.has_value());
            EXPECT_EQ(texts->direction, country.direction);
            if (country.direction == TextDirection::LeftToRight) {
                EXPECT_EQ(row->shaping, Shaping::None);
                // Without shaping, the text must come through Lookup unchanged.
                for (std::size_t slot = 0; slot < row->texts.size(); ++slot) EXPECT_EQ((*texts)[slot], row->texts[slot]);
                continue;
            }
            // Arabic writes its digits as Eastern Arabic ones; Urdu in Pakistan writes Western digits.
            const bool urdu = country.key == "Pakistan";
            EXPECT_EQ(row->shaping, urdu ? Shaping::KeepMarksWesternDigits : Shaping::Default);
            for (std::size_t slot = 0; slot < row->texts.size(); ++slot) {
                // The stored text must hold at least one joining letter; otherwise the next check
                // would pass without showing that shaping took place.
                EXPECT_TRUE(HasUnshapedArabicLetter(std::string(row->texts[slot])));
                EXPECT_FALSE(HasUnshapedArabicLetter((*texts)[slot]));
                // Calling the shaper directly with the row's options pins the exact result,
                // including kept marks and Western digits for Urdu, which the letter check alone
                // can't tell apart.
                EXPECT_EQ((*texts)[slot], urdu ? ShapeArabic(row->texts[slot], Diacritics::Keep, Digits::Western)
                                               : ShapeArabic(row->texts[slot]));
            }
        }
    }
}

// Each language gets its own words: no other row repeats the English one wholesale.
TEST(TextTables, OnlyEnglishKeysShowTheEnglishRow) {
    for (const TextTable* table : AllTextTables()) {
        SCOPED_TRACE(std::string(table->screen()));
        const TextRow* english = table->FindRow("America");
        ASSERT_NE(english, nullptr);
        // Compares addresses, not words: the English keys must share one row, so a second row with
        // identical text would fail here.
        for (std::string_view key : EnglishKeys()) EXPECT_EQ(table->FindRow(key), english);
        for (const TextRow& row : table->rows()) {
            if (&row == english) continue;
            SCOPED_TRACE(std::string(row.keys.front()));
            // Compares the rows as a whole, so a single word shared with English is allowed; only
            // a match in all slots fails.
            EXPECT_NE(row.texts, english->texts);
        }
    }
}

TEST(TextTables, LookupByExactKey) {
    const TextTable& table = GameOverTexts();
    struct Case {
        const char* key;
        // nullopt marks a key that must find nothing, as "america" does for its lower-case first
        // letter.
        std::optional<std::vector<std::string>> texts;
    };
    const Case cases[] = {
        {"America", std::vector<std::string>{"Continue", "Restart"}},
        {"IndiaEnglish", std::vector<std::string>{"Continue", "Restart"}},
        {"Colombia", std::vector<std::string>{"Continuar", "Reiniciar"}},
        {"Germany", std::vector<std::string>{"Weiterspielen", "Neu starten"}},
        {"Brazil", std::vector<std::string>{"Continuar", "Reiniciar"}},
        // teh marbuta final, ain medial, beh medial, alef final, teh initial, meem initial; reversed
        {"Qatar", std::vector<std::string>{eng::Utf8::Encode(U"\uFE94\uFECC\uFE91\uFE8E\uFE98\uFEE3"),
                                           ShapeArabic("البدء من جديد")}},
        {"america", std::nullopt},
        {"Atlantis", std::nullopt},
        {"", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        const auto texts = table.Lookup(c.key);
        // Stops on disagreement, so that once texts holds a value, c.texts can be dereferenced
        // too.
        ASSERT_EQ(texts.has_value(), c.texts.has_value());
        if (texts) {
            EXPECT_EQ(texts->texts, *c.texts);
        }
    }
}

TEST(TextTables, LanguagePopupTitleWords) {
    struct Case {
        const char* key;
        std::string title;
    };
    // The right-to-left titles are spelled as presentation forms in reversed order, last letter
    // first, so these expectations don't depend on the shaper.
    const Case cases[] = {
        {"Russia", "Язык"},
        {"IndiaEnglish", "Language"},
        {"Ghana", "Language"},
        {"Argentina", "Idioma"},
        {"Greece", "Γλώσσα"},
        // zain isolated (reh-like, joins nothing after), beh initial, alef final, noon isolated; reversed
        {"Pakistan", eng::Utf8::Encode(U"\uFEE5\uFE8E\uFE91\uFEAF")},
        // alef isolated, lam initial, lam medial, ghain medial, teh marbuta final; reversed
        {"Egypt", eng::Utf8::Encode(U"\uFE94\uFED0\uFEE0\uFEDF\uFE8D")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        const auto texts = LanguagePopupTexts().Lookup(c.key);
        ASSERT_TRUE(texts.has_value());
        EXPECT_EQ((*texts)[LanguagePopupSlot::Title], c.title);
    }
}

TEST(TextTables, TurntableChanceLineShowsTheCountInBold) {
    struct Case {
        const char* key;
        int chances;
        std::string line;
    };
    const Case cases[] = {
        {"America", 20, "Spins left today: <b>20</b>"},
        {"Germany", 19, "Drehungen heute: <b>19</b>"},
        {"Korea", 7, "오늘 남은 기회: <b>7</b>"},
        {"Spain", 0, "Giros restantes hoy: <b>0</b>"},
        // The count stands at the left end, where the right-to-left sentence ends, in the row's own digits:
        // Eastern Arabic beside Arabic words, Western beside Urdu ones.
        {"Kuwait", 19, "<b>\u0661\u0669</b>" + ShapeArabic("الدورات المتبقية اليوم: ")},
        {"Pakistan", 3, "<b>3</b>" + ShapeArabic("آج کے باقی اسپن: ", Diacritics::Keep, Digits::Western)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        const auto texts = TurntableTexts().Lookup(c.key);
        ASSERT_TRUE(texts.has_value());
        EXPECT_EQ(TurntableChanceLine(*texts, c.chances), c.line);
    }
    // Every left-to-right label opens the bold count that the line closes.
    for (const TextRow& row : TurntableTexts().rows()) {
        // Shaped rows are skipped because their count comes before the words, so their label need
        // not end with the opening tag.
        if (row.shaping != Shaping::None) continue;
        SCOPED_TRACE(std::string(row.keys.front()));
        EXPECT_TRUE(row.texts[TurntableSlot::ChanceLabel].ends_with("<b>"));
    }
}

}  // namespace
