// Token money: the conversion into every currency, the number formats, and the loading of the two money
// tables, whole and damaged.
#include "economy/currency.h"
#include "economy/money_table_check.h"
#include "economy/read_json.h"
#include "i18n/countries.h"
#include "platform/prefs.h"
#include "save/public.h"
#include "tests/support/money_tables.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

// Gives the tests here, and the fixtures derived from it, a clean start. `Public` is a singleton
// that the tests write to (language, balance, reward tables), so without the reset one test's
// values would reach the next. The in-memory store goes in before the reset, so from then on no
// test works on the prefs its predecessor used.
class MoneyTest : public ::testing::Test {
protected:
    void SetUp() override {
        eng::Prefs::Install(eng::MakeMemoryPrefStore());
        Public::Reset();
    }
};

// The rate hangs on the exact key: 5000 tokens are 50 in America (100 tokens to the dollar) and
// 1000000 in VietNam (200 to the token). A key that is unknown, empty or in the wrong case, such
// as "america", converts one to one, so 1234 stays 1234.
TEST_F(MoneyTest, TokenMoneyConvertsByTheCountryKey) {
    struct Case {
        const char* key;
        float tokens, local;
    } cases[] = {
        {"Kuwait", 5000, 50},     {"America", 5000, 50},   {"Korea", 5000, 50000},   {"Pakistan", 5000, 10000},
        {"Argentina", 5000, 10000}, {"Russia", 5000, 5000}, {"Thailand", 5000, 1500}, {"Philippines", 5000, 2500},
        {"Indonesia", 100, 15000}, {"Mexico", 5000, 1000},  {"VietNam", 5000, 1000000}, {"Turkey", 5000, 750},
        {"India", 5000, 3750},     {"IndiaEnglish", 5000, 3750}, {"SouthAfrica", 5000, 1000}, {"Egypt", 5000, 750},
        {"Ethiopia", 5000, 2500},  {"Ghana", 5000, 500},    {"Romania", 5000, 200},   {"Sweden", 5000, 500},
        {"Germany", 5000, 50},     {"Brazil", 5000, 250},   {"Colombia", 2, 100},     {"Nigeria", 3, 15},
        {"Atlantis", 1234, 1234},  {"", 1234, 1234},        {"america", 1234, 1234},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        Public& global = Public::Instance();
        // The conversion takes no arguments: it works from the language and balance held in the
        // singleton, so both are set before it is called.
        global.Language = c.key;
        global.MoreIntMoney.SetTokenMoney(c.tokens);
        EXPECT_FLOAT_EQ(global.countryMoneyConvert(), c.local);
    }
}

TEST_F(MoneyTest, EveryCountryKeyHasACurrencyAtItsCountryIndex) {
    for (const Country& country : Countries()) {
        SCOPED_TRACE(std::string(country.key));
        const Currency* currency = FindCurrency(country.key);
        // Has to be an ASSERT, since the lines after it dereference the pointer.
        ASSERT_NE(currency, nullptr);
        // IndiaEnglish is the one key whose currency index is pinned by number, not taken from its
        // country entry.
        EXPECT_EQ(currency->index, country.key == "IndiaEnglish" ? 13 : country.index);
        EXPECT_FALSE(currency->symbol.empty());
    }
    // An unknown key is no error here: it falls back to index 0 and an empty symbol.
    EXPECT_EQ(CurrencyIndexOrZero("Atlantis"), 0);
    EXPECT_EQ(DisplaySymbol("Atlantis"), "");
}

TEST_F(MoneyTest, AFreshInstallHasNoMoneyInAnyCurrency) {
    for (const Country& country : Countries()) {
        SCOPED_TRACE(std::string(country.key));
        Public::Instance().Language = std::string(country.key);
        EXPECT_EQ(Public::Instance().countryMoneyConvert(), 0.f);
    }
}

