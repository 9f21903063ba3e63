// The preference store on disk: one SQLite table in WAL mode, and a second one for the rows of long texts,
// kept packed (platform/prefs_packed.h). Every entry is read into memory at open, so gets never touch the disk; every set
// is one committed transaction before it returns, or, inside a step, every set of the step is one
// transaction when the step ends.
#include "platform/log.h"
#include "platform/prefs.h"
#include "platform/prefs_cache.h"
#include "platform/prefs_packed.h"
#include "platform/compat.h"
#include "platform/prefs_row_check.h"
#include "platform/prefs_checkpointer.h"
#include "platform/log_text.h"

#include <sqlite3.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <vector>

using namespace std::string_literals;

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

// A row is taken as the value its storage holds; a type name that disagrees (written by something other
// than this game) is logged with the key, and the typed reads say what they make of the value.
std::optional<PrefEntry> ReadRow(sqlite3_stmt* row, const std::string& path) {
    PrefEntry entry;
    entry.key = ColumnText(row, 0);
    const std::string type = ColumnText(row, 1);
    switch (sqlite3_column_type(row, 2)) {
        case SQLITE_INTEGER:
            entry.type = PrefType::Int;
            entry.intValue = sqlite3_column_int64(row, 2);
            break;
        case SQLITE_FLOAT:
            entry.type = PrefType::Float;
            entry.floatValue = sqlite3_column_double(row, 2);
            break;
        case SQLITE_TEXT:
            entry.type = PrefType::String;
            entry.stringValue = ColumnText(row, 2);
            break;
        default: return std::nullopt;
    }
    // A float row may hold a whole number: SQLite stores 500.0 as the integer 500.
    if (type == "float" && entry.type == PrefType::Int) {
        entry.type = PrefType::Float;
        entry.floatValue = static_cast<double>(entry.intValue);
    } else if (type != TypeName(entry.type)) {
        Log::Warning("[Prefs] The entry \"" + PrintableForLog(entry.key, 80) + "\" in " + path + " is marked \"" + PrintableForLog(type, 10) +
                     "\" but holds a " + TypeName(entry.type) + "; it is read as one");
    }
    return entry;
}

// A row whose value is the header of a packed text: its key and the header.
std::optional<std::pair<std::string, prefs_packed::Header>> HeaderRow(sqlite3_stmt* row) {
    if (sqlite3_column_type(row, 2) != SQLITE_BLOB) return std::nullopt;
    const auto* bytes = static_cast<const char*>(sqlite3_column_blob(row, 2));
    auto header = prefs_packed::DecodeHeader(std::string_view(bytes ? bytes : "", static_cast<std::size_t>(sqlite3_column_bytes(row, 2))));
    if (!header) return std::nullopt;
    return std::make_pair(ColumnText(row, 0), *header);
}

std::string ColumnBytes(sqlite3_stmt* row, int column) {
    const auto* bytes = static_cast<const char*>(sqlite3_column_blob(row, column));
    return bytes ? std::string(bytes, static_cast<std::size_t>(sqlite3_column_bytes(row, column))) : std::string();
}

// The text a header and its rows hold, as a string entry; none when the rows do not match the header.
std::optional<PrefEntry> UnpackedEntry(const std::string& key, const prefs_packed::Header& header, const prefs_packed::Rows* rows) {
    auto text = prefs_packed::Unpack(rows ? *rows : prefs_packed::Rows{}, header);
    if (!text) return std::nullopt;
    PrefEntry entry;
    entry.key = key;
    entry.type = PrefType::String;
    entry.stringValue = std::move(*text);
    return entry;
}

bool HasPartsTable(sqlite3* db);

// The rows of the table as key, type, value and check; a table from before the checks gives no check.
std::string SelectRows(sqlite3* db, const char* order = "") {
    const char* check = prefs_row_check::TableHasChecks(db) ? prefs_row_check::kColumn : "NULL";
    return std::string("SELECT key, type, value, ") + check + " FROM prefs" + order;
}

std::string DamagedRowText(const std::string& key) {
    return "the stored value of \"" + PrintableForLog(key, 80) + "\" does not match its check";
}

class SqlitePrefStore final : public CachedPrefStore {
public:
    static std::unique_ptr<PrefStore> Open(const std::string& path, Checkpoints checkpoints, StoreAccess access);
    ~SqlitePrefStore() override {
        // Writes still held when the game ends are a step that finished; they go in with the last transaction,
        // as do writes that failed and wait for their next try.
        holds_ = 0;
        if (!pending_.empty()) WritePending();
    }

