#pragma once
// The preference store: ints, floats and strings by key. Every set is durable before it returns, except
// inside a step (BeginStep() .. EndStep()), whose sets become durable together when the step ends.
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace eng {

enum class PrefType { Int, Float, String };

struct PrefEntry {
    std::string key;
    PrefType type;
    long long intValue = 0;
    double floatValue = 0;
    std::string stringValue;
};

class PrefStore {
public:
    virtual ~PrefStore() = default;
    virtual bool HasKey(const std::string& key) = 0;
    // A read of a key stored with another type gives the default.
    virtual int GetInt(const std::string& key, int defaultValue = 0) = 0;
    virtual float GetFloat(const std::string& key, float defaultValue = 0) = 0;
    virtual std::string GetString(const std::string& key, const std::string& defaultValue = "") = 0;
    // Each returns false (after logging once per failure streak) when the write could not be made durable;
    // the in-memory view still holds the new value so play goes on, and the next set retries.
    virtual bool SetInt(const std::string& key, int value) = 0;
    virtual bool SetFloat(const std::string& key, float value) = 0;
    virtual bool SetString(const std::string& key, const std::string& value) = 0;
    virtual bool DeleteKey(const std::string& key) = 0;
    virtual std::vector<PrefEntry> AllEntries() = 0;  // sorted by key
    // A moment to fold the write-ahead log back into the main file (the game is paused or backgrounded).
    virtual void Checkpoint() {}
    // One completed step of the game (a frame: a placement with its score, stamina and record) is one write
    // to disk, not one per set. Sets inside a step return true at once; EndStep() writes them all in one
    // transaction and returns false (after logging) when that write failed, which the next write retries.
    // Steps nest; only the outermost end writes.
    virtual void BeginStep() {}
    virtual bool EndStep() { return true; }
    // The transactions committed since the store was opened, for the benchmark.
    virtual long long Transactions() const { return 0; }
};

// Opens a step of the installed store for as long as it lives; the step is written when it ends.
class PrefStep {
public:
    PrefStep();
    ~PrefStep();
    PrefStep(const PrefStep&) = delete;
    PrefStep& operator=(const PrefStep&) = delete;

private:
    PrefStore& store_;
};

// Kept in memory only: for tests and for a run whose data folder cannot be opened.
std::unique_ptr<PrefStore> MakeMemoryPrefStore();
// When the write-ahead log is folded into the file: by a thread of the store's own, within seconds of a write
// and without stalling the caller; or only at Checkpoint(), for tests that model exactly what is on disk.
enum class Checkpoints { InBackground, OnlyWhenAsked };
// An SQLite file. Returns none (after logging why) when the file cannot be opened or is not a store.
std::unique_ptr<PrefStore> OpenSqlitePrefStore(const std::string& path, Checkpoints checkpoints = Checkpoints::InBackground);

// The store the game uses. Tests install a memory store; with none installed a memory store is made.
namespace Prefs {
PrefStore& Get();
void Install(std::unique_ptr<PrefStore> store);
}  // namespace Prefs

}  // namespace eng
