#include "save/local_storage.h"

#include "platform/log.h"
#include "platform/prefs.h"

#include <algorithm>

StoredCounter::StoredCounter(const char* key, int defaultValue, int notLoaded, AbsentDefault absent,
                             NegativeValue negative, int most)
    : key_(key), default_(defaultValue), absent_(absent), negative_(negative), most_(most), cache_(notLoaded) {}

int StoredCounter::Get() const {
    eng::PrefStore& store = eng::Prefs::Get();
    // A loaded, non-negative cache is trusted while the key exists; a negative one is read again.
    if (store.HasKey(key_)) {
        if (cache_ < 0) cache_ = store.GetInt(key_, default_);
    } else {
        cache_ = default_;
        if (absent_ == AbsentDefault::StoredAtOnce) store.SetInt(key_, default_);
    }
    const int least = negative_ == NegativeValue::ReadAsZero ? 0 : -kCounterMax;
    const int held = std::clamp(cache_, least, most_);
    if (held != cache_) {
        // Said once per stored value: a negative cache is read again at every get.
        if (!reported_ || reportedValue_ != cache_)
            eng::Log::Warning("[LocalStorage] The stored \"" + std::string(key_) + "\" (" + std::to_string(cache_) + ") is outside " +
                              std::to_string(least) + " to " + std::to_string(most_) + "; " + std::to_string(held) + " is used instead");
        reported_ = true;
        reportedValue_ = cache_;
        cache_ = held;
    }
    return cache_;
}

void StoredCounter::Set(int value) {
    cache_ = value;
    eng::Prefs::Get().SetInt(key_, value);
}
