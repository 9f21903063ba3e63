// The preference store on disk: one SQLite table in WAL mode. Every entry is read into memory at open, so
// gets never touch the disk; every set is one committed transaction before it returns, or, inside a step,
// every set of the step is one transaction when the step ends.
#include "platform/log.h"
#include "platform/prefs.h"
#include "platform/prefs_cache.h"
#include "platform/prefs_checkpointer.h"

#include <sqlite3.h>

#include <filesystem>
#include <set>

namespace eng {
namespace {

struct StatementDeleter {
    void operator()(sqlite3_stmt* s) const { sqlite3_finalize(s); }
};
using Statement = std::unique_ptr<sqlite3_stmt, StatementDeleter>;

struct DatabaseDeleter {
    void operator()(sqlite3* db) const { sqlite3_close(db); }
};
using Database = std::unique_ptr<sqlite3, DatabaseDeleter>;

const char* TypeName(PrefType type) {
    switch (type) {
        case PrefType::Int: return "int";
        case PrefType::Float: return "float";
        case PrefType::String: return "string";
    }
    return "?";
}

std::string ColumnText(sqlite3_stmt* row, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, column));
    return text ? std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(row, column))) : std::string();
}

// A row is only taken when its type name and the value's storage class agree.
std::optional<PrefEntry> ReadRow(sqlite3_stmt* row) {
    PrefEntry entry;
    entry.key = ColumnText(row, 0);
    const std::string type = ColumnText(row, 1);
    const int storage = sqlite3_column_type(row, 2);
    if (type == "int" && storage == SQLITE_INTEGER) {
        entry.type = PrefType::Int;
        entry.intValue = sqlite3_column_int64(row, 2);
    } else if (type == "float" && (storage == SQLITE_FLOAT || storage == SQLITE_INTEGER)) {
        entry.type = PrefType::Float;
        entry.floatValue = sqlite3_column_double(row, 2);
    } else if (type == "string" && storage == SQLITE_TEXT) {
        entry.type = PrefType::String;
        entry.stringValue = ColumnText(row, 2);
    } else {
        return std::nullopt;
    }
    return entry;
}

class SqlitePrefStore final : public CachedPrefStore {
public:
    static std::unique_ptr<PrefStore> Open(const std::string& path, Checkpoints checkpoints);

    void Checkpoint() override {
        if (checkpointer_) {
            if (!checkpointer_->CheckpointNow()) ReportCheckpointFailure();
            return;
        }
        int logFrames = 0, checkpointed = 0;
        if (sqlite3_wal_checkpoint_v2(db_.get(), nullptr, SQLITE_CHECKPOINT_FULL, &logFrames, &checkpointed) !=
            SQLITE_OK) {
            Log::Warning("[Prefs] Checkpoint of " + path_ + " failed: " + sqlite3_errmsg(db_.get()));
        }
    }

    void BeginStep() override { ++stepDepth_; }
    bool EndStep() override {
        if (stepDepth_ == 0 || --stepDepth_ > 0 || pending_.empty()) return true;
        return WritePending();
    }
    long long Transactions() const override { return transactions_; }

protected:
    bool Persist(const std::string& key, Change change) override {
        // An unchanged value is already on disk unless an earlier write of it failed and is still pending.
        if (change == Change::Unchanged && pending_.empty()) return true;
        if (change == Change::Changed) pending_.insert(key);
        // Inside a step the write waits for the step's end, so the step's sets share one transaction.
        if (stepDepth_ > 0) return true;
        return WritePending();
    }

private:
    SqlitePrefStore(std::string path, Database db) : path_(std::move(path)), db_(std::move(db)) {}
    bool Prepare();
    bool LoadAll();
    bool Run(const Statement& statement);
    bool WriteOne(const std::string& key);
    bool WritePending();
    void ReportFailure();
    void ReportCheckpointFailure();
    void StartCheckpoints(Checkpoints checkpoints);

    std::string path_;
    Database db_;
    // Declared after the connection so it stops before the connection closes.
    std::unique_ptr<PrefCheckpointer> checkpointer_;
    Statement upsert_, remove_, begin_, commit_, rollback_;
    // Keys whose last change is not on disk yet: a failed write is retried with the next one.
    std::set<std::string> pending_;
    bool failing_ = false;
    int stepDepth_ = 0;
    long long transactions_ = 0;
};

