// The store's write-ahead log stays small at every moment of a run, however fast the game plays: it used to
// start over only when a write found every frame of it folded into the file, which fast play never allowed,
// and grew by megabytes a second (a relaunch after a kill then replays all of it, and a small volume fills).
#include "tests/support/game_process.h"
#include "tests/support/temp_dir.h"

#include <sys/stat.h>

namespace {

constexpr long long kLogLimitBytes = 4 * 1024 * 1024;

TEST(LogSize, TheLogStaysUnder4MegabytesThroughoutA300000FrameAutoplay) {
    TempDir dir;
    const std::string data = dir.File("data");
    GameLaunch run = Autoplay(data, 1, 300000);
    run.outputFile = dir.File("state.json");
    const pid_t game = StartGame(run);
    ASSERT_GT(game, 0);
    const std::string log = data + "/prefs.sqlite-wal";
    long long largest = 0, samples = 0;
    int status = 0;
    // Watched as fast as this process can look, for as long as the game runs.
    while (waitpid(game, &status, WNOHANG) == 0) {
        struct stat info {};
        if (stat(log.c_str(), &info) == 0) largest = std::max<long long>(largest, info.st_size);
        ++samples;
    }
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    EXPECT_GE(Placements(ReadText(run.outputFile)), 1000) << "the run played too little to tell";
    EXPECT_GT(samples, 1000);
    EXPECT_LT(largest, kLogLimitBytes) << "the log reached " << largest << " bytes";
    std::printf("largest log %lld bytes over %lld looks\n", largest, samples);
}

}  // namespace