// Seven significant digits, rounded: 1234.5678 gives 1234.568. The exponent form starts at 1E+07
// on the large side and below 0.0001 on the small side, with a sign and two digits. The rounding
// also hides float noise, so 0.1 + 0.2 reads 0.3.
TEST_F(MoneyTest, GeneralFormatKeepsSevenSignificantDigits) {
    struct Case {
        float value;
        const char* text;
    } cases[] = {
        {50, "50"},           {12.5f, "12.5"},     {0.01f, "0.01"},         {1234.5678f, "1234.568"},
        {123456.7f, "123456.7"}, {1000000, "1000000"}, {10000000, "1E+07"}, {15000000, "1.5E+07"},
        {0, "0"},             {0.0001f, "0.0001"}, {0.00001f, "1E-05"},     {0.1f + 0.2f, "0.3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(FormatGeneral(c.value), c.text);
    }
}

// The general format is made first and then cut, not rounded again: 1234.5678 becomes "1234.568"
// and its first seven characters are "1234.56". For 123456.7 the cut leaves "123456.", whose bare
// stop is dropped.
TEST_F(MoneyTest, SubFloatToStringCutsToSevenCharactersWithoutATrailingStop) {
    struct Case {
        float value;
        const char* text;
    } cases[] = {
        {1234.5678f, "1234.56"}, {123456.7f, "123456"}, {50, "50"}, {12.5f, "12.5"}, {0.125f, "0.125"},
        {99999.99f, "99999.9"},  {1e7f, "1E+07"},      {0, "0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(Public::SubFloatToString(c.value, 0, 7), c.text);
    }
    // The text "1234.5" has six characters, so a start of 10 lies beyond its end.
    EXPECT_EQ(Public::SubFloatToString(1234.5f, 10, 7), "") << "a start past the text gives nothing, not a crash";
    EXPECT_EQ(Public::SubFloatToString(1234.5f, -3, -1), "");
}

TEST_F(MoneyTest, TheMoneyTableReadsNumbersAndNumericStrings) {
    std::string error;
    // The second row's cells equal their own column numbers, so a field read from the wrong column
    // shows at once: MXI must be 9. A row needs eleven cells, and a twelfth is ignored even when
    // it is not a number.
    const auto rows = ParseMoneyTable(R"([[0, 0.5, "50", 500, 50, 2.5, 15, 25, 7500, 10, 10000],
                                          ["1", 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, "extra"]])",
                                      &error);
    ASSERT_TRUE(rows) << error;
    ASSERT_EQ(rows->size(), 2u);
    EXPECT_EQ((*rows)[0].id, 0);
    EXPECT_FLOAT_EQ((*rows)[0].USD, 0.5f);
    EXPECT_FLOAT_EQ((*rows)[0].JPY, 50);
    EXPECT_FLOAT_EQ((*rows)[0].VND, 10000);
    EXPECT_EQ((*rows)[1].id, 1);
    EXPECT_FLOAT_EQ((*rows)[1].MXI, 9);
    // FRF and DEM have no column in the table, so they keep their zero.
    EXPECT_EQ((*rows)[1].FRF, 0.f);
    EXPECT_EQ((*rows)[1].DEM, 0.f);
}

// One bad cell costs the whole table: in the fifth case the first row is sound, yet "lots" in the
// second leaves no rows at all. Ten cells are one too few, and an id of 1e300 fits no int. A
// refusal must also say why, hence the check on the error text.
TEST_F(MoneyTest, ADamagedMoneyTableIsRefusedWhole) {
    const char* damaged[] = {
        "",
        "not json",
        R"({"rows": []})",
        R"([[0, 1, 2, 3, 4, 5, 6, 7, 8, 9]])",
        R"([[0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10], [1, 1, 2, 3, "lots", 5, 6, 7, 8, 9, 10]])",
        R"([[0, 1, 2, 3, 4, 5, 6, 7, 8, 9, -10]])",
        R"([[0, 1, 2, 3, null, 5, 6, 7, 8, 9, 10]])",
        R"([[1e300, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10]])",
        R"([[0, 1, 2, 3, 4, 5, 6, 7, 8, 9, "nan"]])",
        R"([7])",
    };
    for (const char* text : damaged) {
        SCOPED_TRACE(text);
        std::string error;
        EXPECT_FALSE(ParseMoneyTable(text, &error));
        EXPECT_FALSE(error.empty());
    }
}

