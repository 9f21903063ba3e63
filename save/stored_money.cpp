/*
 * Keeps a float amount in the preference store, returning the last held value without a key.
 */
#include "save/stored_money.h"

#include "platform/prefs.h"

float StoredAmount::Get() const {
    eng::PrefStore& store = eng::Prefs::Get();
    if (store.HasKey(key_)) value_ = store.GetFloat(key_, value_);
    return value_;
}

void StoredAmount::Set(float value) {
    value_ = value;
    eng::Prefs::Get().SetFloat(key_, value);
}
