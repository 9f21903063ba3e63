// What a reward pays: its row of the tables, its gold, its whole tokens, and the currency totals that
// always agree with the token balance.
#include "tests/rules/rules_fixture.h"

#include <gtest/gtest.h>

namespace {
using namespace rules_test;

// The row is the reward count held between 0 and the last row that both tables have. With 3
// currency rows and 5 token rows the last is row 2, so counts 3 and 599 both pay 255, and -4 pays
// row 0's 312.
TEST(RulesRewardTest, EachRewardPaysItsRowAndPastTheLastRowTheLastRowAgain) {
    rules::MoneyTables tables;
    tables.currencyRows = 3;
    tables.tokens = {312, 282, 255, 231, 209};  // longer than the currency table: the shorter one decides
    struct Case {
        const char* name;
        int rewardCount;
        rules::CashLayer cash;
        bool paysCash;
        std::size_t row;
        long long tokens;
    };
    const Case cases[] = {
        {"the first reward", 0, rules::CashLayer::On, true, 0, 312},
        {"the last row", 2, rules::CashLayer::On, true, 2, 255},
        {"one past the last row", 3, rules::CashLayer::On, true, 2, 255},
        {"far past the last row", 599, rules::CashLayer::On, true, 2, 255},
        {"a negative stored count reads as the first", -4, rules::CashLayer::On, true, 0, 312},
        {"cash layer off", 1, rules::CashLayer::Off, false, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScriptedRandom random;
        random.values = {1.f};  // r = 1 is the one draw that would reach 40; it pays 39
        // Starts with 100 tokens so that a reward which replaced the balance instead of adding to
        // it would show.
        rules::Wallet wallet{100, c.rewardCount};
        const rules::RewardPaid paid = rules::PayReward(wallet, tables, c.cash, random);
        EXPECT_EQ(paid.gold, 39);
        EXPECT_EQ(paid.cash, c.paysCash);
        EXPECT_EQ(paid.tokens, c.tokens);
        EXPECT_EQ(wallet.tokens, 100 + c.tokens);
        // The count moves on only when cash is paid, and it is not held to the table: 599 becomes
        // 600.
        EXPECT_EQ(wallet.rewardCount, c.paysCash ? c.rewardCount + 1 : c.rewardCount);
        EXPECT_EQ(paid.after, wallet) << "the reward tells the store the wallet it leaves";
        // The row has a meaning only where cash was paid.
        if (c.paysCash) {
            EXPECT_EQ(paid.row, c.row);
        }
    }
}

// Neither setup has a usable row: the second has a token row but no currency rows, and the shorter
// table decides. Count 7 must stay, or the row due next would be skipped once there are tables.
TEST(RulesRewardTest, WithoutTablesARewardPaysGoldAndKeepsItsRowForTheNext) {
    rules::MoneyTables none;
    rules::MoneyTables tokensOnly;
    tokensOnly.tokens = {312};
    for (const rules::MoneyTables* tables : {&none, &tokensOnly}) {
        ScriptedRandom random;
        // A draw of 0 gives the lowest gold, 30.
        random.values = {0.f};
        rules::Wallet wallet{50, 7};
        const rules::RewardPaid paid = rules::PayReward(wallet, *tables, rules::CashLayer::On, random);
        EXPECT_EQ(paid.gold, 30);
        EXPECT_FALSE(paid.cash);
        EXPECT_EQ(wallet.tokens, 50);
        EXPECT_EQ(wallet.rewardCount, 7);
        EXPECT_EQ(paid.after, wallet);
    }
}

TEST(RulesRewardTest, TheCurrencyTotalsAreTheTokenTotalConvertedSoTheyNeverDriftFromIt) {
    // Summing the dollar column's 3.12, 2.82, ... in floats left 49.99968 at the reward reaching 5,000
    // tokens; converted from the whole tokens it is 50.
    struct Case {
        long long tokens;
        std::array<float, rules::kCurrencyTotals> totals;
    };
    const Case cases[] = {
        {0, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {5000, {50, 5000, 50000, 5000, 250, 1500, 2500, 750000, 1000, 1000000, 0, 0}},
        {312, {3.12f, 312, 3120, 312, 15.6f, 93.6f, 156, 46800, 62.4f, 62400, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tokens);
        // Compared exactly, so each total must come out as the very float written in the table.
        EXPECT_EQ(rules::CurrencyTotals(c.tokens), c.totals);
    }
}

TEST(RulesRewardTest, AStoredBalanceIsReadAsWholeTokens) {
    struct Case {
        float stored;
        long long tokens;
    };
    // 4999.9996 reads as 5000, where cutting off the fraction would give 4999. Infinity and NaN
    // read as 0, but a finite 3e38 is held to a cap of 10^15, since it does not fit in a long
    // long.
    const Case cases[] = {{0.f, 0},           {5000.f, 5000},   {4999.9996f, 5000}, {312.4f, 312},
                          {-3.f, 0},          {std::numeric_limits<float>::quiet_NaN(), 0},
                          {std::numeric_limits<float>::infinity(), 0}, {3e38f, 1'000'000'000'000'000}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        EXPECT_EQ(rules::WholeTokens(c.stored), c.tokens);
    }
}

}  // namespace
