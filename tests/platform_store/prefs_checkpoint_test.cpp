// What the SQLite store writes and when it is folded into the main file: a set of an unchanged value writes
// nothing (unless an earlier write of it failed), and the log reaches the main file by itself within
// seconds of a write, or at once when the game asks.
#include "file_size_cap.h"
#include "platform/log.h"
#include "platform/prefs.h"
#include "platform/prefs_checkpointer.h"
#include "temp_dir.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <chrono>
#include <cmath>
#include <thread>

namespace {

std::uintmax_t LogBytes(const TempDir& dir) {
    std::error_code ec;
    const auto size = std::filesystem::file_size(dir.File("prefs.db-wal"), ec);
    return ec ? 0 : size;
}

TEST(PrefsWrites, SettingTheValueAKeyHoldsWritesNothing) {
    TempDir dir;
    auto store = eng::OpenSqlitePrefStore(dir.File("prefs.db"), eng::Checkpoints::OnlyWhenAsked);
    ASSERT_NE(store, nullptr);
    const std::string saved(17000, 's');
    ASSERT_TRUE(store->SetString("DataInGame", saved));
    ASSERT_TRUE(store->SetInt("Gold", 500));
    ASSERT_TRUE(store->SetFloat("TokenMoney", 0.0f));
    const auto before = LogBytes(dir);
    for (int i = 0; i < 10; ++i) {
        EXPECT_TRUE(store->SetString("DataInGame", saved));
        EXPECT_TRUE(store->SetInt("Gold", 500));
        EXPECT_TRUE(store->SetFloat("TokenMoney", 0.0f));
        EXPECT_TRUE(store->DeleteKey("never stored"));
    }
    EXPECT_EQ(LogBytes(dir), before);

    // Values that compare equal as numbers but are not the same stay distinct.
    struct Change {
        const char* what;
        std::function<bool(eng::PrefStore&)> set;
    };
    const Change changes[] = {
        {"-0 after 0", [](eng::PrefStore& s) { return s.SetFloat("TokenMoney", -0.0f); }},
        {"a float where an int was", [](eng::PrefStore& s) { return s.SetFloat("Gold", 500.0f); }},
        {"one byte more", [&](eng::PrefStore& s) { return s.SetString("DataInGame", saved + "!"); }},
    };
    for (const Change& change : changes) {
        SCOPED_TRACE(change.what);
        const auto logBefore = LogBytes(dir);
        EXPECT_TRUE(change.set(*store));
        EXPECT_GT(LogBytes(dir), logBefore);
    }
    store.reset();
    store = eng::OpenSqlitePrefStore(dir.File("prefs.db"));
    ASSERT_NE(store, nullptr);
    EXPECT_TRUE(std::signbit(store->GetFloat("TokenMoney", 1.0f)));
    EXPECT_EQ(store->GetFloat("Gold"), 500.0f);
    EXPECT_EQ(store->GetString("DataInGame"), saved + "!");
}

TEST(PrefsWrites, AValueWhoseWriteFailedIsWrittenWhenSetAgain) {
    TempDir dir;
    auto store = eng::OpenSqlitePrefStore(dir.File("prefs.db"));
    ASSERT_NE(store, nullptr);
    eng::LogCapture log;
    const std::string big(1 << 20, 'q');
    {
        FileSizeCap cap(LargestFile(dir));
        EXPECT_FALSE(store->SetString("DataInGame", big));
    }
    // The same value again: the memory view already holds it, but the disk does not.
    EXPECT_TRUE(store->SetString("DataInGame", big));
    store.reset();
    store = eng::OpenSqlitePrefStore(dir.File("prefs.db"));
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(store->GetString("DataInGame"), big);
}

// The value under `key` in the main file alone, as a power cut that lost the whole log would leave it.
std::string InMainFile(const TempDir& dir, const char* key) {
    TempDir copy;
    std::filesystem::copy_file(dir.File("prefs.db"), copy.File("prefs.db"));
    sqlite3* db = nullptr;
    std::string value = "<absent>";
    sqlite3_stmt* query = nullptr;
    if (sqlite3_open_v2(copy.File("prefs.db").c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK &&
        sqlite3_prepare_v2(db, "SELECT value FROM prefs WHERE key = ?1", -1, &query, nullptr) == SQLITE_OK) {
        sqlite3_bind_text(query, 1, key, -1, SQLITE_STATIC);
        if (sqlite3_step(query) == SQLITE_ROW) value = reinterpret_cast<const char*>(sqlite3_column_text(query, 0));
    }
    sqlite3_finalize(query);
    sqlite3_close(db);
    return value;
}

TEST(PrefsCheckpoints, TheLogReachesTheMainFileWithinSecondsOfAWrite) {
    TempDir dir;
    auto store = eng::OpenSqlitePrefStore(dir.File("prefs.db"));
    ASSERT_NE(store, nullptr);
    const auto start = std::chrono::steady_clock::now();
    ASSERT_TRUE(store->SetString("DataInGame", "after the first placement"));
    const auto deadline = start + eng::PrefCheckpointer::kDelay * 3;
    while (InMainFile(dir, "DataInGame") != "after the first placement" && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    EXPECT_EQ(InMainFile(dir, "DataInGame"), "after the first placement");
    EXPECT_GE(std::chrono::steady_clock::now() - start, eng::PrefCheckpointer::kDelay / 2)
        << "folding waits a moment, so a run of writes costs one fold";
}

TEST(PrefsCheckpoints, ACheckpointAskedForIsInTheMainFileWhenItReturns) {
    TempDir dir;
    for (auto checkpoints : {eng::Checkpoints::InBackground, eng::Checkpoints::OnlyWhenAsked}) {
        auto store = eng::OpenSqlitePrefStore(dir.File("prefs.db"), checkpoints);
        ASSERT_NE(store, nullptr);
        const std::string value = checkpoints == eng::Checkpoints::InBackground ? "background" : "when asked";
        ASSERT_TRUE(store->SetString("Language", value));
        store->Checkpoint();
        EXPECT_EQ(InMainFile(dir, "Language"), value);
    }
}

}  // namespace
