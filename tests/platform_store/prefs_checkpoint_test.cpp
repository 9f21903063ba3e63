// What the SQLite store writes and when it is folded into the main file: a set of an unchanged value writes
// nothing (unless an earlier write of it failed), and the log reaches the main file by itself a moment after a
// write (on a clock the test moves), or at once when the game asks.
#include "tests/support/file_size_cap.h"
#include "platform/log.h"
#include "platform/prefs.h"
#include "platform/prefs_checkpointer.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <chrono>
#include <cmath>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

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
    // The same value again, once the retry's wait is over: the memory view already holds it, but the disk
    // does not.
    std::this_thread::sleep_for(eng::kFirstWriteRetry);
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

// A clock that moves only when the test moves it. Moving it lets the checkpoint thread look at the new time
// and returns once that thread waits again, so what the test reads next is settled.
class HandClock final : public eng::CheckpointClock {
public:
    TimePoint Now() override {
        std::lock_guard own(mutex_);
        return now_;
    }
    void Wait(std::condition_variable& wake, std::unique_lock<std::mutex>& lock, std::optional<TimePoint>) override {
        {
            std::lock_guard own(mutex_);
            wake_ = &wake;
            threadMutex_ = lock.mutex();
            ++waits_;
        }
        waiting_.notify_all();
        wake.wait(lock);
    }
    void Advance(std::chrono::milliseconds by) {
        std::unique_lock own(mutex_);
        waiting_.wait(own, [&] { return waits_ > 0; });
        std::mutex* threadMutex = threadMutex_;
        std::condition_variable* wake = wake_;
        own.unlock();
        long long before = 0;
        {
            // Under the thread's lock: it either reads the new time or is waiting for the word below.
            std::lock_guard thread(*threadMutex);
            own.lock();
            now_ += by;
            before = waits_;
            own.unlock();
        }
        wake->notify_all();
        own.lock();
        waiting_.wait(own, [&] { return waits_ > before; });
    }

private:
    std::mutex mutex_;
    std::condition_variable waiting_;
    TimePoint now_{};
    long long waits_ = 0;
    std::condition_variable* wake_ = nullptr;
    std::mutex* threadMutex_ = nullptr;
};

TEST(PrefsCheckpoints, TheLogReachesTheMainFileOnceTheDelayHasPassedSinceAWrite) {
    using std::chrono::milliseconds;
    constexpr milliseconds kDelay = eng::PrefCheckpointer::kDelay;
    struct Step {
        const char* value;  // stored, then reported as written; none: only the clock moves
        int logFrames;
        milliseconds advance;
        const char* inMainFile;
    };
    struct Case {
        const char* name;
        std::vector<Step> steps;
    };
    const Case cases[] = {
        {"one write waits out the delay",
         {{"first", 1, kDelay - milliseconds(1), "<absent>"}, {nullptr, 0, milliseconds(1), "first"}}},
        {"a second write within the delay does not put the fold off",
         {{"first", 1, kDelay / 2, "<absent>"},
          {"second", 2, kDelay / 2 - milliseconds(1), "<absent>"},
          {nullptr, 0, milliseconds(1), "second"}}},
        {"a log past its limit is folded at once",
         {{"burst", eng::PrefCheckpointer::kMaxLogFrames, milliseconds(0), "burst"}}},
        {"a write after a fold waits out a delay of its own",
         {{"first", 1, kDelay, "first"},
          {nullptr, 0, kDelay * 5, "first"},
          {"second", 2, kDelay - milliseconds(1), "first"},
          {nullptr, 0, milliseconds(1), "second"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        // The store folds nothing itself, so only the checkpointer under test moves the log.
        auto store = eng::OpenSqlitePrefStore(dir.File("prefs.db"), eng::Checkpoints::OnlyWhenAsked);
        ASSERT_NE(store, nullptr);
        auto clock = std::make_shared<HandClock>();
        auto checkpointer = eng::PrefCheckpointer::Start(dir.File("prefs.db"), clock);
        ASSERT_NE(checkpointer, nullptr);
        for (std::size_t i = 0; i < c.steps.size(); ++i) {
            SCOPED_TRACE("step " + std::to_string(i));
            const Step& step = c.steps[i];
            if (step.value) {
                ASSERT_TRUE(store->SetString("DataInGame", step.value));
                checkpointer->Wrote(step.logFrames);
            }
            clock->Advance(step.advance);
            EXPECT_EQ(InMainFile(dir, "DataInGame"), step.inMainFile);
        }
        checkpointer.reset();
    }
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
