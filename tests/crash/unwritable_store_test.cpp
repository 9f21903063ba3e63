// A store the game can read but not write: its main file read-only in the player's own folder, a folder the
// player may not write to (SQLite cannot make its log there), a disk already full at launch. Each used to
// show a fresh game ($0, best 0, an empty --dump-prefs) over an intact store, or to play on while every
// write failed with nothing said on screen. Each now shows the stored progress, read-only, with the line
// that nothing played will be saved, and leaves the store's file as it was.
#include "tests/support/game_process.h"
#include "tests/support/temp_dir.h"

#include <filesystem>

#include <sys/stat.h>

namespace {

struct Unwritable {
    const char* name;
    // Makes the player's store at `data` unwritable; the game then runs as `launch` says.
    void (*make)(const std::string& data, GameLaunch& launch);
};

const Unwritable kCases[] = {
    {"the main file read-only in the player's own folder",
     [](const std::string& data, GameLaunch&) { chmod((data + "/prefs.sqlite").c_str(), 0444); }},
    {"a folder the player may not write to, the file the player's",
     [](const std::string& data, GameLaunch&) {
         if (lchown(data.c_str(), geteuid(), getegid()) != 0) ADD_FAILURE() << "cannot take the folder back";
         chmod(data.c_str(), 0555);
     }},
    {"a folder and a file the player may not write to",
     [](const std::string& data, GameLaunch&) {
         chmod((data + "/prefs.sqlite").c_str(), 0444);
         chmod(data.c_str(), 0555);
     }},
    // Room for the run's own output, not for the log's index (32 KB), which SQLite makes at the first open.
    {"a disk already full at launch", [](const std::string&, GameLaunch& launch) { launch.fileSizeCap = 24 * 1024; }},
};

TEST(UnwritableStore, TheStoredProgressIsShownReadOnlyWithTheNotice) {
    for (const Unwritable& c : kCases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        const std::string data = dir.File("data");
        const std::optional<eng::Json> played = PlayUntilScored(data, dir.File("first.json"));
        ASSERT_TRUE(played.has_value());
        GiveToPlayer(dir.Path().string(), data);
        const std::string storeBefore = ReadText(data + "/prefs.sqlite");

        GameLaunch again;
        again.args = {"--headless", "--autoplay", "--seed", "5", "--frames", "900", "--dump-state", "--data-dir", data};
        again.user = PlayerUser();
        c.make(data, again);
        again.outputFile = dir.File("again.json");
        again.logFile = dir.File("again.log");
        GameLaunch dump = again;
        dump.args = {"--headless", "--data-dir", data, "--dump-prefs"};
        dump.outputFile = dir.File("dump.json");
        dump.logFile = dir.File("dump.log");
        ASSERT_EQ(RunGame(again), 0) << ReadText(again.logFile);
        ASSERT_EQ(RunGame(dump), 0) << ReadText(dump.logFile);
        chmod(data.c_str(), 0755);

        const std::string log = ReadText(again.logFile);
        const auto shown = eng::ParseJson(ReadText(again.outputFile));
        ASSERT_TRUE(shown.has_value()) << log;
        EXPECT_GE((*shown)["best"].get<int>(), (*played)["score"].get<int>()) << "the stored progress is hidden:\n" << log;
        EXPECT_EQ((*shown)["storeNotice"], "Your progress is shown, but nothing you play now will be saved.") << log;
        EXPECT_NE(log.find("the progress it holds is shown, but nothing played in this run will be saved"), std::string::npos) << log;
        EXPECT_EQ(log.find("keeps no progress"), std::string::npos) << log;
        const auto prefs = eng::ParseJson(ReadText(dump.outputFile));
        ASSERT_TRUE(prefs.has_value());
        EXPECT_TRUE(prefs->contains("DataInGame")) << "the dump hides the stored progress: " << ReadText(dump.outputFile) << "\n"
                                                   << ReadText(dump.logFile);
        EXPECT_EQ(ReadText(data + "/prefs.sqlite"), storeBefore);
    }
}

}  // namespace