bool Exec(sqlite3* db, const char* sql) { return sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK; }

// The first column of the first row, or "" when the query fails.
std::string QueryText(sqlite3* db, const char* sql) {
    sqlite3_stmt* raw = nullptr;
    if (sqlite3_prepare_v2(db, sql, -1, &raw, nullptr) != SQLITE_OK) return "";
    Statement query(raw);
    return sqlite3_step(raw) == SQLITE_ROW ? ColumnText(raw, 0) : "";
}

enum class FileKind { Store, Foreign, NotADatabase };

// A new (empty) database becomes a store; a database with tables must already hold our table.
FileKind Inspect(sqlite3* db) {
    const std::string tables = QueryText(db, "SELECT count(*) FROM sqlite_master");
    if (tables.empty()) return FileKind::NotADatabase;
    if (tables == "0") return FileKind::Store;
    sqlite3_stmt* raw = nullptr;
    const bool ours = sqlite3_prepare_v2(db, "SELECT key, type, value FROM prefs", -1, &raw, nullptr) == SQLITE_OK;
    sqlite3_finalize(raw);
    return ours ? FileKind::Store : FileKind::Foreign;
}

bool SqlitePrefStore::Prepare() {
    const std::pair<Statement*, const char*> statements[] = {
        {&upsert_, "INSERT OR REPLACE INTO prefs(key, type, value) VALUES(?1, ?2, ?3)"},
        {&remove_, "DELETE FROM prefs WHERE key = ?1"},
        {&begin_, "BEGIN IMMEDIATE"},
        {&commit_, "COMMIT"},
        {&rollback_, "ROLLBACK"},
    };
    for (const auto& [statement, sql] : statements) {
        sqlite3_stmt* raw = nullptr;
        if (sqlite3_prepare_v3(db_.get(), sql, -1, SQLITE_PREPARE_PERSISTENT, &raw, nullptr) != SQLITE_OK) {
            return false;
        }
        statement->reset(raw);
    }
    return true;
}

bool SqlitePrefStore::LoadAll() {
    sqlite3_stmt* raw = nullptr;
    if (sqlite3_prepare_v2(db_.get(), "SELECT key, type, value FROM prefs", -1, &raw, nullptr) != SQLITE_OK) {
        return false;
    }
    Statement select(raw);
    int rc;
    while ((rc = sqlite3_step(raw)) == SQLITE_ROW) {
        if (auto entry = ReadRow(raw)) {
            Preload(std::move(*entry));
        } else {
            Log::Warning("[Prefs] Skipping an unreadable entry in " + path_);
        }
    }
    return rc == SQLITE_DONE;
}

bool SqlitePrefStore::Run(const Statement& statement) {
    const int rc = sqlite3_step(statement.get());
    sqlite3_reset(statement.get());
    sqlite3_clear_bindings(statement.get());
    return rc == SQLITE_DONE;
}