// `count` is how many amounts were read before the stop, and `stoppedAt` is the offending line
// counted from 1, or 0 for a normal end. For "10\nabc\n30" that is 1 and 2, and the 30 is not
// taken. A blank line ends the table normally if nothing follows it, but is a fault when an amount
// does.
TEST_F(MoneyTest, TheTokenTableStopsAtItsFirstLineThatIsNoAmount) {
    struct Case {
        const char* name;
        std::string text;
        std::size_t count;
        std::size_t stoppedAt;
    } cases[] = {
        {"line feeds", "10\n20\n30", 3, 0},
        {"carriage returns dropped", "10\r\n20\r\n30\r\n", 3, 0},
        {"a trailing blank line is a normal end", "10\n20\n\n", 2, 0},
        {"text in the middle", "10\nabc\n30\n", 1, 2},
        {"a negative amount", "10\n-5\n30", 1, 2},
        {"an empty line in the middle", "10\n\n30", 1, 2},
        {"not finite", "inf\n", 0, 1},
        {"empty", "", 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::array<float, Public::kTokenTableSize> table{};
        // Starts at a value no case expects, so a 0 afterwards was written by the parser and not
        // left over.
        std::size_t stoppedAt = 99;
        EXPECT_EQ(ParseTokenTable(c.text, table, &stoppedAt), c.count);
        EXPECT_EQ(stoppedAt, c.stoppedAt);
        // Slots past the last amount read must stay zero, including those for good lines after the
        // bad one.
        for (std::size_t i = c.count; i < table.size(); ++i) ASSERT_EQ(table[i], 0.f) << i;
    }
    // The 700 lines hold 0 to 699, so a full table ends with 599. The null pointer shows that the
    // stopping line is optional.
    std::string long_text;
    for (int i = 0; i < 700; ++i) long_text += std::to_string(i) + "\n";
    std::array<float, Public::kTokenTableSize> table{};
    EXPECT_EQ(ParseTokenTable(long_text, table, nullptr), Public::kTokenTableSize) << "lines past 600 are not read";
    EXPECT_EQ(table.back(), 599.f);
}

// The row is the reward count held between 0 and the last row that both tables have: 600 and
// 100000 give 599, and -4 gives 0. With either table empty there is no row, and so no pay.
TEST_F(MoneyTest, RewardsPastTheTablesPayTheLastRowAgain) {
    Public& global = Public::Instance();
    EXPECT_FALSE(RewardRow(global, 0)) << "no table loaded pays nothing";
    global.MoneyInfo.resize(600);
    EXPECT_FALSE(RewardRow(global, 0)) << "a currency table without a token table pays nothing";
    global.TokenMoneyCount = 600;
    struct Case {
        int count;
        std::size_t row;
    } cases[] = {{0, 0}, {1, 1}, {599, 599}, {600, 599}, {601, 599}, {100000, 599}, {-4, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.count);
        EXPECT_EQ(RewardRow(global, c.count), c.row);
    }
    global.TokenMoneyCount = 10;
    EXPECT_EQ(RewardRow(global, 20), 9u) << "the shorter table decides where the last row is";
}

}  // namespace

namespace {

// The tables the game ships, loaded as the game loads them.
class ShippedTablesTest : public MoneyTest {};

TEST_F(ShippedTablesTest, BothTablesHave600RowsThatAgreeThroughTheConversion) {
    ReadJSON::Instance().getCountryMoney();
    ReadJSON::Instance().getTokenMoney();
    const Public& global = Public::Instance();
    ASSERT_EQ(global.MoneyInfo.size(), Public::kTokenTableSize);
    ASSERT_EQ(global.TokenMoneyCount, Public::kTokenTableSize);
    struct Column {
        const char* key;
        // A pointer to member lets one loop compare ten differently named fields with the
        // conversion for their key.
        float MoreCountryMoney::*amount;
    } columns[] = {
        {"America", &MoreCountryMoney::USD}, {"Japan", &MoreCountryMoney::JPY},     {"Korea", &MoreCountryMoney::KRW},
        {"Russia", &MoreCountryMoney::RUB},  {"Brazil", &MoreCountryMoney::BRL},    {"Thailand", &MoreCountryMoney::THB},
        {"Philippines", &MoreCountryMoney::PHP}, {"Indonesia", &MoreCountryMoney::IDR}, {"Mexico", &MoreCountryMoney::MXI},
        {"VietNam", &MoreCountryMoney::VND},
    };
    // Seeded with row 0 itself, so the first comparison is an equality and passes.
    float previous = global.TokenMoneyInfo[0];
    for (std::size_t i = 0; i < global.MoneyInfo.size(); ++i) {
        SCOPED_TRACE(i);
        const float tokens = global.TokenMoneyInfo[i];
        ASSERT_GE(tokens, 1.f) << "every reward pays something";
        ASSERT_LE(tokens, previous) << "the curve never rises";
        previous = tokens;
        ASSERT_EQ(global.MoneyInfo[i].id, static_cast<int>(i));
        for (const Column& c : columns) {
            SCOPED_TRACE(c.key);
            // Ties the two files together: row 0's 312 tokens must stand beside 3.12 USD and 62400
            // VND. Editing an amount in one file means editing the same row in the other.
            ASSERT_FLOAT_EQ(global.MoneyInfo[i].*c.amount, ConvertTokens(c.key, tokens));
        }
    }
}

// Plays the rewards out one by one; the count so far picks the row, so the first reward pays row
// 0. The target of 5000 tokens is 50 US dollars. Any change to the first 480 amounts can shift the
// expected count.
TEST_F(ShippedTablesTest, TheBalanceReachesTheWalletTargetAfter480Rewards) {
    ReadJSON::Instance().getCountryMoney();
    ReadJSON::Instance().getTokenMoney();
    const Public& global = Public::Instance();
    float balance = 0;
    int rewards = 0;
    // The cap on rewards ends the loop if the tables ever paid nothing.
    while (balance < 5000 && rewards < 100000) {
        const std::optional<std::size_t> row = RewardRow(global, rewards);
        ASSERT_TRUE(row);
        balance += global.TokenMoneyInfo[*row];
        ++rewards;
    }
    EXPECT_EQ(rewards, 480);
    EXPECT_EQ(global.TokenMoneyInfo.back(), 1.f) << "past the last row a reward pays one token";
}

}  // namespace

