#pragma once
// The stored counters: ints in the preference store behind cached properties with defaults. Each reads like
// an int and assigns like one: `int g = storage.Gold; storage.Gold += 30;`. Every set is stored at once.
#include <string>

class StoredCounter {
public:
    enum class AbsentDefault { NotStored, StoredAtOnce };
    enum class NegativeValue { Kept, ReadAsZero };

    // `notLoaded` is the negative marker the cache starts with.
    StoredCounter(const char* key, int defaultValue, int notLoaded, AbsentDefault absent, NegativeValue negative);
    StoredCounter(const StoredCounter&) = delete;
    StoredCounter& operator=(const StoredCounter&) = delete;

    int Get() const;
    void Set(int value);  // not clamped
    const char* Key() const { return key_; }

    operator int() const { return Get(); }
    StoredCounter& operator=(int value) {
        Set(value);
        return *this;
    }
    StoredCounter& operator+=(int delta) {
        Set(Get() + delta);
        return *this;
    }
    StoredCounter& operator-=(int delta) { return *this += -delta; }

private:
    const char* key_;
    int default_;
    AbsentDefault absent_;
    NegativeValue negative_;
    mutable int cache_;  // reading fills it, so a const counter can still be read
};

class LocalStorage {
    using Absent = StoredCounter::AbsentDefault;
    using Negative = StoredCounter::NegativeValue;

public:
    StoredCounter MaxLevel{"MaxLevel", 0, -999, Absent::NotStored, Negative::Kept};  // cash rewards paid
    StoredCounter Gold{"Gold", 500, -1, Absent::StoredAtOnce, Negative::Kept};
    StoredCounter LostCount{"LostCount", 0, -999, Absent::NotStored, Negative::Kept};  // reward popups shown
    StoredCounter GameTime{"GameTime", 0, -999, Absent::NotStored, Negative::Kept};    // play seconds
    StoredCounter PhysicalNumber{"physicalNumber", 500, -1, Absent::NotStored, Negative::ReadAsZero};  // stamina
    StoredCounter TurntableNumber{"turntableNumber", 20, -1, Absent::NotStored, Negative::ReadAsZero};  // wheel spins
};
