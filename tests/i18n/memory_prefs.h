/*
 * Keeps preferences in a map for as long as the object lives, so tests need no storage on disk.
 * Each setter goes through Set, which records the value together with its type, and each getter
 * goes through Get, which returns the default when the key is absent or holds another type.
 */
#pragma once
// A preference store in a map, enough for the country choice.
#include "platform/prefs.h"

#include <map>
#include <variant>

class MemoryPrefs final : public eng::PrefStore {
public:
    bool HasKey(const std::string& key) override { return values_.count(key) != 0; }
    // Integers are held as long long and narrowed on the way out; SetInt takes an int, so the
    // value fits.
    int GetInt(const std::string& key, int d) override { return Get<long long>(key, d); }
    float GetFloat(const std::string& key, float d) override { return static_cast<float>(Get<double>(key, d)); }
    std::string GetString(const std::string& key, const std::string& d) override { return Get<std::string>(key, d); }
    bool SetInt(const std::string& key, int v) override { return Set(key, static_cast<long long>(v)); }
    bool SetFloat(const std::string& key, float v) override { return Set(key, static_cast<double>(v)); }
    bool SetString(const std::string& key, const std::string& v) override { return Set(key, v); }
    bool DeleteKey(const std::string& key) override { return values_.erase(key) != 0; }
    std::vector<eng::PrefEntry> AllEntries() override { return {}; }

private:
    using Value = std::variant<long long, double, std::string>;
    template <class T, class D>
    T Get(const std::string& key, const D& d) {
        auto it = values_.find(key);
        // Reading never converts between types: after SetString("a", "5"), GetInt("a", 1) gives 1.
        if (it == values_.end() || !std::holds_alternative<T>(it->second)) return T(d);
        return std::get<T>(it->second);
    }
    bool Set(const std::string& key, Value v) {
        // The new value replaces the old one and its type, so an integer key can become a string
        // key.
        values_[key] = std::move(v);
        return true;
    }
    std::map<std::string, Value> values_;
};
