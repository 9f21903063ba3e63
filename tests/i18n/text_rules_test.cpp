// The rules every shown text keeps in all 36 keys, held against ICU and the glossary: one word per thing,
// one digit system per text, and money written as the locale writes it. Each check is shown to catch a row
// made to break it.
#include "economy/currency.h"
#include "i18n/arabic_shaper.h"
#include "i18n/glossary.h"
#include "i18n/texts.h"
#include "i18n/texts_wallet.h"
#include "tests/i18n/text_checks.h"
#include "tests/support/icu_words.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace {

// The slots that name a glossary term, table by table.
std::vector<std::pair<const TextTable*, std::vector<TermUse>>> TermUses() {
    return {
        {&SettingTexts(),
         {{SettingSlot::Title, Term::Settings},
          {SettingSlot::Language, Term::Language},
          {SettingSlot::Privacy, Term::PrivacyPolicy},
          {SettingSlot::Terms, Term::TermsOfUse}}},
        {&LanguagePopupTexts(), {{LanguagePopupSlot::Title, Term::Language}}},
        {&ConsentLineTexts(), {{ConsentSlot::Privacy, Term::PrivacyPolicy}, {ConsentSlot::Terms, Term::TermsOfUse}}},
        {&AgreementTexts(), {{AgreementSlot::Content, Term::PrivacyPolicy}, {AgreementSlot::Content, Term::TermsOfUse}}},
        {&RewardConfirmTexts(), {{0, Term::Ok}}},
        {&StepCountTexts(), {{0, Term::Steps}}},
        {&TurntableTexts(), {{TurntableSlot::Title, Term::Free}, {TurntableSlot::Title, Term::Steps}}},
        {&AddPropTexts(), {{0, Term::Claim}, {1, Term::Gold}}},
        {&PlayHintTexts(), {{PlayHintSlot::RotatePrice, Term::Gold}}},
        {&WithdrawTexts(), {{WithdrawSlot::Title, Term::Withdraw}}},
    };
}

TEST(TextRules, EveryKeyHasAGlossaryWithEveryTerm) {
    for (const Country& country : Countries()) {
        SCOPED_TRACE(std::string(country.key));
        const Glossary* glossary = GlossaryOf(country.key);
        ASSERT_NE(glossary, nullptr);
        for (std::string_view word : glossary->terms) EXPECT_FALSE(word.empty());
    }
    EXPECT_EQ(GlossaryOf("Atlantis"), nullptr);
}

TEST(TextRules, EachThingHasOneNameInEachLanguage) {
    for (const auto& [table, uses] : TermUses()) {
        SCOPED_TRACE(std::string(table->screen()));
        const auto findings = FindOffGlossary(*table, uses);
        EXPECT_TRUE(findings.empty()) << Describe(findings);
    }
}

TEST(TextRules, NoTextMixesDigitSystems) {
    std::vector<const TextTable*> tables = AllTextTables();
    tables.push_back(&ConsentLineTexts());
    for (const TextTable* table : tables) {
        SCOPED_TRACE(std::string(table->screen()));
        const auto findings = FindMixedDigits(*table);
        EXPECT_TRUE(findings.empty()) << Describe(findings);
    }
}

// ICU's writing of an amount of the key's currency, where CLDR has no sign of its own for it the table's.
std::string IcuMoney(std::string_view key, float amount, UNumberSignDisplay sign = UNUM_SIGN_AUTO) {
    char decimal[64];
    std::snprintf(decimal, sizeof decimal, "%.7G", static_cast<double>(amount));
    const std::string locale(MoneyLocaleOf(key)), code(CurrencyCodeOf(key));
    std::string written = icu_check::Money(locale.c_str(), code.c_str(), decimal, sign);
    if (const std::size_t at = written.find(code); at != std::string::npos)
        written.replace(at, code.size(), FindCurrency(key)->symbol);
    return written;
}
// As it reaches the screen: shaped, or left to right without the direction marks the renderer cannot draw.
std::string Shown(std::string_view key, std::string readingOrder) {
    if (FindCurrency(key)->rightToLeft) return ShapeArabic(readingOrder, Diacritics::Keep, Digits::Western);
    for (std::string_view mark : {"\u200E", "\u200F"})
        for (std::size_t at = readingOrder.find(mark); at != std::string::npos; at = readingOrder.find(mark)) readingOrder.erase(at, mark.size());
    return readingOrder;
}

TEST(TextRules, EveryAmountIsWrittenAsIcuWritesTheCountrysMoney) {
    // Amounts in the local currency: 234 is what 312 tokens make in rupees, 233.99998 in single precision.
    const float amounts[] = {0, 0.5f, 3.12f, 46.8f, 312.f / 100 * 75, 1234.5678f, 15000000};
    for (const Country& country : Countries()) {
        SCOPED_TRACE(std::string(country.key));
        ASSERT_FALSE(MoneyLocaleOf(country.key).empty());
        ASSERT_EQ(CurrencyCodeOf(country.key).size(), 3u);
        for (float amount : amounts) {
            SCOPED_TRACE(amount);
            const std::string expected = IcuMoney(country.key, amount);
            ASSERT_FALSE(expected.empty());
            EXPECT_EQ(LocalMoneyText(country.key, amount), Shown(country.key, expected));
            EXPECT_EQ(LocalMoneyText(country.key, amount, MoneySign::Plus),
                      Shown(country.key, IcuMoney(country.key, amount, UNUM_SIGN_ALWAYS)));
        }
        EXPECT_EQ(LocalBalanceText(country.key, 5000), Shown(country.key, IcuMoney(country.key, ConvertTokens(country.key, 5000))));
    }
}