bool SqlitePrefStore::WriteOne(const std::string& key) {
    auto it = Entries().find(key);
    if (it == Entries().end()) {
        sqlite3_bind_text(remove_.get(), 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
        return Run(remove_);
    }
    const PrefEntry& e = it->second;
    sqlite3_stmt* s = upsert_.get();
    sqlite3_bind_text(s, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    sqlite3_bind_text(s, 2, TypeName(e.type), -1, SQLITE_STATIC);
    switch (e.type) {
        case PrefType::Int: sqlite3_bind_int64(s, 3, e.intValue); break;
        case PrefType::Float: sqlite3_bind_double(s, 3, e.floatValue); break;
        case PrefType::String:
            sqlite3_bind_text(s, 3, e.stringValue.data(), static_cast<int>(e.stringValue.size()), SQLITE_STATIC);
            break;
    }
    return Run(upsert_);
}

bool SqlitePrefStore::WritePending() {
    bool ok = Run(begin_);
    for (auto it = pending_.begin(); ok && it != pending_.end(); ++it) ok = WriteOne(*it);
    ok = ok && Run(commit_);
    if (!ok) {
        ReportFailure();
        // A failed commit may already have rolled back; only an open transaction needs it.
        if (!sqlite3_get_autocommit(db_.get())) Run(rollback_);
        return false;
    }
    pending_.clear();
    ++transactions_;
    if (failing_) {
        failing_ = false;
        Log::Info("[Prefs] Writes to " + path_ + " succeed again");
    }
    if (checkpointer_) ReportCheckpointFailure();
    return true;
}

// Called after a write and after a checkpoint asked for; logs a failure of the checkpoint thread once per
// streak. The log stays on the game's thread.
void SqlitePrefStore::ReportCheckpointFailure() {
    if (auto why = checkpointer_->TakeFailure()) {
        Log::Warning("[Prefs] Cannot fold the log of " + path_ + " into the file: " + *why +
                     "; the writes are safe in the log and folding is retried");
    }
}

void SqlitePrefStore::StartCheckpoints(Checkpoints checkpoints) {
    // The checkpoint thread holds some of the log's locks for moments; a write that meets one waits for it.
    sqlite3_busy_timeout(db_.get(), 100);
    if (checkpoints == Checkpoints::OnlyWhenAsked) {
        sqlite3_wal_autocheckpoint(db_.get(), 0);
        return;
    }
    checkpointer_ = PrefCheckpointer::Start(path_);
    if (!checkpointer_) {
        Log::Warning("[Prefs] No checkpoint thread for " + path_ + "; SQLite folds the log on the game's thread");
        return;
    }
    // Replaces SQLite's own checkpoints on the game's thread with a word to the checkpoint thread.
    sqlite3_wal_hook(
        db_.get(),
        [](void* checkpointer, sqlite3*, const char*, int logFrames) {
            static_cast<PrefCheckpointer*>(checkpointer)->Wrote(logFrames);
            return SQLITE_OK;
        },
        checkpointer_.get());
}

void SqlitePrefStore::ReportFailure() {
    if (failing_) return;
    failing_ = true;
    Log::Error("[Prefs] Cannot write to " + path_ + ": " + sqlite3_errmsg(db_.get()) +
               "; keeping the values in memory and retrying on the next write");
}

std::unique_ptr<PrefStore> SqlitePrefStore::Open(const std::string& path, Checkpoints checkpoints) {
    auto refuse = [&](const std::string& why) -> std::unique_ptr<PrefStore> {
        Log::Error("[Prefs] Cannot open the preference store " + path + ": " + why);
        return nullptr;
    };
    const std::filesystem::path parent = std::filesystem::path(path).parent_path();
    std::error_code ec;
    if (!parent.empty()) std::filesystem::create_directories(parent, ec);
    if (ec) return refuse("cannot create the folder (" + ec.message() + ")");

    sqlite3* raw = nullptr;
    const int rc = sqlite3_open_v2(path.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    Database db(raw);
    if (rc != SQLITE_OK) return refuse(raw ? sqlite3_errmsg(raw) : "out of memory");
    sqlite3_extended_result_codes(raw, 1);

    // Look before changing anything: a file that is not ours is left exactly as it was.
    switch (Inspect(raw)) {
        case FileKind::NotADatabase: return refuse(sqlite3_errmsg(raw));
        case FileKind::Foreign: return refuse("the file holds other data, not a preference store");
        case FileKind::Store: break;
    }
    // A new file gets small pages: the saved game's few kilobytes are rewritten on every placement, and the
    // log takes whole pages, so 1 KB pages write about half of what 4 KB pages do. A file that already
    // holds pages keeps its size (the pragma does nothing there).
    Exec(raw, "PRAGMA page_size=1024");
    // WAL keeps a crash from tearing a write; NORMAL syncs at checkpoints only (see docs/storage.md).
    if (QueryText(raw, "PRAGMA journal_mode=WAL") != "wal") return refuse("cannot switch to a write-ahead log");
    if (!Exec(raw, "PRAGMA synchronous=NORMAL") ||
        !Exec(raw, "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY NOT NULL, type TEXT NOT NULL, value)"
                   " WITHOUT ROWID")) {
        return refuse(sqlite3_errmsg(raw));
    }

    std::unique_ptr<SqlitePrefStore> store(new SqlitePrefStore(path, std::move(db)));
    if (!store->LoadAll() || !store->Prepare()) return refuse(sqlite3_errmsg(store->db_.get()));
    store->StartCheckpoints(checkpoints);
    return store;
}

}  // namespace

std::unique_ptr<PrefStore> OpenSqlitePrefStore(const std::string& path, Checkpoints checkpoints) {
    return SqlitePrefStore::Open(path, checkpoints);
}

}  // namespace eng
