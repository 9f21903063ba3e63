// Every table, every country key: a row for each, in the language's own script, right-to-left rows in
// display form. Each check is also run on a deliberately broken row, to show it names the key and label.
#include "i18n/texts.h"
#include "tests/i18n/text_checks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace {

// The tables with every text required, and the consent line, whose lead and tail may be empty.
std::vector<const TextTable*> TablesToCheck() {
    std::vector<const TextTable*> tables = AllTextTables();
    tables.push_back(&ConsentLineTexts());
    return tables;
}

EmptySlots EmptiesOf(const TextTable* table) {
    return table == &ConsentLineTexts() ? EmptySlots::Allowed : EmptySlots::Refused;
}

TEST(TextCoverage, EveryTableHasEveryKey) {
    for (const TextTable* table : TablesToCheck()) {
        SCOPED_TRACE(std::string(table->screen()));
        const auto findings = FindMissingTexts(*table, EmptiesOf(table));
        EXPECT_TRUE(findings.empty()) << Describe(findings);
    }
}

// The words every language writes in Latin letters: the game's name, the "ID" of a payout account (as
// wallets and payment apps print it), the X of a multiplier before a number, and the OK of a button (as
// Japanese phones print it).
const std::vector<std::string_view> kLatinEverywhere = {"Coral Blocks", "ID", "<b>X", "X</b>", "OK"};

TEST(TextCoverage, EveryKeyIsWrittenInItsOwnScript) {
    for (const TextTable* table : TablesToCheck()) {
        SCOPED_TRACE(std::string(table->screen()));
        const auto findings = FindForeignScript(*table, kLatinEverywhere);
        EXPECT_TRUE(findings.empty()) << Describe(findings);
    }
}

TEST(TextCoverage, RightToLeftRowsAreInDisplayForm) {
    for (const TextTable* table : TablesToCheck()) {
        SCOPED_TRACE(std::string(table->screen()));
        const auto findings = FindUnshapedRightToLeft(*table);
        EXPECT_TRUE(findings.empty()) << Describe(findings);
    }
}

// Every country key is told apart by the script table, and the scripts match what the keys' languages use.
TEST(TextCoverage, ScriptOfEachLanguage) {
    struct Case {
        std::string_view key;
        Script script;
    } cases[] = {{"America", Script::Latin},    {"VietNam", Script::Latin},     {"Russia", Script::Cyrillic},
                 {"Greece", Script::Greek},     {"Egypt", Script::Arabic},      {"Pakistan", Script::Arabic},
                 {"India", Script::Devanagari}, {"Bengal", Script::Bengali},    {"Thailand", Script::Thai},
                 {"Ethiopia", Script::Ethiopic}, {"Korea", Script::Hangul},     {"Japan", Script::Japanese}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.key));
        EXPECT_EQ(ExpectedScript(c.key), c.script);
    }
    for (const Country& country : Countries()) EXPECT_TRUE(ExpectedScript(country.key).has_value()) << country.key;
    EXPECT_FALSE(ExpectedScript("Atlantis").has_value());
    // Digits, punctuation and the Arabic comma belong to every script; Vietnamese stacked accents are Latin.
    EXPECT_FALSE(ScriptOf(U'7').has_value());
    EXPECT_FALSE(ScriptOf(0x060C).has_value());
    EXPECT_FALSE(ScriptOf(0x0663).has_value());
    EXPECT_EQ(ScriptOf(0x1EC7), Script::Latin);
    EXPECT_EQ(ScriptOf(0xFEB3), Script::Arabic);
}

// A table of every key, made from the real one with one row broken.

bool Names(const std::vector<TextFinding>& findings, std::string_view key, std::string_view label) {
    for (const TextFinding& f : findings)
        if (f.key == key && f.label == label && f.table == "Broken") return true;
    return false;
}

// The game-over table's rows with `change` applied to the row that lists `key`, given that key alone.
TextTable WithBrokenRow(std::string_view key, const std::function<void(TextRow&)>& change) {
    std::vector<TextRow> rows;
    for (const TextRow& row : GameOverTexts().rows()) {
        TextRow copy = row;
        auto at = std::find(copy.keys.begin(), copy.keys.end(), key);
        if (at != copy.keys.end()) {
            copy.keys.erase(at);
            TextRow broken = row;
            broken.keys = {key};
            change(broken);
            rows.push_back(broken);
        }
        if (!copy.keys.empty()) rows.push_back(copy);
    }
    return TextTable("Broken", GameOverTexts().slots(), rows);
}

TEST(TextCoverage, BrokenRowsAreNamedByKeyAndLabel) {
    // Nothing is reported on the real rows, so each finding below comes from the break alone.
    const TextTable intact = WithBrokenRow("Japan", [](TextRow&) {});
    ASSERT_TRUE(FindMissingTexts(intact).empty());
    ASSERT_TRUE(FindForeignScript(intact).empty());
    ASSERT_TRUE(FindUnshapedRightToLeft(intact).empty());

    // A key taken out of its row: the table has no words for it.
    const TextTable missing = WithBrokenRow("Kuwait", [](TextRow& row) { row.keys = {"Atlantis"}; });
    EXPECT_TRUE(Names(FindMissingTexts(missing), "Kuwait", "")) << Describe(FindMissingTexts(missing));

    // A translation left empty.
    const TextTable empty = WithBrokenRow("Sweden", [](TextRow& row) { row.texts[1] = ""; });
    EXPECT_TRUE(Names(FindMissingTexts(empty), "Sweden", "lab_replay")) << Describe(FindMissingTexts(empty));

    // English words left in the Japanese row, and Russian words in the German one.
    const TextTable english = WithBrokenRow("Japan", [](TextRow& row) { row.texts[0] = "Receive"; });
    EXPECT_TRUE(Names(FindForeignScript(english), "Japan", "lab_Receive")) << Describe(FindForeignScript(english));
    const TextTable cyrillic = WithBrokenRow("Germany", [](TextRow& row) { row.texts[1] = "Перезапуск"; });
    EXPECT_TRUE(Names(FindForeignScript(cyrillic), "Germany", "lab_replay")) << Describe(FindForeignScript(cyrillic));
    // Unless the word is one that every language writes in Latin letters.
    EXPECT_TRUE(FindForeignScript(english, {"Receive"}).empty());
    const TextTable named = WithBrokenRow("Japan", [](TextRow& row) { row.texts[0] = "Coral Blocks Receive"; });
    EXPECT_TRUE(Names(FindForeignScript(named, kLatinEverywhere), "Japan", "lab_Receive"))
        << "a listed name excuses only itself, not the English beside it";

    // An Arabic row that skips the shaper reaches the player in unjoined letters.
    const TextTable unshaped = WithBrokenRow("Egypt", [](TextRow& row) { row.shaping = Shaping::None; });
    const auto findings = FindUnshapedRightToLeft(unshaped);
    EXPECT_TRUE(Names(findings, "Egypt", "lab_Receive")) << Describe(findings);
    EXPECT_TRUE(Names(findings, "Egypt", "lab_replay")) << Describe(findings);
    EXPECT_FALSE(Names(findings, "Qatar", "lab_Receive")) << "only the broken row is reported";
}

}  // namespace
