/*
 * Checks how saved counters and money amounts are read, cached, limited and written, by looking at
 * an in-memory store from both sides. The fixture installs a new counting store for each test;
 * tests put raw values into it and read them through the counters or the money object, or set
 * through those and look at the store. Counters are cached after the first read, so a raw write
 * needs a new LocalStorage to be seen, while amounts follow the store. Both are held to a range on
 * reading, but an out-of-range set is stored for a counter and refused for an amount.
 */
#include "platform/log.h"
#include "platform/prefs.h"
#include "save/local_storage.h"
#include "save/stored_money.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <climits>
#include <cmath>
#include <cstring>
#include <limits>

namespace {

// Passes everything to a memory store and counts what reaches it.
class CountingStore : public eng::PrefStore {
public:
    // Reads and writes each cover the three value types, and a deletion counts as a write.
    int hasKey = 0, reads = 0, writes = 0;

    // The comma operator counts the call first and then returns what the inner store answers.
    bool HasKey(const std::string& key) override { return ++hasKey, inner_->HasKey(key); }
    int GetInt(const std::string& key, int d) override { return ++reads, inner_->GetInt(key, d); }
    float GetFloat(const std::string& key, float d) override { return ++reads, inner_->GetFloat(key, d); }
    std::string GetString(const std::string& key, const std::string& d) override {
        return ++reads, inner_->GetString(key, d);
    }
    bool SetInt(const std::string& key, int v) override { return ++writes, inner_->SetInt(key, v); }
    bool SetFloat(const std::string& key, float v) override { return ++writes, inner_->SetFloat(key, v); }
    bool SetString(const std::string& key, const std::string& v) override { return ++writes, inner_->SetString(key, v); }
    bool DeleteKey(const std::string& key) override { return ++writes, inner_->DeleteKey(key); }
    std::vector<eng::PrefEntry> AllEntries() override { return inner_->AllEntries(); }
    void ResetCounts() { hasKey = reads = writes = 0; }

private:
    std::unique_ptr<eng::PrefStore> inner_ = eng::MakeMemoryPrefStore();
};

class LocalStorageTest : public ::testing::Test {
protected:
    // The raw pointer is taken before ownership moves to Prefs, so tests can still reach the store
    // behind the code they exercise.
    void SetUp() override {
        auto owned = std::make_unique<CountingStore>();
        store = owned.get();
        eng::Prefs::Install(std::move(owned));
    }
    void TearDown() override { eng::Prefs::Install(nullptr); }

    CountingStore* store = nullptr;
    // Constructed before SetUp installs the store, so it has to look the store up when a counter
    // is used.
    LocalStorage counters;
};

// One row per counter, with member pointers so that one loop body can drive them all.
struct CounterCase {
    const char* key;
    int (LocalStorage::*get)() const;
    void (LocalStorage::*set)(int);
    int absentValue;
    // True when the first read also writes the default: Gold stores its 500, while physicalNumber
    // reads 500 and leaves its key absent.
    bool absentValueStored;
    // 0 for a counter that is floored at nothing, -5 for one that may go below it.
    int negativeFiveReadsAs;
};
const CounterCase kCounters[] = {
    {"MaxLevel", &LocalStorage::MaxLevel, &LocalStorage::SetMaxLevel, 0, false, -5},
    {"Gold", &LocalStorage::Gold, &LocalStorage::SetGold, 500, true, -5},
    {"LostCount", &LocalStorage::LostCount, &LocalStorage::SetLostCount, 0, false, -5},
    {"GameTime", &LocalStorage::GameTime, &LocalStorage::SetGameTime, 0, false, -5},
    {"physicalNumber", &LocalStorage::PhysicalNumber, &LocalStorage::SetPhysicalNumber, 500, false, 0},
    {"turntableNumber", &LocalStorage::TurntableNumber, &LocalStorage::SetTurntableNumber, 20, false, 0},
};

TEST_F(LocalStorageTest, FreshInstallDefaults) {
    for (const CounterCase& c : kCounters) {
        SCOPED_TRACE(c.key);
        // The read has to come first, since it is what writes the default of Gold that the next
        // check looks for.
        EXPECT_EQ((counters.*c.get)(), c.absentValue);
        EXPECT_EQ(store->HasKey(c.key), c.absentValueStored);
        if (c.absentValueStored) {
            EXPECT_EQ(store->GetInt(c.key, -1), c.absentValue);
        }
    }
}

TEST_F(LocalStorageTest, NegativeStoredValues) {
    for (const CounterCase& c : kCounters) {
        SCOPED_TRACE(c.key);
        store->SetInt(c.key, -5);
        LocalStorage fresh;
        EXPECT_EQ((fresh.*c.get)(), c.negativeFiveReadsAs);
        // A set is not clamped, and the same read rule applies to it.
        (counters.*c.set)(-7);
        EXPECT_EQ(store->GetInt(c.key, 0), -7);
        // The row's answer for -5 tells which rule holds: a counter floored at 0 reads -7 as 0
        // too, and the others return it unchanged.
        EXPECT_EQ((counters.*c.get)(), c.negativeFiveReadsAs == 0 ? 0 : -7);
    }
}

// A stored counter out of its range is read as the nearest value in it, and the log says so once.
TEST_F(LocalStorageTest, ACounterOutOfItsRangeReadsAsItsBoundWithOneLogLine) {
    struct Case {
        const char* key;
        int (LocalStorage::*get)() const;
        int stored, reads;
    } cases[] = {
        {"physicalNumber", &LocalStorage::PhysicalNumber, -5, 0},
        {"physicalNumber", &LocalStorage::PhysicalNumber, INT_MAX, kCounterMax},
        {"turntableNumber", &LocalStorage::TurntableNumber, -1, 0},
        {"turntableNumber", &LocalStorage::TurntableNumber, 1000000, kDailyWheelChances},
        {"MaxLevel", &LocalStorage::MaxLevel, INT_MAX, kCounterMax},
        {"Gold", &LocalStorage::Gold, INT_MIN, -kCounterMax},
        {"Gold", &LocalStorage::Gold, -5, -5},  // spent past nothing reads as it stands
        {"turntableNumber", &LocalStorage::TurntableNumber, 20, 20},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " " + std::to_string(c.stored));
        store->SetInt(c.key, c.stored);
        // The table repeats keys, so a reused object would answer from its cache instead of the
        // newly stored value.
        LocalStorage fresh;
        eng::LogCapture log;
        EXPECT_EQ((fresh.*c.get)(), c.reads);
        // The second read must add no further log line.
        EXPECT_EQ((fresh.*c.get)(), c.reads);
        EXPECT_EQ(log.Count("[LocalStorage] The stored \"" + std::string(c.key) + "\""), c.reads == c.stored ? 0 : 1);
    }
}

