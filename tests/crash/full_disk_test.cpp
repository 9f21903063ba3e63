// A disk that fills up under a running game: the game says so once in its log, plays on from memory, the
// last save that completed still loads at the next launch, and once there is room again it saves as before.
#include "tests/support/game_process.h"
#include "tests/app/run_coral.h"
#include "tests/support/temp_dir.h"

#include <algorithm>
#include <filesystem>

#include <sys/resource.h>

namespace {

int Count(const std::string& text, const std::string& fragment) {
    int n = 0;
    for (std::size_t at = text.find(fragment); at != std::string::npos; at = text.find(fragment, at + 1)) ++n;
    return n;
}

TEST(FullDisk, TheGameLogsOncePlaysOnAndKeepsItsLastCompletedSave) {
    TempDir dir;
    const std::string data = dir.File("data");

    GameLaunch first = Autoplay(data, 1, 900);
    first.outputFile = dir.File("first.json");
    ASSERT_EQ(RunGame(first), 0);
    const std::optional<eng::Json> before = DumpPrefs(data);
    ASSERT_TRUE(before.has_value());
    const std::optional<DataMode> saved = PlayedRecord(*before);
    ASSERT_TRUE(saved.has_value());

    // Room for the store's index and a few frames of its log, then every write fails.
    std::uintmax_t largest = 0;
    for (const auto& f : std::filesystem::directory_iterator(data)) largest = std::max(largest, f.file_size());
    GameLaunch full = Autoplay(data, 2, 1800);
    full.fileSizeCap = std::max<std::uintmax_t>(largest, 64 * 1024);
    full.outputFile = dir.File("full.json");
    full.logFile = dir.File("full.log");
    ASSERT_EQ(RunGame(full), 0) << ReadText(full.logFile);
    const std::string log = ReadText(full.logFile);
    EXPECT_EQ(Count(log, "Cannot write"), 1) << "one error for the whole streak of failed writes:\n" << log;
    EXPECT_GE(Placements(ReadText(full.outputFile)), 20) << "the game should play on";

    const std::optional<eng::Json> after = DumpPrefs(data);
    ASSERT_TRUE(after.has_value());
    ExpectConsistentSavedGame(*after);
    const std::optional<DataMode> kept = PlayedRecord(*after);
    ASSERT_TRUE(kept.has_value());
    EXPECT_GE(kept->bestScore, saved->bestScore) << "a save from before the disk filled up was lost";

    // With room again the game saves every placement as before.
    GameLaunch again = Autoplay(data, 3, 900);
    again.logFile = dir.File("again.log");
    ASSERT_EQ(RunGame(again), 0);
    EXPECT_EQ(Count(ReadText(again.logFile), "Cannot write"), 0);
    const std::optional<eng::Json> resumed = DumpPrefs(data);
    ASSERT_TRUE(resumed.has_value());
    const std::optional<DataMode> latest = PlayedRecord(*resumed);
    ASSERT_TRUE(latest.has_value());
    EXPECT_NE(ToJson(*latest), ToJson(*kept)) << "the run with room again saved nothing";
}

// A disk that is full for good, made for real: a small tmpfs in a private mount namespace (root only; the test
// is skipped elsewhere), filled up once the game has opened its store, with room left for SQLite's files but
// not for the log to grow. The game runs in a shell script there; `middle` runs while it plays.
struct FullDiskRun {
    int status = -1;
    double cpuSeconds = 0;  // of the script and the game
    std::string state, log, prefs;  // the game's --dump-state, its log, and --dump-prefs after it
};

std::string Quoted(const std::string& word) { return "'" + word + "'"; }

std::optional<FullDiskRun> PlayOnAFullDisk(const TempDir& dir, const std::string& base, long long frames, bool fill,
                                          const std::string& middle = "") {
    if (geteuid() != 0) return std::nullopt;
    const std::string disk = dir.File("disk");
    std::filesystem::create_directories(disk);
    const std::string game = std::string(CORAL_BINARY) + " --headless --autoplay --seed 3 --frames " + std::to_string(frames) +
                             " --dump-state --data-dir " + disk;
    // 8 MiB, less the store (12 KB), the log's index (32 KB) and 4 KB: less than the log's header and one
    // frame, so no write can be made, not even into a log that starts over after a checkpoint.
    // The sign on standard output tells a disk that could not be made from a run that failed.
    const std::string script = "mount -t tmpfs -o size=8m tmpfs " + disk + " || exit 1; echo mounted; cp " + base + "/prefs.sqlite " + disk + "/; " +
                               (fill ? "head -c 8339456 /dev/zero > " + disk + "/filler; " : "") + game + " > " +
                               dir.File("state.json") + " 2> " + dir.File("game.log") + " & game=$!; " + middle + " wait $game; status=$?; " +
                               std::string(CORAL_BINARY) + " --headless --data-dir " + disk + " --dump-prefs > " + dir.File("prefs.json") +
                               " 2>/dev/null; exit $status";
    rusage before{}, after{};
    getrusage(RUSAGE_CHILDREN, &before);
    const CoralRun r = RunShell("unshare -m sh -c " + Quoted(script));
    getrusage(RUSAGE_CHILDREN, &after);
    if (r.out.rfind("mounted\n", 0) != 0) return std::nullopt;
    auto seconds = [](const timeval& t) { return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) / 1e6; };
    FullDiskRun run;
    run.status = r.status;
    run.cpuSeconds = seconds(after.ru_utime) + seconds(after.ru_stime) - seconds(before.ru_utime) - seconds(before.ru_stime);
    run.state = ReadText(dir.File("state.json"));
    run.log = ReadText(dir.File("game.log"));
    run.prefs = ReadText(dir.File("prefs.json"));
    return run;
}

