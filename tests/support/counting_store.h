/*
 * Sits in front of another preference store and leaves a trace that can be read afterwards. Reads
 * go straight through, while sets and checkpoints are recorded in public members first and then
 * forwarded, with the inner store's answer handed back unchanged.
 */
#pragma once
// A store that passes everything on to another and notes, in order, the key of every write that reaches it.
#include "platform/prefs.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

class CountingStore : public eng::PrefStore {
public:
    // Takes ownership of the inner store, which must not be null because each forwarded call
    // dereferences it.
    explicit CountingStore(std::unique_ptr<eng::PrefStore> inner) : inner_(std::move(inner)) {}
    std::vector<std::string> writes;
    int checkpoints = 0;
    int WritesOf(const std::string& key) const {
        return static_cast<int>(std::count(writes.begin(), writes.end(), key));
    }
    bool HasKey(const std::string& k) override { return inner_->HasKey(k); }
    int GetInt(const std::string& k, int d) override { return inner_->GetInt(k, d); }
    float GetFloat(const std::string& k, float d) override { return inner_->GetFloat(k, d); }
    std::string GetString(const std::string& k, const std::string& d) override { return inner_->GetString(k, d); }
    // The key is noted before the inner store answers, so a refused write counts too. Two sets of
    // one key leave two entries, and WritesOf gives 2.
    bool SetInt(const std::string& k, int v) override { writes.push_back(k); return inner_->SetInt(k, v); }
    bool SetFloat(const std::string& k, float v) override { writes.push_back(k); return inner_->SetFloat(k, v); }
    bool SetString(const std::string& k, const std::string& v) override { writes.push_back(k); return inner_->SetString(k, v); }
    // Deletions are forwarded without a note in writes.
    bool DeleteKey(const std::string& k) override { return inner_->DeleteKey(k); }
    std::vector<eng::PrefEntry> AllEntries() override { return inner_->AllEntries(); }
    void Checkpoint() override {
        ++checkpoints;
        inner_->Checkpoint();
    }

private:
    std::unique_ptr<eng::PrefStore> inner_;
};
