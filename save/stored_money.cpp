/*
 * Passes one amount at a time between a cached float and the preference store. Get corrects only
 * the cached copy and leaves a bad stored value in place; Set checks before either copy changes.
 */
#include "save/stored_money.h"

#include "platform/log.h"
#include "platform/prefs.h"

#include <cmath>
#include <cstdio>
#include <string>

namespace {
std::string Shown(float v) {
    if (std::isnan(v)) return "not a number";
    if (std::isinf(v)) return v > 0 ? "infinite" : "minus infinite";
    char text[32];
    // Nine significant digits tell any two floats apart, so a value just over the limit never
    // prints as the limit.
    std::snprintf(text, sizeof text, "%.9g", static_cast<double>(v));
    return text;
}

bool InRange(float v) { return v >= 0 && v <= kAmountMax; }
}  // namespace

float StoredAmount::Get() const {
    eng::PrefStore& store = eng::Prefs::Get();
    if (!store.HasKey(key_)) return value_;
    const float stored = store.GetFloat(key_, value_);
    if (InRange(stored)) {
        value_ = stored;
        // Rearms the warning: reads of -5, -5, 10, -5 log twice.
        outOfRangeLogged_ = false;
        return value_;
    }
    // NaN fails both comparisons above and reads as 0, as an amount never paid.
    value_ = stored > kAmountMax ? kAmountMax : 0.f;
    if (!outOfRangeLogged_) {
        eng::Log::Warning("[Money] The stored \"" + std::string(key_) + "\" (" + Shown(stored) + ") is outside 0 to " +
                          Shown(kAmountMax) + "; " + Shown(value_) + " is used instead");
        outOfRangeLogged_ = true;
    }
    return value_;
}

bool StoredAmount::Set(float value) {
    if (!InRange(value)) {
        eng::Log::Error("[Money] \"" + std::string(key_) + "\" would become " + Shown(value) + ", outside 0 to " + Shown(kAmountMax) +
                        "; it stays at " + Shown(value_));
        return false;
    }
    value_ = value;
    // Without this write, the next Get would overwrite value_ with the older stored amount.
    eng::Prefs::Get().SetFloat(key_, value_);
    return true;
}
