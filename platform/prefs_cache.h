#pragma once
// The in-memory view shared by every preference store: typed entries by key. A backend that persists the
// entries overrides Persist(); the view always takes the new value first, so a failed write never stalls play.
#include "platform/prefs.h"

#include <map>
#include <set>

namespace eng {

class CachedPrefStore : public PrefStore {
public:
    bool HasKey(const std::string& key) override;
    int GetInt(const std::string& key, int defaultValue) override;
    float GetFloat(const std::string& key, float defaultValue) override;
    std::string GetString(const std::string& key, const std::string& defaultValue) override;
    bool SetInt(const std::string& key, int value) override;
    bool SetFloat(const std::string& key, float value) override;
    bool SetString(const std::string& key, const std::string& value) override;
    bool DeleteKey(const std::string& key) override;
    std::vector<PrefEntry> AllEntries() override;

protected:
    // A set of the value a key already holds changes nothing on disk, so it need not be written again.
    enum class Change { Changed, Unchanged };
    // Makes the change of `key` durable: its entry in Entries(), or its removal when it is no longer there.
    virtual bool Persist(const std::string& key, Change change) = 0;
    const std::map<std::string, PrefEntry>& Entries() const { return entries_; }
    // Fills the view when a backend opens; does not persist.
    void Preload(PrefEntry entry);

private:
    // Says once per key that the stored value cannot be used as it is, and what is used instead.
    void ReportUnusable(const std::string& key, const std::string& what, const std::string& used);
    std::set<std::string> reported_;
    bool Store(PrefEntry entry);

    std::map<std::string, PrefEntry> entries_;
};

}  // namespace eng
