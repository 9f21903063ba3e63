/*
 * Answers typed preference reads from one in-memory map and passes changes on to a backend. The
 * setters build an entry and hand it to Store, which compares it with the held one, updates the
 * map if they differ and then calls Persist. DeleteKey likewise erases before it persists, so
 * Persist finds the map in its new state, and its result is what the caller gets back.
 */
#include "platform/prefs_cache.h"

#include <cstring>
#include <utility>

namespace eng {
namespace {
PrefEntry NewEntry(const std::string& key, PrefType type) {
    PrefEntry e;
    e.key = key;
    e.type = type;
    return e;
}

bool SameValue(const PrefEntry& a, const PrefEntry& b) {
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

// A key held under another type counts as missing: after SetFloat("a", 1), GetInt("a", 7) returns
// 7 although HasKey("a") is true.
const PrefEntry* CachedPrefStore::Find(const std::string& key, PrefType type) const {
    auto it = entries_.find(key);
    if (it == entries_.end() || it->second.type != type) return nullptr;
    return &it->second;
}

int CachedPrefStore::GetInt(const std::string& key, int defaultValue) {
    const PrefEntry* e = Find(key, PrefType::Int);
    return e ? static_cast<int>(e->intValue) : defaultValue;
}

float CachedPrefStore::GetFloat(const std::string& key, float defaultValue) {
    const PrefEntry* e = Find(key, PrefType::Float);
    return e ? static_cast<float>(e->floatValue) : defaultValue;
}

std::string CachedPrefStore::GetString(const std::string& key, const std::string& defaultValue) {
    const PrefEntry* e = Find(key, PrefType::String);
    return e ? e->stringValue : defaultValue;
}

bool CachedPrefStore::Store(PrefEntry entry) {
    // Copied first, because the entry is moved into the map before Persist needs the key.
    std::string key = entry.key;
    auto it = entries_.find(key);
    // Persist is called even for an equal value, which lets a backend retry an earlier write that
    // failed.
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
    e.floatValue = value;
    return Store(std::move(e));
}

bool CachedPrefStore::SetString(const std::string& key, const std::string& value) {
    PrefEntry e = NewEntry(key, PrefType::String);
    e.stringValue = value;
    return Store(std::move(e));
}

bool CachedPrefStore::DeleteKey(const std::string& key) {
    return Persist(key, entries_.erase(key) ? Change::Changed : Change::Unchanged);
}

std::vector<PrefEntry> CachedPrefStore::AllEntries() {
    std::vector<PrefEntry> all;
    all.reserve(entries_.size());
    for (const auto& [key, entry] : entries_) all.push_back(entry);
    return all;
}

// Replaces whatever the key held, including an entry of another type.
void CachedPrefStore::Preload(PrefEntry entry) {
    std::string key = entry.key;
    entries_[key] = std::move(entry);
}

}  // namespace eng
