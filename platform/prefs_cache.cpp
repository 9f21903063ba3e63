/*
 * Answers reads from a map of typed entries and sends changes on to the backend. A set builds an
 * entry, Store compares it with the one held, Preload puts it in the map, and Persist is then told
 * whether anything changed; its answer is what the caller gets. Reads leave the entries alone: a
 * value that does not fit the type asked for is converted, limited or replaced by the default in
 * the result only, and ReportUnusable logs that.
 */
#include "platform/prefs_cache.h"

#include "platform/log.h"
#include "platform/log_text.h"

#include <cfloat>
#include <climits>
#include <cmath>
#include <cstring>
#include <sstream>
#include <utility>

namespace eng {
namespace {
PrefEntry NewEntry(const std::string& key, PrefType type) {
    PrefEntry e;
    e.key = key;
    e.type = type;
    return e;
}

// An entry without a key, used only to pass a number through Shown, so that the value used is
// printed in the same form as the stored one.
PrefEntry NumberEntry(double value) {
    PrefEntry e;
    e.type = PrefType::Float;
    e.floatValue = value;
    return e;
}

bool SameValue(const PrefEntry& a, const PrefEntry& b) {
    // A change of type is a change of value: the whole number 5 and the float 5 differ, so setting
    // one over the other is passed on as Changed.
    if (a.type != b.type) return false;
    switch (a.type) {
        case PrefType::Int: return a.intValue == b.intValue;
        // Compared bit for bit: the same number written twice, never -0 for 0 or one NaN for another.
        case PrefType::Float: return std::memcmp(&a.floatValue, &b.floatValue, sizeof a.floatValue) == 0;
        case PrefType::String: return a.stringValue == b.stringValue;
    }
    return false;
}
}  // namespace

bool CachedPrefStore::HasKey(const std::string& key) { return entries_.count(key) > 0; }

namespace {
std::string Shown(const PrefEntry& e) {
    switch (e.type) {
        case PrefType::Int: return std::to_string(e.intValue);
        case PrefType::Float: {
            std::ostringstream out;
            // The stream's default form keeps six significant digits, so a float 0.1 widened to
            // double shows as 0.1 without its trailing noise.
            out << e.floatValue;
            return out.str();
        }
        case PrefType::String: return "\"" + PrintableForLog(e.stringValue, 40) + "\"";
    }
    return "";
}
}  // namespace

void CachedPrefStore::ReportUnusable(const std::string& key, const std::string& what, const std::string& used) {
    // insert says whether the key was new. One report per key lasts for the store's life, even if
    // a later read of that key fails for another reason.
    if (!reported_.insert(key).second) return;
    Log::Warning("[Prefs] The stored \"" + PrintableForLog(key, 80) + "\" " + what + "; " + used + " is used instead");
}

// A stored number of the other kind is read as the nearest value of the kind asked for (a Gold stored with a
// fraction keeps its whole gold); a number out of the range the read can hold gives the nearest one it can; a
// text where a number belongs, or a number where a text belongs, gives the read's default. Each is said once
// per key, with the value used.
int CachedPrefStore::GetInt(const std::string& key, int defaultValue) {
    // find rather than [], which would add an empty entry and make HasKey true for a key that was
    // only read.
    auto it = entries_.find(key);
    if (it == entries_.end()) return defaultValue;
    const PrefEntry& e = it->second;
    switch (e.type) {
        case PrefType::Int:
            if (e.intValue >= INT_MIN && e.intValue <= INT_MAX) return static_cast<int>(e.intValue);
            {
                // For example a stored 3000000000 reads as 2147483647, while the entry keeps its
                // full value.
                const int used = e.intValue > INT_MAX ? INT_MAX : INT_MIN;
                ReportUnusable(key, "(" + Shown(e) + ") is out of the range of whole numbers the game keeps",
                               std::to_string(used));
                return used;
            }
        case PrefType::Float: {
            // Must come before the conversion: NaN fails both range comparisons below and would
            // reach the cast, which is undefined for it.
            if (std::isnan(e.floatValue)) {
                ReportUnusable(key, "is not a number", std::to_string(defaultValue));
                return defaultValue;
            }
            // Drops the fraction towards zero: 12.9 reads as 12 and -2.7 as -2. The limits are
            // applied before the cast, since casting a double that int cannot hold is undefined.
            const double whole = std::trunc(e.floatValue);
            const int used = whole >= static_cast<double>(INT_MAX) ? INT_MAX
                             : whole <= static_cast<double>(INT_MIN) ? INT_MIN
                                                                    : static_cast<int>(whole);
            ReportUnusable(key, "is a fractional number (" + Shown(e) + "), not a whole number", std::to_string(used));
            return used;
        }
        case PrefType::String:
            ReportUnusable(key, "is a text (" + Shown(e) + "), not a whole number", std::to_string(defaultValue));
            return defaultValue;
    }
    return defaultValue;
}

float CachedPrefStore::GetFloat(const std::string& key, float defaultValue) {
    auto it = entries_.find(key);
    if (it == entries_.end()) return defaultValue;
    const PrefEntry& e = it->second;
    if (e.type == PrefType::String) {
        ReportUnusable(key, "is a text (" + Shown(e) + "), not a number", Shown(NumberEntry(defaultValue)));
        return defaultValue;
    }
    const double value = e.type == PrefType::Int ? static_cast<double>(e.intValue) : e.floatValue;
    if (std::isnan(value)) {
        ReportUnusable(key, "is not a number", Shown(NumberEntry(defaultValue)));
        return defaultValue;
    }
    // Infinities land here too, so the result is always finite: 1e39 reads as FLT_MAX and minus
    // infinity as -FLT_MAX.
    if (std::fabs(value) > FLT_MAX) {
        const float used = value > 0 ? FLT_MAX : -FLT_MAX;
        ReportUnusable(key, "(" + Shown(e) + ") is out of the range of numbers the game keeps", Shown(NumberEntry(used)));
        return used;
    }
    // A whole number where a fraction belongs is the same amount; it needs no word.
    return static_cast<float>(value);
}

std::string CachedPrefStore::GetString(const std::string& key, const std::string& defaultValue) {
    auto it = entries_.find(key);
    if (it == entries_.end()) return defaultValue;
    if (it->second.type != PrefType::String) {
        ReportUnusable(key, "is a number (" + Shown(it->second) + "), not a text",
                       "\"" + defaultValue.substr(0, 40) + "\"");
        return defaultValue;
    }
    return it->second.stringValue;
}

bool CachedPrefStore::Store(PrefEntry entry) {
    // Copied first, because the entry is moved away before Persist needs its key.
    std::string key = entry.key;
    auto it = entries_.find(key);
    // The backend is called even when nothing changed, so the result is still its own answer.
    // Setting a new key to 5 twice passes Changed, then Unchanged.
    if (it != entries_.end() && SameValue(it->second, entry)) return Persist(key, Change::Unchanged);
    Preload(std::move(entry));
    return Persist(key, Change::Changed);
}

bool CachedPrefStore::SetInt(const std::string& key, int value) {
    PrefEntry e = NewEntry(key, PrefType::Int);
    e.intValue = value;
    return Store(std::move(e));
}

bool CachedPrefStore::SetFloat(const std::string& key, float value) {
    PrefEntry e = NewEntry(key, PrefType::Float);
    // Widening to double is exact, so GetFloat gives the same number back and a repeated set of it
    // compares equal bit for bit.
    e.floatValue = value;
    return Store(std::move(e));
}

bool CachedPrefStore::SetString(const std::string& key, const std::string& value) {
    // Measured in bytes, and a text of exactly the limit is accepted. Checking before Store keeps
    // both the map and the backend untouched by a refusal.
    if (value.size() > kMostTextBytes) {
        Log::Error("[Prefs] The text for \"" + PrintableForLog(key, 80) + "\" is " + std::to_string(value.size()) +
                   " bytes, more than the store keeps (" + std::to_string(kMostTextBytes) + "); it is not stored and the stored value stays");
        return false;
    }
    PrefEntry e = NewEntry(key, PrefType::String);
    e.stringValue = value;
    return Store(std::move(e));
}

bool CachedPrefStore::DeleteKey(const std::string& key) {
    // The entry is erased while the arguments are evaluated, so Persist already finds the key gone
    // and can tell a removal from a set. Deleting a missing key passes Unchanged.
    return Persist(key, entries_.erase(key) ? Change::Changed : Change::Unchanged);
}

std::vector<PrefEntry> CachedPrefStore::AllEntries() {
    std::vector<PrefEntry> all;
    all.reserve(entries_.size());
    // The map's order gives the sorting. The entries are copies, so the caller may change the
    // store while going through them.
    for (const auto& [key, entry] : entries_) all.push_back(entry);
    return all;
}

void CachedPrefStore::Preload(PrefEntry entry) {
    std::string key = entry.key;
    // Replaces an entry already held under the key, type included. The stored entry carries its
    // own key as well, which AllEntries relies on.
    entries_[key] = std::move(entry);
}

}  // namespace eng
