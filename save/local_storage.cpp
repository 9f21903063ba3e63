#include "save/local_storage.h"

#include "platform/log.h"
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
    if (negative_ == NegativeValue::ReadAsZero && cache_ < 0) cache_ = 0;
    if (cache_ > kCounterMax || cache_ < -kCounterMax) {
        const int used = cache_ > 0 ? kCounterMax : -kCounterMax;
        eng::Log::Warning("[LocalStorage] The stored \"" + std::string(key_) + "\" (" + std::to_string(cache_) +
                          ") is beyond what a counter holds; " + std::to_string(used) + " is used instead");
        cache_ = used;
    }
    return cache_;
}

void StoredCounter::Set(int value) {
    cache_ = value;
    eng::Prefs::Get().SetInt(key_, value);
}