const char* const kWritesFailingNotice = "Your progress cannot be saved right now. The game keeps trying.";

// A full disk used to go unsaid on screen while the whole run was lost, and each frame retried the failed
// transaction: a 60,000-frame run took six times the processor time. Now the notice is up from the frame
// after the first failure, retries back off, and the log never claims the writes are safe.
TEST(FullDisk, ADiskFullForGoodIsSaidOnScreenAndRetriedWithBackoff) {
    TempDir dir;
    const std::string base = dir.File("base");
    ASSERT_EQ(RunGame(Autoplay(base, 1, 900)), 0);
    const std::optional<FullDiskRun> room = PlayOnAFullDisk(dir, base, 60000, false);
    if (!room) GTEST_SKIP() << "no private tmpfs here (the test needs root)";
    const std::optional<FullDiskRun> full = PlayOnAFullDisk(dir, base, 60000, true);
    ASSERT_TRUE(full.has_value());
    ASSERT_EQ(room->status, 0) << room->log;
    ASSERT_EQ(full->status, 0) << full->log;
    EXPECT_EQ(Count(room->log, "Cannot write"), 0) << "the disk with room filled up:\n" << room->log;
    EXPECT_EQ(Count(full->log, "Cannot write"), 1) << full->log;

    const auto state = eng::ParseJson(full->state);
    ASSERT_TRUE(state.has_value()) << full->state;
    EXPECT_EQ((*state)["storeNotice"], kWritesFailingNotice);
    EXPECT_EQ(full->log.find("safe in the log"), std::string::npos) << full->log;
    EXPECT_NE(full->log.find("the values set since the last write that succeeded are not saved"), std::string::npos) << full->log;
    std::printf("processor time of 60,000 frames: %.2f s with room, %.2f s on the full disk\n", room->cpuSeconds, full->cpuSeconds);
    EXPECT_LT(full->cpuSeconds, 2 * room->cpuSeconds + 0.5) << "the failed writes are retried too often";
}

// Room that returns gets everything played since the disk filled up, and the notice goes.
TEST(FullDisk, ADiskThatFreesUpAgainGetsEverythingPlayedSince) {
    TempDir dir;
    const std::string base = dir.File("base");
    ASSERT_EQ(RunGame(Autoplay(base, 1, 900)), 0);
    // Room returns as soon as the game has said that its writes fail.
    const std::string freeUp = "i=0; while ! grep -q \"Cannot write\" " + dir.File("game.log") +
                               " && [ $i -lt 3000 ]; do sleep 0.01; i=$((i+1)); done; rm -f " + dir.File("disk") + "/filler;";
    const std::optional<FullDiskRun> run = PlayOnAFullDisk(dir, base, 200000, true, freeUp);
    if (!run) GTEST_SKIP() << "no private tmpfs here (the test needs root)";
    ASSERT_EQ(run->status, 0) << run->log;
    ASSERT_EQ(Count(run->log, "Cannot write"), 1) << "the disk never filled up:\n" << run->log;
    EXPECT_NE(run->log.find("succeed again"), std::string::npos) << run->log;
    const auto state = eng::ParseJson(run->state);
    ASSERT_TRUE(state.has_value()) << run->state;
    EXPECT_EQ((*state)["storeNotice"], "") << "the notice stays after the writes succeed again";

    const auto prefs = eng::ParseJson(run->prefs);
    ASSERT_TRUE(prefs.has_value()) << run->prefs;
    const std::optional<DataMode> stored = PlayedRecord(*prefs);
    ASSERT_TRUE(stored.has_value());
    EXPECT_EQ(stored->currentScore, (*state)["score"].get<int>());
    EXPECT_EQ(stored->bestScore, (*state)["best"].get<int>());
    EXPECT_EQ((*prefs)["Gold"], (*state)["gold"]);
    std::vector<int> filled = stored->blocksModeIndex;
    std::sort(filled.begin(), filled.end());
    EXPECT_EQ(eng::Json(filled), (*state)["filled"]);
}

}  // namespace
