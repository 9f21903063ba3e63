// One copy of the game per data folder: a second copy started on a folder another plays on refuses at once
// with a line naming the folder and status 3, instead of playing and overwriting the first copy's values;
// the dumps, which only read, still work on that folder; and copies started together never fall back to
// playing in memory.
#include "tests/support/game_process.h"
#include "tests/support/temp_dir.h"

#include <chrono>
#include <thread>

#include <filesystem>

#include <sys/file.h>
#include <sys/stat.h>

namespace {

// Whether another process holds the folder's lock now.
bool FolderLockedByAnother(const std::string& dataDir) {
    const int fd = open((dataDir + "/prefs.lock").c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    const bool locked = flock(fd, LOCK_EX | LOCK_NB) != 0;
    close(fd);
    return locked;
}

// Waits for the game to take its folder; false when it has not within a generous bound (or has ended).
bool WaitUntilLocked(pid_t game, const std::string& dataDir, bool (*locked)(const std::string&) = FolderLockedByAnother) {
    for (int i = 0; i < 2000; ++i) {
        if (locked(dataDir)) return true;
        int status = 0;
        if (waitpid(game, &status, WNOHANG) == game) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return false;
}

// Whether another process holds the lock of the folder itself (taken beside the lock file's).
bool FolderItselfLockedByAnother(const std::string& dataDir) {
    const int fd = open(dataDir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return false;
    const bool locked = flock(fd, LOCK_EX | LOCK_NB) != 0;
    close(fd);
    return locked;
}

void Stop(pid_t game) {
    kill(game, SIGKILL);
    int status = 0;
    waitpid(game, &status, 0);
}

TEST(FolderOwner, ASecondCopyRefusesWithTheFolderAndStatus3WhileDumpsStillRead) {
    TempDir dir;
    const std::string data = dir.File("data");
    const pid_t first = StartGame(Autoplay(data, 1));
    ASSERT_GT(first, 0);
    ASSERT_TRUE(WaitUntilLocked(first, data)) << "the first copy never took its data folder";

    struct Case {
        const char* name;
        std::vector<std::string> args;
    } cases[] = {
        {"autoplay", {"--headless", "--autoplay", "--data-dir", data, "--seed", "2", "--frames", "600"}},
        {"a plain run", {"--headless", "--data-dir", data, "--frames", "60"}},
        {"a run that dumps its state at the end", {"--headless", "--data-dir", data, "--frames", "60", "--dump-state"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameLaunch second;
        second.args = c.args;
        second.logFile = dir.File("second.log");
        std::remove(second.logFile.c_str());
        EXPECT_EQ(RunGame(second), 3);
        const std::string log = ReadText(second.logFile);
        EXPECT_NE(log.find("the data folder '" + data + "' is in use by another copy of the game"), std::string::npos) << log;
        EXPECT_EQ(log.find("Gamemanager"), std::string::npos) << "the refused copy started a game:\n" << log;
    }

    // Reading is no harm: the dumps of the folder still work while the first copy plays on it.
    const std::optional<eng::Json> dump = DumpPrefs(data);
    ASSERT_TRUE(dump.has_value());
    GameLaunch state;
    state.args = {"--headless", "--data-dir", data, "--frames", "0", "--dump-state"};
    state.outputFile = dir.File("state.json");
    EXPECT_EQ(RunGame(state), 0);
    EXPECT_TRUE(eng::ParseJson(ReadText(state.outputFile)).has_value());
    EXPECT_TRUE(FolderLockedByAnother(data)) << "the first copy lost its folder";
    Stop(first);

    // The lock goes with the process, even one killed: the next launch plays and saves.
    EXPECT_FALSE(FolderLockedByAnother(data));
    EXPECT_EQ(RunGame(Autoplay(data, 3, 600)), 0);
}

TEST(FolderOwner, CopiesStartedTogetherNeverPlayInMemory) {
    TempDir dir;
    for (int round = 0; round < 5; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        const std::string data = dir.File("data" + std::to_string(round));
        std::vector<pid_t> games;
        std::vector<std::string> logs;
        for (int copy = 0; copy < 3; ++copy) {
            GameLaunch launch = Autoplay(data, copy, 900);
            launch.logFile = dir.File("copy" + std::to_string(round) + "_" + std::to_string(copy) + ".log");
            logs.push_back(launch.logFile);
            games.push_back(StartGame(launch));
        }
        int played = 0;
        for (std::size_t i = 0; i < games.size(); ++i) {
            int status = 0;
            ASSERT_EQ(waitpid(games[i], &status, 0), games[i]);
            ASSERT_TRUE(WIFEXITED(status));
            const int code = WEXITSTATUS(status);
            EXPECT_TRUE(code == 0 || code == 3) << "status " << code;
            played += code == 0;
            const std::string log = ReadText(logs[i]);
            EXPECT_EQ(log.find("keeps no progress"), std::string::npos) << log;
            EXPECT_EQ(log.find("Cannot open the preference store"), std::string::npos) << log;
        }
        EXPECT_GE(played, 1);
        const std::optional<eng::Json> dump = DumpPrefs(data);
        ASSERT_TRUE(dump.has_value());
        EXPECT_TRUE(dump->contains("DataInGame")) << "what the copy that played did was not saved";
    }
}

// A lock file that cannot be opened (a directory, a symlink, a file the player may not open) used to let the
// game play unlocked, so two copies shared the folder and the last writer won. The folder is locked anyway,
// and a second copy is refused as when the lock file works; a symlink's target is never touched.
TEST(FolderOwner, ABrokenLockFileStillKeepsASecondCopyOut) {
    TempDir dir;
    const std::string outside = dir.File("outside.txt");
    struct Case {
        const char* name;
        void (*spoil)(const std::string& lockPath, const std::string& outside);
    } cases[] = {
        {"a directory", [](const std::string& lock, const std::string&) { std::filesystem::create_directory(lock); }},
        {"a symlink to a file elsewhere", [](const std::string& lock, const std::string& target) {
             std::filesystem::create_symlink(target, lock);
         }},
        {"a symlink to nothing", [](const std::string& lock, const std::string& target) {
             std::filesystem::create_symlink(target + ".missing", lock);
         }},
        {"another user's file the player may not open", [](const std::string& lock, const std::string&) {
             if (FILE* f = std::fopen(lock.c_str(), "wb")) std::fclose(f);
             chmod(lock.c_str(), 0);
         }},
    };
    int round = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (FILE* f = std::fopen(outside.c_str(), "wb")) {
            std::fputs("not the game's", f);
            std::fclose(f);
        }
        const std::string data = dir.File("data" + std::to_string(round++));
        std::filesystem::create_directories(data);
        GiveToPlayer(dir.Path().string(), data);
        c.spoil(data + "/prefs.lock", outside);  // the lock file stays the test's (root's, when root runs it)

        GameLaunch first = Autoplay(data, 1);
        first.user = PlayerUser();
        first.logFile = dir.File("first.log");
        std::remove(first.logFile.c_str());
        const pid_t game = StartGame(first);
        ASSERT_GT(game, 0);
        ASSERT_TRUE(WaitUntilLocked(game, data, FolderItselfLockedByAnother)) << "the first copy never took its folder:\n"
                                                                                << ReadText(first.logFile);
        GameLaunch second = Autoplay(data, 2, 300);
        second.user = PlayerUser();
        second.logFile = dir.File("second.log");
        std::remove(second.logFile.c_str());
        EXPECT_EQ(RunGame(second), 3) << ReadText(second.logFile);
        const std::string log = ReadText(second.logFile);
        EXPECT_NE(log.find("the data folder '" + data + "' is in use by another copy of the game"), std::string::npos) << log;
        Stop(game);
        EXPECT_EQ(ReadText(outside), "not the game's");
        EXPECT_NE(ReadText(first.logFile).find("is locked against a second copy through one of its two locks: cannot open"), std::string::npos) << ReadText(first.logFile);
    }
}

// A folder where neither lock can be taken (the lock file a directory, the folder not readable) is not played
// on: status 3 and a line naming the folder, never a game without a lock.
TEST(FolderOwner, AFolderThatCannotBeLockedAtAllIsNotPlayedOn) {
    TempDir dir;
    const std::string data = dir.File("data");
    std::filesystem::create_directories(data + "/prefs.lock");
    GiveToPlayer(dir.Path().string(), data);
    ASSERT_EQ(chmod(data.c_str(), 0300), 0);
    GameLaunch game = Autoplay(data, 1, 300);
    game.user = PlayerUser();
    game.logFile = dir.File("game.log");
    const int status = RunGame(game);
    chmod(data.c_str(), 0755);
    const std::string log = ReadText(game.logFile);
    EXPECT_EQ(status, 3) << log;
    EXPECT_NE(log.find("the data folder '" + data + "' cannot be locked against a second copy of the game"), std::string::npos) << log;
    EXPECT_EQ(log.find("Gamemanager"), std::string::npos) << "the game played without a lock:\n" << log;
}

}  // namespace