namespace {

// A table's promises checked once both are read: what the loader makes of each file is read back as the
// game reads it, so a case tells which damage the check finds.
class MoneyTableCheckTest : public MoneyTest {
protected:
    // A money text the parser itself refuses fails the test here, so it cannot pass for damage
    // found by the check. The token table may stop early: just the amounts read are handed on,
    // which is how the check sees a short table.
    std::optional<std::string> FaultOf(const MoneyTableTexts& texts) {
        std::string error;
        const auto rows = ParseMoneyTable(texts.money, &error);
        EXPECT_TRUE(rows) << error;
        std::array<float, Public::kTokenTableSize> tokens{};
        const std::size_t count = ParseTokenTable(texts.tokens, tokens, nullptr);
        return MoneyTables::Fault(rows ? *rows : std::vector<MoreCountryMoney>{}, std::span<const float>(tokens.data(), count));
    }
};

// The cases below are mostly the shipped texts with one change, so their faults mean something
// only while the unchanged pair passes.
TEST_F(MoneyTableCheckTest, TheShippedTablesKeepEveryPromise) {
    EXPECT_EQ(FaultOf(ShippedMoneyTables()), std::nullopt);
}

TEST_F(MoneyTableCheckTest, ATableCutShortOrDisagreeingWithItsPairOrBeyondTheBoundIsDamage) {
    const MoneyTableTexts shipped = ShippedMoneyTables();
    struct Case {
        const char* name;
        MoneyTableTexts texts;
        const char* fault;
    } cases[] = {
        {"token table cut at byte 101", {shipped.money, shipped.tokens.substr(0, 101)}, "the token table has 30 amounts, not 600"},
        {"money table of one row", {"[[0, 3.12, 312, 3120, 312, 15.6, 93.6, 156, 46800, 62.4, 62400]]", shipped.tokens},
         "the currency reward table has 1 rows, not 600"},
        {"39 tokens beside $33.91", {WithMoneyRow(shipped.money, 7, "7, 33.91, 155, 1550, 155, 7.75, 46.5, 77.5, 23250, 31, 31000"),
                                     WithLine(shipped.tokens, 7, "39")},
         "row 7 pays 33.91 USD beside 39 tokens, which are 0.39 USD"},
        {"one column off by a cent", {WithMoneyRow(shipped.money, 0, "0, 3.12, 312, 3120, 312, 15.6, 93.6, 156, 46800, 62.4, 62401"), shipped.tokens},
         "row 0 pays 62401 VND beside 312 tokens, which are 62400 VND"},
        {"a cell of 3e38", {WithMoneyRow(shipped.money, 3, "3, 3e38, 231, 2310, 231, 11.55, 69.3, 115.5, 34650, 46.2, 46200"), shipped.tokens},
         "row 3 pays 3E+38 USD beside 231 tokens"},
        {"a reward past the bound, in both tables alike",
         {WithMoneyRow(shipped.money, 2, "2, 25.5, 2550, 25500, 2550, 127.5, 765, 1275, 382500, 510, 510000"), WithLine(shipped.tokens, 2, "2550")},
         "line 3 of the token table pays 2550 tokens, outside 0 to 1000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::optional<std::string> fault = FaultOf(c.texts);
        ASSERT_TRUE(fault);
        EXPECT_NE(fault->find(c.fault), std::string::npos) << *fault;
    }
}

TEST_F(MoneyTableCheckTest, TheTokenTableTellsOfLinesPastItsRoom) {
    std::string text = ShippedText("TokenMoney.txt") + "1\n";
    std::array<float, Public::kTokenTableSize> tokens{};
    std::size_t stoppedAt = 0;
    EXPECT_EQ(ParseTokenTable(text, tokens, &stoppedAt), Public::kTokenTableSize);
    EXPECT_EQ(stoppedAt, Public::kTokenTableSize + 1);
    stoppedAt = 99;
    ParseTokenTable(ShippedText("TokenMoney.txt") + "\n\n", tokens, &stoppedAt);
    EXPECT_EQ(stoppedAt, 0u) << "blank lines at the end are a normal end";
}

}  // namespace
