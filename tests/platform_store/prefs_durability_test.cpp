// The SQLite store never loses a completed write: not when the process is killed, and not when the disk
// refuses a write for a while.
#include "platform/log.h"
#include "platform/prefs.h"
#include "tests/support/file_size_cap.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

#include <csignal>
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
        EXPECT_FALSE(store->SetInt("Gold", 380));  // still failing: the first value is retried with it
        EXPECT_EQ(log.Count("Cannot write"), 1) << "one error per failure streak";
        EXPECT_EQ(store->GetString("DataInGame"), big);
        EXPECT_EQ(store->GetInt("Gold"), 380);
        cap.Lift();
        EXPECT_TRUE(store->SetInt("MaxLevel", 3));
    }
    // The writes that failed went to disk with the first one that succeeded.
    store.reset();
    store = eng::OpenSqlitePrefStore(path);
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(store->GetString("DataInGame"), big);
    EXPECT_EQ(store->GetInt("Gold"), 380);
    EXPECT_EQ(store->GetInt("MaxLevel"), 3);

    // A new failure streak is reported again.
    FileSizeCap cap(LargestFile(dir));
    EXPECT_FALSE(store->SetString("second streak", big + big));
    EXPECT_EQ(log.Count("Cannot write"), 2);
}

}  // namespace
