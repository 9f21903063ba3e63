// Memory stays flat however long the game plays: the audio layer used to keep the name of every sound it
// played (about 80 bytes a placement, 17 MB over 8 million frames). A long autoplay's peak memory must stay
// within 5 % of a 100,000-frame run's. The long run is 2 million frames (about 30 s) unless
// CORAL_MEMORY_FRAMES asks for more; the full 8 million was measured once (see docs/storage.md).
#include "tests/support/game_process.h"
#include "platform/prefs.h"
#include "tests/support/temp_dir.h"

#include <cstdlib>

#include <sys/resource.h>

namespace {

// A folder whose player has stamina for any run, so the game keeps placing pieces instead of waiting for it.
std::string FolderWithStamina(const TempDir& dir, const std::string& name) {
    const std::string data = dir.File(name);
    auto store = eng::OpenSqlitePrefStore(data + "/prefs.sqlite", eng::Checkpoints::OnlyWhenAsked);
    EXPECT_NE(store, nullptr);
    if (store) store->SetInt("physicalNumber", 2'000'000'000);
    return data;
}

struct RunResult {
    long peakKilobytes = -1;
    int placements = -1;
};

RunResult PlayFor(const TempDir& dir, const std::string& name, long long frames) {
    GameLaunch run = Autoplay(FolderWithStamina(dir, name), 1, frames);
    run.outputFile = dir.File(name + ".json");
    const pid_t game = StartGame(run);
    RunResult result;
    int status = 0;
    rusage usage {};
    if (game <= 0 || wait4(game, &status, 0, &usage) != game) return result;
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << name;
    result.peakKilobytes = usage.ru_maxrss;
    result.placements = Placements(ReadText(run.outputFile));
    return result;
}

TEST(Memory, ALongAutoplayStaysWithin5PercentOfItsMemoryAfter100000Frames) {
    long long longFrames = 2'000'000;
    if (const char* asked = std::getenv("CORAL_MEMORY_FRAMES")) longFrames = std::max(longFrames, std::atoll(asked));
    TempDir dir;
    const RunResult start = PlayFor(dir, "short", 100'000);
    const RunResult later = PlayFor(dir, "long", longFrames);
    ASSERT_GT(start.peakKilobytes, 0);
    ASSERT_GT(later.peakKilobytes, 0);
    // Enough placements that a record kept per placement would show: 80 bytes each over 50,000 is 4 MB.
    EXPECT_GT(later.placements, 20 * start.placements / 2) << "the long run played too little to tell";
    EXPECT_LE(later.peakKilobytes, start.peakKilobytes * 105 / 100)
        << "after " << longFrames << " frames the game held " << later.peakKilobytes << " kB, against "
        << start.peakKilobytes << " kB after 100,000";
    std::printf("peak memory: %ld kB after 100,000 frames (%d placements), %ld kB after %lld frames (%d placements)\n",
                start.peakKilobytes, start.placements, later.peakKilobytes, longFrames, later.placements);
}

}  // namespace
