#include "platform/prefs.h"
#include "save/local_storage.h"
#include "save/stored_money.h"

#include <gtest/gtest.h>

namespace {

// Passes everything to a memory store and counts what reaches it.
class CountingStore : public eng::PrefStore {
public:
    int hasKey = 0, reads = 0, writes = 0;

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
    void SetUp() override {
        auto owned = std::make_unique<CountingStore>();
        store = owned.get();
        eng::Prefs::Install(std::move(owned));
    }
    void TearDown() override { eng::Prefs::Install(nullptr); }

    CountingStore* store = nullptr;
    LocalStorage counters;
};

StoredCounter& CounterByKey(LocalStorage& s, const std::string& key) {
    for (StoredCounter* c : {&s.MaxLevel, &s.Gold, &s.LostCount, &s.GameTime, &s.PhysicalNumber, &s.TurntableNumber}) {
        if (key == c->Key()) return *c;
    }
    throw std::invalid_argument(key);
}

struct CounterCase {
    const char* key;
    int absentValue;
    bool absentValueStored;
    int negativeFiveReadsAs;
};
const CounterCase kCounters[] = {
    {"MaxLevel", 0, false, -5},     {"Gold", 500, true, -5},           {"LostCount", 0, false, -5},
    {"GameTime", 0, false, -5},     {"physicalNumber", 500, false, 0}, {"turntableNumber", 20, false, 0},
};

TEST_F(LocalStorageTest, FreshInstallDefaults) {
    for (const CounterCase& c : kCounters) {
        SCOPED_TRACE(c.key);
        StoredCounter& counter = CounterByKey(counters, c.key);
        EXPECT_EQ(counter.Get(), c.absentValue);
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
        EXPECT_EQ(CounterByKey(fresh, c.key).Get(), c.negativeFiveReadsAs);
        // A set is not clamped, and the same read rule applies to it.
        CounterByKey(counters, c.key).Set(-7);
        EXPECT_EQ(store->GetInt(c.key, 0), -7);
        EXPECT_EQ(CounterByKey(counters, c.key).Get(), c.negativeFiveReadsAs == 0 ? 0 : -7);
    }
}

TEST_F(LocalStorageTest, StoredValuesAreReadOnceThenServedFromTheCache) {
    store->SetInt("Gold", 1234);
    EXPECT_EQ(counters.Gold.Get(), 1234);
    counters.Gold = 380;
    EXPECT_EQ(store->GetInt("Gold", 0), 380) << "a set is stored at once";
    store->ResetCounts();
    for (int i = 0; i < 3; ++i) EXPECT_EQ(static_cast<int>(counters.Gold), 380);
    // A get only asks whether the key is still there (an in-memory lookup); it never reads or writes it.
    EXPECT_EQ(store->reads, 0);
    EXPECT_EQ(store->writes, 0);
}

TEST_F(LocalStorageTest, CountersActLikeInts) {
    counters.Gold += 30;
    counters.Gold -= 120;
    EXPECT_EQ(counters.Gold, 410);
    EXPECT_EQ(store->GetInt("Gold", 0), 410);
    counters.TurntableNumber = counters.TurntableNumber - 1;
    EXPECT_EQ(store->GetInt("turntableNumber", 0), 19);
}

TEST_F(LocalStorageTest, StoredAmountsPreferTheStore) {
    cMoreIntMoney money;
    EXPECT_EQ(money.TokenMoney.Get(), 0.0f);
    EXPECT_FALSE(store->HasKey("TokenMoney"));
    money.TokenMoney += 12.5f;
    money.USD = 0.25f;
    EXPECT_EQ(store->GetFloat("TokenMoney", 0), 12.5f);
    EXPECT_EQ(store->GetFloat("MoneyUSD", 0), 0.25f);
    store->SetFloat("MoneyUSD", 3.0f);
    EXPECT_EQ(money.USD.Get(), 3.0f);
}
}  // namespace
