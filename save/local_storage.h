#pragma once
// The stored counters: ints in the preference store behind cached properties with defaults. A property reads
// as Gold() and writes as SetGold(v); every set is stored at once. A stored value beyond kCounterMax reads as
// kCounterMax, and a negative stamina or wheel chance count as 0, with a log line; the game's sums stop there.
#include <string>

// The largest value a counter (gold, a score, stamina steps) takes: sums stop here instead of overflowing.
inline constexpr int kCounterMax = 2'000'000'000;
// a + b, held within [-kCounterMax, kCounterMax].
constexpr int SaturatingAdd(int a, int b) {
    const long long sum = static_cast<long long>(a) + b;
    return sum > kCounterMax ? kCounterMax : sum < -kCounterMax ? -kCounterMax : static_cast<int>(sum);
}

// The lucky wheel's chances given back each day.
inline constexpr int kDailyWheelChances = 20;

// One counter: its key, its default when the key is absent, and its cache.
class StoredCounter {
public:
    enum class AbsentDefault { NotStored, StoredAtOnce };
    enum class NegativeValue { Kept, ReadAsZero };

    // `notLoaded` is the negative marker the cache starts with; a stored value above `most` (or below the
    // least the counter takes) reads as that bound, with a log line.
    StoredCounter(const char* key, int defaultValue, int notLoaded, AbsentDefault absent, NegativeValue negative,
                  int most = kCounterMax);
    StoredCounter(const StoredCounter&) = delete;
    StoredCounter& operator=(const StoredCounter&) = delete;

    int Get() const;
    void Set(int value);

private:
    const char* key_;
    int default_;
    AbsentDefault absent_;
    NegativeValue negative_;
    int most_;
    mutable int cache_;
    mutable bool reported_ = false;  // the out-of-range stored value below has been logged
    mutable int reportedValue_ = 0;  // reading fills it, so a const counter can still be read
};

class LocalStorage {
    using Absent = StoredCounter::AbsentDefault;
    using Negative = StoredCounter::NegativeValue;

public:
    int MaxLevel() const { return maxLevel_.Get(); }  // cash rewards paid: the row of both money tables
    void SetMaxLevel(int value) { maxLevel_.Set(value); }
    int Gold() const { return gold_.Get(); }
    void SetGold(int value) { gold_.Set(value); }
    int LostCount() const { return lostCount_.Get(); }  // reward popups shown
    void SetLostCount(int value) { lostCount_.Set(value); }
    int GameTime() const { return gameTime_.Get(); }  // play seconds
    void SetGameTime(int value) { gameTime_.Set(value); }
    int PhysicalNumber() const { return physicalNumber_.Get(); }  // stamina steps
    void SetPhysicalNumber(int value) { physicalNumber_.Set(value); }
    int TurntableNumber() const { return turntableNumber_.Get(); }  // lucky-wheel chances left
    void SetTurntableNumber(int value) { turntableNumber_.Set(value); }

private:
    StoredCounter maxLevel_{"MaxLevel", 0, -999, Absent::NotStored, Negative::Kept};
    StoredCounter gold_{"Gold", 500, -1, Absent::StoredAtOnce, Negative::Kept};
    StoredCounter lostCount_{"LostCount", 0, -999, Absent::NotStored, Negative::Kept};
    StoredCounter gameTime_{"GameTime", 0, -999, Absent::NotStored, Negative::Kept};
    StoredCounter physicalNumber_{"physicalNumber", 500, -1, Absent::NotStored, Negative::ReadAsZero};
    // Never more than one day's chances.
    StoredCounter turntableNumber_{"turntableNumber", kDailyWheelChances, -1, Absent::NotStored, Negative::ReadAsZero,
                                   kDailyWheelChances};
};
