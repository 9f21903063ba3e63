// The SQLite store never loses a completed write: not when the process is killed, and not when the disk
// refuses a write for a while.
#include "platform/log.h"
#include "platform/prefs.h"
#include "tests/support/file_size_cap.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <thread>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Long enough that a torn write would show, and different for every key.
std::string ValueFor(int i) { return std::to_string(i) + ":" + std::string(700 + i % 300, static_cast<char>('a' + i % 26)); }
std::string KeyFor(int i) { return "key" + std::to_string(i); }
// Letters without a pattern: a long text is stored packed, and this one stays about as large packed.
std::string Unpackable(std::size_t length) {
    std::string text(length, 'a');
    std::uint32_t state = 12345;
    for (char& c : text) {
        state = state * 1664525u + 1013904223u;
        c = static_cast<char>('a' + (state >> 24) % 26);
    }
    return text;
}

TEST(PrefsDurability, KilledWriterLosesNoCompletedWrite) {
    TempDir dir;
    const std::string path = dir.File("prefs.db");
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        close(fds[0]);
        eng::Log::SetConsoleEnabled(false);
        auto store = eng::OpenSqlitePrefStore(path);
        if (!store) _exit(2);
        for (int i = 0;; ++i) {
            if (!store->SetString(KeyFor(i), ValueFor(i)) || !store->SetInt("written", i + 1)) _exit(3);
            // Reported only after the set has returned: everything reported must survive.
            if (write(fds[1], &i, sizeof i) != sizeof i) _exit(4);
        }
    }
    close(fds[1]);
    int last = -1, reported;
    while (last < 1000 && read(fds[0], &reported, sizeof reported) == sizeof reported) last = reported;
    kill(child, SIGKILL);
    // Writes that completed between our last read and the kill count too.
    while (read(fds[0], &reported, sizeof reported) == sizeof reported) last = reported;
    close(fds[0]);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the writer stopped by itself with " << WEXITSTATUS(status);
    ASSERT_GE(last, 1000);

    auto store = eng::OpenSqlitePrefStore(path);
    ASSERT_NE(store, nullptr);
    for (int i = 0; i <= last; ++i) {
        ASSERT_EQ(store->GetString(KeyFor(i), "<lost>"), ValueFor(i)) << "key " << i << " of " << last;
    }
    EXPECT_GE(store->GetInt("written"), last + 1);
    // A write that was under way at the kill is either all there or not there at all.
    if (store->HasKey(KeyFor(last + 1))) {
        EXPECT_EQ(store->GetString(KeyFor(last + 1)), ValueFor(last + 1));
    }
}

TEST(PrefsDurability, FailedWritesAreLoggedOnceKeptInMemoryAndRetried) {
    TempDir dir;
    const std::string path = dir.File("prefs.db");
    const std::string big = Unpackable(1 << 20);
    auto store = eng::OpenSqlitePrefStore(path);
    ASSERT_NE(store, nullptr);
    ASSERT_TRUE(store->SetInt("Gold", 500));
    eng::LogCapture log;
    {
        FileSizeCap cap(LargestFile(dir));
        EXPECT_FALSE(store->SetString("DataInGame", big));
        EXPECT_FALSE(store->SetInt("Gold", 380));  // within the retry's wait: kept in memory, not tried
        std::this_thread::sleep_for(eng::kFirstWriteRetry);
        EXPECT_FALSE(store->SetInt("Gold", 381));  // still failing: the first value is retried with it
        EXPECT_EQ(log.Count("Cannot write"), 1) << "one error per failure streak";
        EXPECT_EQ(store->GetString("DataInGame"), big);
        EXPECT_EQ(store->GetInt("Gold"), 381);
        cap.Lift();
        // The second failure doubled the wait: a set within it is not tried, one after it writes everything.
        EXPECT_FALSE(store->SetInt("MaxLevel", 2));
        std::this_thread::sleep_for(2 * eng::kFirstWriteRetry);
        EXPECT_TRUE(store->SetInt("MaxLevel", 3));
    }
    // The writes that failed went to disk with the first one that succeeded.
    store.reset();
    store = eng::OpenSqlitePrefStore(path);
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(store->GetString("DataInGame"), big);
    EXPECT_EQ(store->GetInt("Gold"), 381);
    EXPECT_EQ(store->GetInt("MaxLevel"), 3);

    // A new failure streak is reported again.
    FileSizeCap cap(LargestFile(dir));
    EXPECT_FALSE(store->SetString("second streak", big + big));
    EXPECT_EQ(log.Count("Cannot write"), 2);
}

// A checkpoint that cannot fold the log into the main file (it cannot grow) used to say "the writes are safe in
// the log" even when the writes had failed too and the log held none of them. The word is said only when true.
TEST(PrefsDurability, AFoldThatFailsSaysTheWritesAreSafeInTheLogOnlyWhenTheyAre) {
    struct Case {
        const char* name;
        bool writeFails;  // a write is made, and fails, before the fold is asked for
        const char* said;
        const char* neverSaid;
    } cases[] = {
        {"every write made", false, "the writes are safe in the log", "kept in memory"},
        {"the latest write failed", true, "the writes that failed are kept in memory", "safe in the log"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        const std::string path = dir.File("prefs.db");
        auto store = eng::OpenSqlitePrefStore(path);
        ASSERT_NE(store, nullptr);
        // A few dozen log frames: the checkpoint thread waits its delay before folding them in.
        ASSERT_TRUE(store->SetString("DataInGame", Unpackable(100 * 1024)));
        eng::LogCapture log;
        FileSizeCap cap(static_cast<rlim_t>(std::filesystem::file_size(path)));
        if (c.writeFails) {
            EXPECT_FALSE(store->SetString("DataInGame", Unpackable(200 * 1024)));
        }
        store->Checkpoint();
        cap.Lift();
        ASSERT_TRUE(log.Contains("Cannot fold the log")) << "the fold did not fail";
        EXPECT_TRUE(log.Contains(c.said));
        EXPECT_FALSE(log.Contains(c.neverSaid));
    }
}

}  // namespace