TEST(TextRules, TheWalletsAmountsAreFilledInAsIcuWritesThem) {
    const auto written = FindUnformattedAmounts(WithdrawTexts());
    EXPECT_TRUE(written.empty()) << Describe(written);
    for (const Country& country : Countries()) {
        SCOPED_TRACE(std::string(country.key));
        const TextRow* row = WithdrawTexts().FindRow(country.key);
        const auto texts = WalletTexts(country.key);
        ASSERT_TRUE(row && texts);
        const std::string locale(MoneyLocaleOf(country.key));
        const std::vector<FilledAmount> filled = {
            {"{target}", IcuMoney(country.key, ConvertTokens(country.key, 5000))},
            {"{tokens}", icu_check::Number(locale.c_str(), "5000")},
        };
        for (std::size_t slot = 0; slot < row->texts.size(); ++slot)
            EXPECT_EQ((*texts)[slot], PrepareText(FilledText(row->texts[slot], filled), row->shaping)) << slot;
    }
}

// The real table with the row of `key` (given that key alone) changed.
TextTable WithChangedRow(const TextTable& table, std::string_view key, const std::function<void(TextRow&)>& change) {
    std::vector<TextRow> rows;
    for (const TextRow& row : table.rows()) {
        TextRow copy = row;
        std::erase(copy.keys, key);
        if (copy.keys.size() != row.keys.size()) {
            TextRow broken = row;
            broken.keys = {key};
            change(broken);
            rows.push_back(broken);
        }
        if (!copy.keys.empty()) rows.push_back(copy);
    }
    return TextTable("Broken", table.slots(), rows);
}

bool Names(const std::vector<TextFinding>& findings, std::string_view key, std::string_view label) {
    for (const TextFinding& f : findings)
        if (f.key == key && f.label == label) return true;
    return false;
}

TEST(TextRules, RowsMadeToBreakARuleAreNamed) {
    // The document's second name, the one the other screens do not use.
    const std::vector<TermUse> settingUses = TermUses()[0].second;
    ASSERT_TRUE(FindOffGlossary(SettingTexts(), settingUses).empty());
    const TextTable renamed = WithChangedRow(SettingTexts(), "Germany", [](TextRow& row) {
        row.texts[SettingSlot::Privacy] = "Datenschutz-Bestimmungen";
    });
    auto findings = FindOffGlossary(renamed, settingUses);
    EXPECT_TRUE(Names(findings, "Germany", "privateText")) << Describe(findings);
    EXPECT_EQ(findings.size(), 1u) << Describe(findings);
    // Case alone is no other name.
    const TextTable lower = WithChangedRow(SettingTexts(), "Russia", [](TextRow& row) { row.texts[SettingSlot::Title] = "настройки"; });
    EXPECT_TRUE(FindOffGlossary(lower, settingUses).empty());

    // Eastern Arabic digits beside Western ones, in a row that keeps its digits as written.
    ASSERT_TRUE(FindMixedDigits(TurntableTexts()).empty());
    const TextTable mixed = WithChangedRow(TurntableTexts(), "Egypt", [](TextRow& row) {
        row.texts[TurntableSlot::Title] = "٣ خطوات مجانية 3";
        row.shaping = Shaping::KeepMarksWesternDigits;
    });
    findings = FindMixedDigits(mixed);
    EXPECT_TRUE(Names(findings, "Egypt", "turntableTitle")) << Describe(findings);
    EXPECT_FALSE(Names(findings, "Kuwait", "turntableTitle")) << "only the changed row";
    const TextTable bengali = WithChangedRow(AddPropTexts(), "Bengal", [](TextRow& row) { row.texts[1] = "২০০ সোনা, 200"; });
    EXPECT_TRUE(Names(FindMixedDigits(bengali), "Bengal", "lab_str"));

    // A target written by hand, as one country's custom and not the locale's.
    const TextTable byHand = WithChangedRow(WithdrawTexts(), "Germany", [](TextRow& row) {
        row.texts[WithdrawSlot::Target] = "Auszahlungsziel: 50 €";
    });
    findings = FindUnformattedAmounts(byHand);
    EXPECT_TRUE(Names(findings, "Germany", "lab_str")) << Describe(findings);
    EXPECT_EQ(findings.size(), 1u) << Describe(findings);
}

TEST(TextRules, WordEndsAreIcusOwnThaiIncluded) {
    // The word iterator the fit check asks: Thai words found by its dictionary, a hyphen ending a word.
    const std::string thai = "สวัสดีครับ";
    const auto bounds = icu_check::WordBoundaries(thai);
    EXPECT_TRUE(bounds.contains(std::string("สวัสดี").size())) << "between the two words";
    EXPECT_FALSE(bounds.contains(std::string("สวัส").size())) << "inside the first";
    EXPECT_TRUE(icu_check::WordBoundaries("Zwei-Euro").contains(5));
}

}  // namespace
