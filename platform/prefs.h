#pragma once
// The preference store: ints, floats and strings by key. Every set is durable before it returns, except
// while writes are held (PrefWriteGroup), whose sets become durable together when the hold ends.
#include <chrono>
#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace eng {

enum class PrefType { Int, Float, String };

// The longest text a store keeps. The store reads back no longer one (a header that claims more is damage),
// so a set of a longer text is refused, and the value stays as it was.
inline constexpr std::size_t kMostTextBytes = std::size_t{64} << 20;

// After a write fails, the sets that follow keep their values in memory without trying the disk until a wait
// has passed: kFirstWriteRetry after the first failure, doubling with each failed try up to kLastWriteRetry. A
// disk that stays full otherwise cost a failed transaction on every frame. Checkpoint() tries at once.
inline constexpr std::chrono::milliseconds kFirstWriteRetry{100};
inline constexpr std::chrono::milliseconds kLastWriteRetry{5000};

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
    // A read of a number stored as the other kind of number gives its nearest value of the kind asked for;
    // of a text as a number or of a number as a text, the default. Either is logged once per key.
    virtual int GetInt(const std::string& key, int defaultValue = 0) = 0;
    virtual float GetFloat(const std::string& key, float defaultValue = 0) = 0;
    virtual std::string GetString(const std::string& key, const std::string& defaultValue = "") = 0;
    // Each returns false (after logging once per failure streak) when the write could not be made durable;
    // the in-memory view still holds the new value so play goes on, and a later set retries (see
    // kFirstWriteRetry). A text longer
    // than kMostTextBytes is refused with a log line: false, and nothing changes.
    virtual bool SetInt(const std::string& key, int value) = 0;
    virtual bool SetFloat(const std::string& key, float value) = 0;
    virtual bool SetString(const std::string& key, const std::string& value) = 0;
    virtual bool DeleteKey(const std::string& key) = 0;
    virtual std::vector<PrefEntry> AllEntries() = 0;  // sorted by key
    // A moment to fold the write-ahead log back into the main file (the game is paused or backgrounded).
    virtual void Checkpoint() {}
    // Sets made between HoldWrites and the matching ReleaseWrites reach the disk together, in one
    // transaction, when the outermost hold is released: a step of play is stored whole or not at all.
    // While held, a set returns true once the value is in memory. Holds nest.
    virtual void HoldWrites() {}
    virtual void ReleaseWrites() {}
    // Whether sets reach the disk at all: false for a store opened read-only and for the memory store.
    virtual bool Saves() const { return false; }
    // Whether the latest write failed (a full disk, an I/O error): what was set since is in memory only, and
    // is written when a write succeeds again.
    virtual bool WritesFailing() const { return false; }
    // The transactions committed since the store was opened, for the benchmark.
    virtual long long Transactions() const { return 0; }
};

// Holds the store's writes for as long as it lives (see PrefStore::HoldWrites).
class PrefWriteGroup {
public:
    explicit PrefWriteGroup(PrefStore& store) : store_(store) { store_.HoldWrites(); }
    ~PrefWriteGroup() { store_.ReleaseWrites(); }
    PrefWriteGroup(const PrefWriteGroup&) = delete;
    PrefWriteGroup& operator=(const PrefWriteGroup&) = delete;

private:
    PrefStore& store_;
};

// Kept in memory only: for tests and for a run whose data folder cannot be opened.
std::unique_ptr<PrefStore> MakeMemoryPrefStore();
// When the write-ahead log is folded into the file: by a thread of the store's own, within seconds of a write
// and without stalling the caller; or only at Checkpoint(), for tests that model exactly what is on disk.
enum class Checkpoints { InBackground, OnlyWhenAsked };
// Read-only: for looking at a folder another copy of the game holds, or one the player cannot write to. Its
// sets keep the new value in memory and return false.
enum class StoreAccess { ReadWrite, ReadOnly };
// An SQLite file. Returns none (after logging why) when the file cannot be opened or is not a store.
std::unique_ptr<PrefStore> OpenSqlitePrefStore(const std::string& path, Checkpoints checkpoints = Checkpoints::InBackground,
                                               StoreAccess access = StoreAccess::ReadWrite);

// The store the game uses. Tests install a memory store; with none installed a memory store is made.
namespace Prefs {
PrefStore& Get();
void Install(std::unique_ptr<PrefStore> store);
}  // namespace Prefs

}  // namespace eng
