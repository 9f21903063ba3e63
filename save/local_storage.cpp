/*
 * Reads and writes integer counters kept in the preference store, serving reads from a cache that
 * a negative value marks as due for rereading.
 */
#include "save/local_storage.h"

#include "platform/prefs.h"

StoredCounter::StoredCounter(const char* key, int defaultValue, int notLoaded, AbsentDefault absent,
                             NegativeValue negative)
    : key_(key), default_(defaultValue), absent_(absent), negative_(negative), cache_(notLoaded) {}

int StoredCounter::Get() const {
    eng::PrefStore& store = eng::Prefs::Get();
    // A loaded, non-negative cache is trusted while the key exists; a negative one is read again.
    if (store.HasKey(key_)) {
        if (cache_ < 0) cache_ = store.GetInt(key_, default_);
    } else {
        cache_ = default_;
        if (absent_ == AbsentDefault::StoredAtOnce) store.SetInt(key_, default_);
    }
    // Only the cache is raised to zero: a stored -5 stays in the store while this returns 0.
    if (negative_ == NegativeValue::ReadAsZero && cache_ < 0) cache_ = 0;
    return cache_;
}

void StoredCounter::Set(int value) {
    cache_ = value;
    eng::Prefs::Get().SetInt(key_, value);
}
