// The lines the browser test compares between the page and the desktop game: they must cover every key
// and every text of its tables, and say what ICU answers, or the comparison would pass over what it should
// catch.
#include "app/text_rules_dump.h"
#include "economy/currency.h"
#include "i18n/countries.h"
#include "platform/json.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace {

std::vector<eng::Json> DumpedLines() {
    std::vector<eng::Json> lines;
    std::istringstream in(DumpTextRulesJsonLines());
    for (std::string line; std::getline(in, line);) lines.push_back(eng::Json::parse(line));
    return lines;
}

const eng::Json* LineOf(const std::vector<eng::Json>& lines, std::string_view key) {
    for (const eng::Json& line : lines)
        if (line.at("key") == key) return &line;
    return nullptr;
}

TEST(TextRulesDumpTest, HasALinePerCountryWithItsMoneyCountsAndTexts) {
    const std::vector<eng::Json> lines = DumpedLines();
    ASSERT_EQ(lines.size(), Countries().size());
    for (std::size_t i = 0; i < lines.size(); ++i) {
        SCOPED_TRACE(std::string(Countries()[i].key));
        EXPECT_EQ(lines[i].at("key"), Countries()[i].key);
        EXPECT_EQ(lines[i].at("money").size(), 10u);
        EXPECT_EQ(lines[i].at("counts").size(), 3u);
        // Every key has rows in the tables (the language popup's title at least).
        EXPECT_GE(lines[i].at("breaks").size(), 20u);
    }
}

// What a page whose ICU lacked a locale's data or a dictionary would answer otherwise: each row is a case
// the browser comparison must be able to tell apart.
TEST(TextRulesDumpTest, SaysWhatTheLocaleAndTheDictionariesAnswer) {
    const std::vector<eng::Json> lines = DumpedLines();
    struct Case {
        std::string_view key;
        std::size_t moneyIndex;
        std::string money;
    };
    const Case cases[] = {
        {"Germany", 0, "0,00\u00A0€"},     // not "€0": the locale's pattern and decimals
        {"Germany", 6, "1.234,50\u00A0€"}, // the locale's grouping
        {"Japan", 6, "￥1,234"},            // no decimals for yen, cut rather than rounded
        {"Brazil", 4, "R$\u00A03,12"},     // 3.129 cut to cents, never rounded up
        {"Thailand", 7, "+฿1,234.50"},      // a gain's sign where the locale puts it
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " money #" + std::to_string(c.moneyIndex));
        const eng::Json* line = LineOf(lines, c.key);
        ASSERT_NE(line, nullptr);
        EXPECT_EQ(line->at("money").at(c.moneyIndex).get<std::string>(), c.money);
    }
    // Thai has no spaces between its words: "ไม่ล่ะ ขอบคุณ" (no, thanks) may break after ไม่ and
    // after the space, where only the dictionary knows the first.
    const eng::Json* thai = LineOf(lines, "Thailand");
    ASSERT_NE(thai, nullptr);
    bool found = false;
    for (const eng::Json& entry : thai->at("breaks"))
        if (entry.at(0) == "ไม่ล่ะ ขอบคุณ") {
            found = true;
            EXPECT_EQ(entry.at(1), "3,7,13");
        }
    EXPECT_TRUE(found) << "the Thai refuse button's text is not in the dump";
}

}  // namespace