TEST_F(LocalStorageTest, StoredValuesAreReadOnceThenServedFromTheCache) {
    store->SetInt("Gold", 1234);
    EXPECT_EQ(counters.Gold(), 1234);
    counters.SetGold(380);
    EXPECT_EQ(store->GetInt("Gold", 0), 380) << "a set is stored at once";
    // Drops the calls made by the steps and the check above.
    store->ResetCounts();
    for (int i = 0; i < 3; ++i) EXPECT_EQ(counters.Gold(), 380);
    // A get only asks whether the key is still there (an in-memory lookup); it never reads or writes it.
    EXPECT_EQ(store->reads, 0);
    EXPECT_EQ(store->writes, 0);
}

// The value is the length of the key, such as 4 for Gold and 15 for turntableNumber, small enough
// to be read back unclamped.
TEST_F(LocalStorageTest, EachCounterHasItsOwnKey) {
    for (const CounterCase& c : kCounters) (counters.*c.set)(static_cast<int>(std::strlen(c.key)));
    for (const CounterCase& c : kCounters) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(store->GetInt(c.key, -1), static_cast<int>(std::strlen(c.key)));
        LocalStorage fresh;
        EXPECT_EQ((fresh.*c.get)(), static_cast<int>(std::strlen(c.key)));
    }
}

TEST_F(LocalStorageTest, StoredAmountsPreferTheStore) {
    cMoreIntMoney money;
    EXPECT_EQ(money.TokenMoney(), 0.0f);
    EXPECT_FALSE(store->HasKey("TokenMoney"));
    money.SetTokenMoney(money.TokenMoney() + 12.5f);
    money.SetUSD(0.25f);
    money.SetDEM(1.0f);
    EXPECT_EQ(store->GetFloat("TokenMoney", 0), 12.5f);
    EXPECT_EQ(store->GetFloat("MoneyUSD", 0), 0.25f);
    EXPECT_EQ(store->GetFloat("MoneyDEM", 0), 1.0f);
    // Written past the setter; reading 3 rather than 0.25 shows that the amount is not served from
    // a cache.
    store->SetFloat("MoneyUSD", 3.0f);
    EXPECT_EQ(money.USD(), 3.0f);
}

// A money amount out of its range in the store (edited, or damaged where no check caught it) reads as the
// nearest amount the game keeps, said once in the log; the store itself is left as it is.
TEST_F(LocalStorageTest, AStoredAmountOutsideItsRangeReadsAsTheNearestWithOneLogLine) {
    struct Case {
        const char* name;
        float stored, reads;
    } cases[] = {
        {"negative", -12.5f, 0.f},
        {"beyond the largest amount", 3e38f, kAmountMax},
        {"infinite", std::numeric_limits<float>::infinity(), kAmountMax},
        {"in range", 5120.f, 5120.f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        cMoreIntMoney money;
        // Put into the store directly, because the setter would refuse infinity and never store
        // it.
        store->SetFloat("TokenMoney", c.stored);
        eng::LogCapture log;
        EXPECT_EQ(money.TokenMoney(), c.reads);
        EXPECT_EQ(money.TokenMoney(), c.reads);
        EXPECT_EQ(log.Count("[Money] The stored \"TokenMoney\""), c.reads == c.stored ? 0 : 1) << "said once, not at every read";
    }
}

TEST_F(LocalStorageTest, AnAmountThatIsNotFiniteOrBeyondTheLargestIsNeverStored) {
    cMoreIntMoney money;
    money.SetTokenMoney(3476);
    eng::LogCapture log;
    money.SetTokenMoney(money.TokenMoney() + FLT_MAX + FLT_MAX);  // overflows to infinity
    // NaN compares false with every bound, so a plain greater-than check would let it through.
    money.SetUSD(std::numeric_limits<float>::quiet_NaN());
    money.SetVND(2 * kAmountMax);
    EXPECT_EQ(log.Count("would become"), 3);
    EXPECT_EQ(store->GetFloat("TokenMoney", 0), 3476.f) << "the balance stays as it was";
    // A refused first set leaves the key absent, not written as 0.
    EXPECT_FALSE(store->HasKey("MoneyUSD"));
    EXPECT_FALSE(store->HasKey("MoneyVND"));
}
}  // namespace
