// A disk that fills up under a running game: the game says so once in its log, plays on from memory, the
// last save that completed still loads at the next launch, and once there is room again it saves as before.
#include "tests/support/game_process.h"
#include "tests/support/temp_dir.h"

#include <algorithm>
#include <filesystem>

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

}  // namespace