    void HoldWrites() override { ++holds_; }
    void ReleaseWrites() override {
        if (holds_ == 0 || --holds_ > 0 || pending_.empty() || !MayRetry()) return;
        WritePending();
    }
    bool Saves() const override { return access_ == StoreAccess::ReadWrite; }
    bool WritesFailing() const override { return failing_; }

    void Checkpoint() override {
        if (access_ == StoreAccess::ReadOnly) return;
        // Asked for when the game may end soon: what is held goes in first. The caller has finished its steps.
        if (!pending_.empty() && !WritePending()) ReportUnsaved();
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

    long long Transactions() const override { return transactions_; }

protected:
    bool Persist(const std::string& key, Change change) override {
        if (access_ == StoreAccess::ReadOnly) return change == Change::Unchanged;
        // An unchanged value is already on disk unless an earlier write of it failed and is still pending.
        if (change == Change::Unchanged && pending_.empty()) return true;
        if (change == Change::Changed) pending_.insert(key);
        if (holds_ > 0) return true;
        return MayRetry() && WritePending();
    }

private:
    SqlitePrefStore(std::string path, Database db, StoreAccess access)
        : path_(std::move(path)), db_(std::move(db)), access_(access) {}
    bool Prepare();
    enum class Load { Read, Damaged, Failed };
    // Fills the view; a text whose parts do not match their header is damage, said in `damage`.
    Load LoadAll(std::string& damage);
    // Writes what was saved from a damaged store into this fresh one.
    bool Adopt(std::map<std::string, PrefEntry> entries);
    static std::unique_ptr<PrefStore> OpenFresh(const std::string& path, Checkpoints checkpoints, sqlite3* damaged,
                                                const std::string& damage = "");
    bool Run(const Statement& statement);
    bool WriteOne(const std::string& key);
    bool Bind(const Statement& statement, const std::string& key, long long place, const std::string* bytes);
    bool WritePending();
    void ReportFailure();
    void ReportUnsaved();
    // A disk that stays full cost a failed transaction on every frame, six times the processor time of the
    // whole run: after a failure the next try waits (kFirstWriteRetry, doubling).
    bool MayRetry() const { return !failing_ || std::chrono::steady_clock::now() >= retryAt_; }
    std::chrono::steady_clock::time_point retryAt_{};
    std::chrono::milliseconds retryDelay_{0};
    void ReportCheckpointFailure();
    void StartCheckpoints(Checkpoints checkpoints);

    std::string path_;
    Database db_;
    StoreAccess access_;
    int holds_ = 0;  // open write groups
    // Declared after the connection so it stops before the connection closes.
    std::unique_ptr<PrefCheckpointer> checkpointer_;
    Statement upsert_, remove_, begin_, commit_, rollback_, putPart_, removePart_, removeParts_;
    // The rows on disk of every packed text, and what the transaction under way makes of them.
    std::map<std::string, prefs_packed::Rows> parts_, staged_;
    // Keys whose last change is not on disk yet: a failed write is retried with the next one.
    std::set<std::string> pending_;
    bool failing_ = false;
    int logFrames_ = 0;  // frames in the log after the latest commit
    void BoundLog();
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

// Whether a failure means the file's bytes are damaged, as opposed to a lock, a full disk or a missing right.
bool Damaged(int code) {
    const int primary = code & 0xff;
    return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

bool HasPartsTable(sqlite3* db) {
    return QueryText(db, "SELECT count(*) FROM sqlite_master WHERE type = 'table' AND name = 'prefs_parts'") == "1";
}

// Every row of a damaged table that still reads, handed to `take`: a scan from the first key up to the damage,
// and one from the last key down to it (the table is ordered by key, so the second finds what lies past the
// damage). False when some rows could not be read.
bool ScanFromBothEnds(sqlite3* db, const char* forward, const char* backward, const std::function<void(sqlite3_stmt*)>& take) {
    bool complete = true;
    for (const char* sql : {forward, backward}) {
        sqlite3_stmt* raw = nullptr;
        if (sqlite3_prepare_v2(db, sql, -1, &raw, nullptr) != SQLITE_OK) {
            complete = false;
            continue;
        }
        Statement scan(raw);
        int rc;
        while ((rc = sqlite3_step(raw)) == SQLITE_ROW) take(raw);
        complete = rc == SQLITE_DONE;
        if (complete) break;  // this scan read everything
    }
    return complete;
}

// Every entry of a damaged store that still reads. A packed text is kept only when all of its rows read and
// it matches its checksum: never half a saved game, nor one with a changed byte. The keys of packed texts that
// could not be read go into `lost` when given.
std::map<std::string, PrefEntry> SalvageEntries(sqlite3* db, const std::string& path, bool& complete,
                                                std::vector<std::string>* lost = nullptr) {
    std::map<std::string, PrefEntry> kept;
    std::map<std::string, prefs_packed::Header> headers;
    std::set<std::string> failedChecks;
    complete = ScanFromBothEnds(db, SelectRows(db, " ORDER BY key").c_str(), SelectRows(db, " ORDER BY key DESC").c_str(),
                                [&](sqlite3_stmt* row) {
                                    if (prefs_row_check::Verify(row) == prefs_row_check::State::Damaged) {
                                        failedChecks.insert(ColumnText(row, 0));
                                    } else if (auto header = HeaderRow(row)) {
                                        headers.insert(std::move(*header));
                                    } else if (auto entry = ReadRow(row, path)) {
                                        kept.emplace(entry->key, std::move(*entry));
                                    }
                                });
    // A row that fails its check is lost, never kept changed.
    if (!failedChecks.empty()) complete = false;
    if (lost) lost->insert(lost->end(), failedChecks.begin(), failedChecks.end());
    if (headers.empty()) return kept;
    std::map<std::string, std::map<long long, std::string>> found;
    if (HasPartsTable(db)) {
        ScanFromBothEnds(db, "SELECT key, place, bytes FROM prefs_parts ORDER BY key, place",
                         "SELECT key, place, bytes FROM prefs_parts ORDER BY key DESC, place DESC",
                         [&](sqlite3_stmt* row) { found[ColumnText(row, 0)].emplace(sqlite3_column_int64(row, 1), ColumnBytes(row, 2)); });
    }
    for (const auto& [key, header] : headers) {
        prefs_packed::Rows rows;
        for (auto& [place, bytes] : found[key]) rows.push_back({place, std::move(bytes)});
        if (auto entry = UnpackedEntry(key, header, &rows)) {
            kept.emplace(key, std::move(*entry));
        } else {
            complete = false;
            if (lost) lost->push_back(key);
        }
    }
    return kept;
}

// A damaged header often keeps everything behind it readable: a copy with the header's fixed fields written
// back (the magic text, and a page size when it is not one SQLite can have) is read as the store would be.
// The copy and its log copy sit beside the store and are removed afterwards.
std::map<std::string, PrefEntry> SalvageWithHeaderRepaired(const std::string& path, bool& complete) {
    namespace fs = std::filesystem;
    const std::string copy = path + ".salvage";
    std::error_code ec;
    for (const char* suffix : {"", "-wal", "-shm"}) fs::remove(copy + suffix, ec);
    complete = false;
    std::map<std::string, PrefEntry> kept;
    fs::copy_file(path, copy, ec);
    if (ec) return kept;
    if (fs::exists(path + "-wal", ec)) fs::copy_file(path + "-wal", copy + "-wal", ec);
    if (std::FILE* f = std::fopen(copy.c_str(), "r+b")) {
        unsigned char header[100] = {};
        const std::size_t got = std::fread(header, 1, sizeof header, f);
        if (got == sizeof header) {
            std::memcpy(header, "SQLite format 3", 16);
            const unsigned pageSize = header[16] << 8 | header[17];
            const bool validSize = pageSize == 1 || (pageSize >= 512 && (pageSize & (pageSize - 1)) == 0);
            if (!validSize) header[16] = 0x10, header[17] = 0x00;  // 4096, SQLite's default
            std::fseek(f, 0, SEEK_SET);
            std::fwrite(header, 1, sizeof header, f);
        }
        std::fclose(f);
    }
    sqlite3* raw = nullptr;
    if (sqlite3_open_v2(copy.c_str(), &raw, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        Database db(raw);
        sqlite3_db_config(raw, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
        kept = SalvageEntries(raw, copy, complete);
    } else {
        sqlite3_close(raw);
    }
    for (const char* suffix : {"", "-wal", "-shm"}) fs::remove(copy + suffix, ec);
    return kept;
}

std::string KeyList(const std::map<std::string, PrefEntry>& entries) {
    std::string list;
    for (const auto& [key, entry] : entries) list += (list.empty() ? "" : ", ") + PrintableForLog(key, 40);
    return list.empty() ? "none" : list;
}

// The moment of setting aside, in the name: "20261231T162600Z".
std::string FileStamp() {
    const std::time_t now = std::time(nullptr);
    std::tm utc {};
    gmtime_r(&now, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%dT%H%M%SZ", &utc);
    return text;
}

// Moves the store and its log files out of the way under one new name; false when they stay. The log goes
// first: a log left behind would be replayed into the fresh store that takes the name.
bool MoveAside(const std::string& path, std::string& asideName) {
    namespace fs = std::filesystem;
    std::string base = path + ".damaged-" + FileStamp();
    std::error_code ec;
    for (int n = 2; fs::exists(base, ec); ++n) base = path + ".damaged-" + FileStamp() + "-" + std::to_string(n);
    std::vector<std::pair<std::string, std::string>> moved;
    for (const char* suffix : {"-wal", "-journal", "-shm", ""}) {
        const std::string from = path + suffix;
        std::error_code missing;
        if (!fs::exists(from, missing)) continue;
        fs::rename(from, base + suffix, ec);
        if (ec) {
            for (const auto& [was, now] : moved) fs::rename(now, was, missing);
            return false;
        }
        moved.emplace_back(from, base + suffix);
    }
    asideName = base;
    return true;
}

// `path` as an SQLite file address that asks for the file to be read as it stands.
std::string ImmutableUri(const std::string& path) {
    static const char kHex[] = "0123456789ABCDEF";
    std::string uri = "file:";
    for (unsigned char c : std::filesystem::absolute(path).string()) {
        if (std::isalnum(c) || c == '/' || c == '-' || c == '_' || c == '.' || c == '~') {
            uri += static_cast<char>(c);
        } else {
            uri += '%';
            uri += kHex[c >> 4];
            uri += kHex[c & 0xF];
        }
    }
    return uri + "?immutable=1";
}

// A read of a store whose folder cannot be written to; none when that fails as well. Frames still in its log
// are not read: said in the log, with their size.
Database OpenImmutable(const std::string& path) {
    sqlite3* raw = nullptr;
    const int rc = sqlite3_open_v2(ImmutableUri(path).c_str(), &raw, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
    Database db(raw);
    if (rc != SQLITE_OK) return nullptr;
    sqlite3_extended_result_codes(raw, 1);
    std::error_code ec;
    const auto logBytes = std::filesystem::file_size(path + "-wal", ec);
    if (!ec && logBytes > 0) {
        Log::Warning("[Prefs] " + path + " is read as its main file stands: its folder cannot be written to, so the " +
                     std::to_string(logBytes) + " bytes of its log are not read");
    }
    return db;
}

bool SqlitePrefStore::Prepare() {
    const std::pair<Statement*, const char*> statements[] = {
        {&upsert_, "INSERT OR REPLACE INTO prefs(key, type, value, checksum) VALUES(?1, ?2, ?3, ?4)"},
        {&remove_, "DELETE FROM prefs WHERE key = ?1"},
        {&begin_, "BEGIN IMMEDIATE"},
        {&commit_, "COMMIT"},
        {&rollback_, "ROLLBACK"},
        {&putPart_, "INSERT OR REPLACE INTO prefs_parts(key, place, bytes) VALUES(?1, ?2, ?3)"},
        {&removePart_, "DELETE FROM prefs_parts WHERE key = ?1 AND place = ?2"},
        {&removeParts_, "DELETE FROM prefs_parts WHERE key = ?1"},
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

SqlitePrefStore::Load SqlitePrefStore::LoadAll(std::string& damage) {
    auto failed = [&] { return Damaged(sqlite3_extended_errcode(db_.get())) ? Load::Damaged : Load::Failed; };
    sqlite3_stmt* raw = nullptr;
    int rc = SQLITE_DONE;
    // A file written before texts were packed has no table of packed rows; read-only, it is not made.
    if (HasPartsTable(db_.get())) {
        if (sqlite3_prepare_v2(db_.get(), "SELECT key, place, bytes FROM prefs_parts ORDER BY key, place", -1, &raw, nullptr) != SQLITE_OK) {
            return failed();
        }
        Statement parts(raw);
        while ((rc = sqlite3_step(raw)) == SQLITE_ROW) parts_[ColumnText(raw, 0)].push_back({sqlite3_column_int64(raw, 1), ColumnBytes(raw, 2)});
        if (rc != SQLITE_DONE) return failed();
    }
    if (sqlite3_prepare_v2(db_.get(), SelectRows(db_.get()).c_str(), -1, &raw, nullptr) != SQLITE_OK) {
        return failed();
    }
    Statement select(raw);
    while ((rc = sqlite3_step(raw)) == SQLITE_ROW) {
        if (prefs_row_check::Verify(raw) == prefs_row_check::State::Damaged) {
            const std::string what = DamagedRowText(ColumnText(raw, 0));
            // As a packed text that fails its checksum: set aside and salvaged, or, read-only, left out.
            if (access_ == StoreAccess::ReadWrite) {
                damage = what;
                return Load::Damaged;
            }
            Log::Error("[Prefs] In " + path_ + ", " + what + "; the entry is not read");
            continue;
        }
        if (auto header = HeaderRow(raw)) {
            const auto it = parts_.find(header->first);
            if (auto entry = UnpackedEntry(header->first, header->second, it == parts_.end() ? nullptr : &it->second)) {
                Preload(std::move(*entry));
                continue;
            }
            const std::string what = "the packed rows of \"" + PrintableForLog(header->first, 80) + "\" do not match their checksum";
            // A store that can be written is set aside and salvaged; one that cannot shows what still reads.
            if (access_ == StoreAccess::ReadWrite) {
                damage = what;
                return Load::Damaged;
            }
            Log::Error("[Prefs] In " + path_ + ", " + what + "; the entry is not read");
        } else if (auto entry = ReadRow(raw, path_)) {
            Preload(std::move(*entry));
        } else {
            Log::Warning("[Prefs] Skipping an entry without a value in " + path_);
        }
    }
    return rc == SQLITE_DONE ? Load::Read : failed();
}

bool SqlitePrefStore::Run(const Statement& statement) {
    const int rc = sqlite3_step(statement.get());
    sqlite3_reset(statement.get());
    sqlite3_clear_bindings(statement.get());
    return rc == SQLITE_DONE;
}

bool SqlitePrefStore::Bind(const Statement& statement, const std::string& key, long long place, const std::string* bytes) {
    sqlite3_stmt* s = statement.get();
    sqlite3_bind_text(s, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    sqlite3_bind_int64(s, 2, place);
    if (bytes) sqlite3_bind_blob(s, 3, bytes->data(), static_cast<int>(bytes->size()), SQLITE_STATIC);
    return Run(statement);
}

bool SqlitePrefStore::WriteOne(const std::string& key) {
    auto it = Entries().find(key);
    const auto stored = parts_.find(key);
    const bool hasParts = stored != parts_.end() && !stored->second.empty();
    std::optional<prefs_packed::Plan> plan;
    if (it != Entries().end() && it->second.type == PrefType::String && it->second.stringValue.size() > prefs_packed::kPackAbove) {
        plan = prefs_packed::Pack(hasParts ? stored->second : prefs_packed::Rows{}, it->second.stringValue);
    }
    const bool inParts = plan.has_value();
    // Packed rows a value no longer needs go with it.
    if (hasParts && !inParts) {
        sqlite3_bind_text(removeParts_.get(), 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
        if (!Run(removeParts_)) return false;
        staged_[key] = {};
    }
    if (it == Entries().end()) {
        sqlite3_bind_text(remove_.get(), 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
        return Run(remove_);
    }
    const PrefEntry& e = it->second;
    sqlite3_stmt* s = upsert_.get();
    if (inParts) {
        // The rows whose bytes changed are written; the value's own row gets the new header.
        for (long long place : plan->removed) {
            if (!Bind(removePart_, key, place, nullptr)) return false;
        }
        for (const prefs_packed::Row& row : plan->written) {
            if (!Bind(putPart_, key, row.place, &row.bytes)) return false;
        }
        const std::string header = prefs_packed::EncodeHeader(plan->header);
        sqlite3_bind_text(s, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
        sqlite3_bind_text(s, 2, TypeName(e.type), -1, SQLITE_STATIC);
        sqlite3_bind_blob(s, 3, header.data(), static_cast<int>(header.size()), SQLITE_TRANSIENT);
        sqlite3_bind_int64(s, 4, prefs_row_check::Of(key, TypeName(e.type), prefs_row_check::Kind::Bytes, header));
        staged_[key] = std::move(plan->after);
        return Run(upsert_);
    }
    const char* type = TypeName(e.type);
    sqlite3_bind_text(s, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    sqlite3_bind_text(s, 2, type, -1, SQLITE_STATIC);
    switch (e.type) {
        case PrefType::Int:
            sqlite3_bind_int64(s, 3, e.intValue);
            sqlite3_bind_int64(s, 4, prefs_row_check::OfInt(key, type, e.intValue));
            break;
        case PrefType::Float:
            sqlite3_bind_double(s, 3, e.floatValue);
            sqlite3_bind_int64(s, 4, prefs_row_check::OfFloat(key, type, e.floatValue));
            break;
        case PrefType::String:
            sqlite3_bind_text(s, 3, e.stringValue.data(), static_cast<int>(e.stringValue.size()), SQLITE_STATIC);
            sqlite3_bind_int64(s, 4, prefs_row_check::Of(key, type, prefs_row_check::Kind::Text, e.stringValue));
            break;
    }
    return Run(upsert_);
}

bool SqlitePrefStore::WritePending() {
    bool ok = Run(begin_);
    for (auto it = pending_.begin(); ok && it != pending_.end(); ++it) ok = WriteOne(*it);
    ok = ok && Run(commit_);
    if (!ok) {
        staged_.clear();  // the parts on disk are as they were
        ReportFailure();
        // A failed commit may already have rolled back; only an open transaction needs it.
        if (!sqlite3_get_autocommit(db_.get())) Run(rollback_);
        return false;
    }
    pending_.clear();
    for (auto& [key, parts] : staged_) {
        if (parts.empty()) {
            parts_.erase(key);
        } else {
            parts_[key] = std::move(parts);
        }
    }
    staged_.clear();
    BoundLog();
    ++transactions_;
    if (failing_) {
        failing_ = false;
        Log::Info("[Prefs] Writes to " + path_ + " succeed again");
    }
    if (checkpointer_) ReportCheckpointFailure();
    return true;
}

void SqlitePrefStore::BoundLog() {
    if (!checkpointer_ || logFrames_ < PrefCheckpointer::kRestartLogFrames) return;
    // On the thread, which may be folding already: it takes this request as soon as its round is over.
    if (checkpointer_->CheckpointNow(PrefCheckpointer::Log::StartOver)) logFrames_ = 0;
    ReportCheckpointFailure();
}

// Called after a write and after a checkpoint asked for; logs a failure of the checkpoint thread once per
// streak. The log stays on the game's thread.
void SqlitePrefStore::ReportCheckpointFailure() {
    if (auto why = checkpointer_->TakeFailure()) {
        // The log holds the writes only when they were made: after a failed write they are in memory alone.
        const bool inLog = !failing_ && pending_.empty();
        Log::Warning("[Prefs] Cannot fold the log of " + path_ + " into the file: " + *why +
                     (inLog ? "; the writes are safe in the log and folding is retried"
                            : "; folding is retried, and the writes that failed are kept in memory and retried"));
    }
}

void SqlitePrefStore::StartCheckpoints(Checkpoints checkpoints) {
    // The checkpoint thread holds some of the log's locks for moments; a write that meets one waits for it.
    sqlite3_busy_timeout(db_.get(), 100);
    if (checkpoints == Checkpoints::OnlyWhenAsked) {
        sqlite3_wal_autocheckpoint(db_.get(), 0);
        return;
    }
    // With no worker thread SQLite folds the log on the game's thread, as it does by itself.
    if constexpr (kWorkers == Workers::Inline) return;
    checkpointer_ = PrefCheckpointer::Start(path_);
    if (!checkpointer_) {
        Log::Warning("[Prefs] No checkpoint thread for " + path_ + "; SQLite folds the log on the game's thread");
        return;
    }
    // Replaces SQLite's own checkpoints on the game's thread with a word to the checkpoint thread.
    sqlite3_wal_hook(
        db_.get(),
        [](void* self, sqlite3*, const char*, int logFrames) {
            auto* store = static_cast<SqlitePrefStore*>(self);
            store->logFrames_ = logFrames;
            store->checkpointer_->Wrote(logFrames);
            return SQLITE_OK;
        },
        this);
}

bool SqlitePrefStore::Adopt(std::map<std::string, PrefEntry> entries) {
    for (auto& [key, entry] : entries) {
        pending_.insert(key);
        Preload(std::move(entry));
    }
    return pending_.empty() || WritePending();
}

// A store whose file is damaged is set aside, not kept in the way: every entry that still reads goes into a
// fresh store at the same path, the log says what was kept and what may be lost, and saving goes on.
std::unique_ptr<PrefStore> SqlitePrefStore::OpenFresh(const std::string& path, Checkpoints checkpoints, sqlite3* damaged,
                                                      const std::string& damage) {
    // Closing the last connection would fold the log into the damaged file and delete it: both are kept as
    // they are, for the copy set aside.
    sqlite3_db_config(damaged, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    bool complete = false;
    std::vector<std::string> lost;
    std::map<std::string, PrefEntry> kept = SalvageEntries(damaged, path, complete, &lost);
    std::string lostKeys;
    for (const std::string& key : lost) lostKeys += (lostKeys.empty() ? "" : ", ") + PrintableForLog(key, 40);
    const std::string why = damage.empty() ? sqlite3_errmsg(damaged) : damage;
    if (kept.empty() && !complete) kept = SalvageWithHeaderRepaired(path, complete);
    sqlite3_close(damaged);
    std::string aside;
    if (!MoveAside(path, aside)) {
        Log::Error("[Prefs] The preference store " + path + " is damaged (" + why + ") and cannot be moved aside");
        return nullptr;
    }
    const std::size_t count = kept.size();
    const std::string keys = KeyList(kept);
    auto fresh = OpenSqlitePrefStore(path, checkpoints, StoreAccess::ReadWrite);
    auto* store = dynamic_cast<SqlitePrefStore*>(fresh.get());
    if (!store) return nullptr;
    if (!store->Entries().empty()) {
        // The name was freed a moment ago: entries there now were written by someone else, and are not mixed in.
        Log::Error("[Prefs] The fresh store " + path + " is not empty");
        return nullptr;
    }
    const bool written = store->Adopt(std::move(kept));
    Log::Error("[Prefs] The preference store " + path + " was damaged (" + why + "); it is kept as " + aside + ". " +
               std::to_string(count) + (count == 1 ? " entry was" : " entries were") + " read from it and saved again (" +
               keys + "); " +
               (complete ? "nothing was lost."s : "entries in the damaged part of the file could not be read and are lost."s) +
               (lostKeys.empty() ? ""s : " Among them: " + lostKeys + ".") +
               (written ? "" : " Writing them failed; they are kept in memory and written with the next save."));
    return fresh;
}

// Said when the game may end soon (it is paused, sent away or ending) while writes still fail: which values
// would be lost with it.
void SqlitePrefStore::ReportUnsaved() {
    std::string keys;
    for (const std::string& key : pending_) keys += (keys.empty() ? "" : ", ") + PrintableForLog(key, 40);
    Log::Error("[Prefs] Writes to " + path_ + " still fail: the values set since the last write that succeeded are not saved (" + keys +
               "); they are written when a write succeeds, and lost if the game ends first");
}

void SqlitePrefStore::ReportFailure() {
    retryDelay_ = failing_ ? std::min(retryDelay_ * 2, kLastWriteRetry) : kFirstWriteRetry;
    retryAt_ = std::chrono::steady_clock::now() + retryDelay_;
    if (failing_) return;
    failing_ = true;
    Log::Error("[Prefs] Cannot write to " + path_ + ": " + sqlite3_errmsg(db_.get()) +
               "; keeping the values in memory and retrying on the next write");
}

std::unique_ptr<PrefStore> SqlitePrefStore::Open(const std::string& path, Checkpoints checkpoints, StoreAccess access) {
    auto refuse = [&](const std::string& why) -> std::unique_ptr<PrefStore> {
        Log::Error("[Prefs] Cannot open the preference store " + path + ": " + why);
        return nullptr;
    };
    const bool readOnly = access == StoreAccess::ReadOnly;
    const std::filesystem::path parent = std::filesystem::path(path).parent_path();
    std::error_code ec;
    if (!parent.empty() && !readOnly) std::filesystem::create_directories(parent, ec);
    if (ec) return refuse("cannot create the folder (" + ec.message() + ")");

    sqlite3* raw = nullptr;
    const int flags = readOnly ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
    const int rc = sqlite3_open_v2(path.c_str(), &raw, flags, nullptr);
    Database db(raw);
    if (rc != SQLITE_OK) return refuse(raw ? sqlite3_errmsg(raw) : "out of memory");
    sqlite3_extended_result_codes(raw, 1);
    if (!readOnly && sqlite3_db_readonly(raw, "main") == 1) {
        // SQLite opens a file this user may not write read-only without a word, and every write would then
        // fail: the store is opened read-only instead, so the game knows from the start that nothing saves.
        db.reset();
        Log::Warning("[Prefs] " + path + " cannot be written to (the file is read-only); it is opened read-only");
        return Open(path, checkpoints, StoreAccess::ReadOnly);
    }
    // Before the first statement: a lock another connection holds for a moment (a reader of this folder,
    // the checkpoint thread of a copy that is closing) is waited for, not taken as a failure to open.
    sqlite3_busy_timeout(raw, 2000);

    // Look before changing anything: a file that is not ours is left exactly as it was.
    FileKind kind = Inspect(raw);
    const int primary = sqlite3_extended_errcode(raw) & 0xff;
    if (kind == FileKind::NotADatabase && readOnly && (primary == SQLITE_CANTOPEN || primary == SQLITE_READONLY || primary == SQLITE_IOERR ||
                                                       primary == SQLITE_FULL)) {
        // A store in a folder this user may not write to, or on a full disk: SQLite cannot make (or grow)
        // the file it shares the log's index in, so it reads the main file as it stands, with no locks
        // (none could be taken anyway).
        Database still = OpenImmutable(path);
        if (still) {
            db = std::move(still);
            raw = db.get();
            kind = Inspect(raw);
        }
    }
    switch (kind) {
        case FileKind::NotADatabase:
            if (!readOnly && Damaged(sqlite3_extended_errcode(raw))) return OpenFresh(path, checkpoints, db.release());
            return refuse(sqlite3_errmsg(raw));
        case FileKind::Foreign: return refuse("the file holds other data, not a preference store");
        case FileKind::Store: break;
    }
    if (readOnly) {
        std::unique_ptr<SqlitePrefStore> store(new SqlitePrefStore(path, std::move(db), access));
        // A fresh file has no table yet: nothing is stored.
        std::string damage;
        if (QueryText(store->db_.get(), "SELECT count(*) FROM sqlite_master") != "0" && store->LoadAll(damage) != Load::Read) {
            return refuse(sqlite3_errmsg(store->db_.get()));
        }
        return store;
    }
    // The default 4 KB pages stay: the table has no row ids, and on 1 KB pages a row of more than about 230
    // bytes spills onto overflow pages, where a damaged page changes a plain value without any read failing,
    // instead of losing the row where the damage check sees it. A packed text is checked by its checksum.
    // WAL keeps a crash from tearing a write; NORMAL syncs at checkpoints only (see docs/storage.md).
    // Without a shared memory map of the files the log's index lives in this connection's memory, which
    // holds the file alone; nothing else opens it there.
    if (kSharedFileMemory == SharedFileMemory::Missing) Exec(raw, "PRAGMA locking_mode=EXCLUSIVE");
    if (QueryText(raw, "PRAGMA journal_mode=WAL") != "wal") {
        if (Damaged(sqlite3_extended_errcode(raw))) return OpenFresh(path, checkpoints, db.release());
        return refuse("cannot switch to a write-ahead log");
    }
    // A log that has grown in a burst is cut back to this when it starts over.
    if (!Exec(raw, "PRAGMA synchronous=NORMAL") || !Exec(raw, "PRAGMA journal_size_limit=1048576") ||
        !Exec(raw, "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY NOT NULL, type TEXT NOT NULL, value, checksum INTEGER)"
                   " WITHOUT ROWID") ||
        // A file from before the checks gets the column; its rows get their checks as they are written.
        (!prefs_row_check::TableHasChecks(raw) && !Exec(raw, "ALTER TABLE prefs ADD COLUMN checksum INTEGER")) ||
        // A tool that changes a row in place (an UPDATE) leaves it unchecked rather than failing its check:
        // the game itself replaces whole rows.
        !Exec(raw, "CREATE TRIGGER IF NOT EXISTS prefs_unchecked AFTER UPDATE OF key, type, value ON prefs"
                   " WHEN NEW.checksum IS OLD.checksum BEGIN UPDATE prefs SET checksum = NULL WHERE key = NEW.key; END") ||
        !Exec(raw, "CREATE TABLE IF NOT EXISTS prefs_parts(key TEXT NOT NULL, place INTEGER NOT NULL, bytes BLOB NOT NULL,"
                   " PRIMARY KEY(key, place)) WITHOUT ROWID")) {
        if (Damaged(sqlite3_extended_errcode(raw))) return OpenFresh(path, checkpoints, db.release());
        return refuse(sqlite3_errmsg(raw));
    }

    // A damaged page would fail a later write (or this load): the file is checked once at launch.
    const std::string check = QueryText(raw, "PRAGMA quick_check");
    if (check != "ok" && (check.empty() ? Damaged(sqlite3_extended_errcode(raw)) : true)) {
        return OpenFresh(path, checkpoints, db.release());
    }
    std::unique_ptr<SqlitePrefStore> store(new SqlitePrefStore(path, std::move(db), access));
    std::string damage;
    switch (store->LoadAll(damage)) {
        case Load::Read: break;
        case Load::Damaged: return OpenFresh(path, checkpoints, store->db_.release(), damage);
        case Load::Failed: return refuse(sqlite3_errmsg(store->db_.get()));
    }
    if (!store->Prepare()) return refuse(sqlite3_errmsg(store->db_.get()));
    store->StartCheckpoints(checkpoints);
    return store;
}

}  // namespace

std::unique_ptr<PrefStore> OpenSqlitePrefStore(const std::string& path, Checkpoints checkpoints, StoreAccess access) {
    return SqlitePrefStore::Open(path, checkpoints, access);
}

}  // namespace eng
