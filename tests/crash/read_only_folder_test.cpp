// A data folder the game cannot write to, holding a readable store: the game used to hide the player's
// progress behind a fresh game. It opens the store read-only, shows what it holds, and says nothing will be
// saved. Run as root the folder is made read-only by a private read-only mount (root may write through any
// file mode); where neither works the test is skipped.
#include "tests/support/game_process.h"
#include "tests/app/run_coral.h"
#include "tests/support/temp_dir.h"

#include <filesystem>

#include <sys/stat.h>

namespace {

TEST(ReadOnlyFolder, TheStoredProgressIsShownAndTheRunSaysNothingWillBeSaved) {
    TempDir dir;
    const std::string data = dir.File("data");
    const std::optional<eng::Json> played = PlayUntilScored(data, dir.File("first.json"));
    ASSERT_TRUE(played.has_value());
    const std::string storeBefore = ReadText(data + "/prefs.sqlite");

    const std::string game = std::string(CORAL_BINARY) + " --headless --frames 120 --dump-state --data-dir " + data;
    std::string command;
    if (geteuid() != 0) {
        ASSERT_EQ(chmod(data.c_str(), 0555), 0);
        command = game + " 2>" + dir.File("log.txt");
    } else {
        // Root writes through any file mode; a read-only mount stops it. The sign on stdout tells the two apart.
        command = "unshare -m sh -c 'mount --bind " + data + " " + data + " && mount -o remount,ro,bind " + data + " " + data +
                  " && echo mounted && exec " + game + "' 2>" + dir.File("log.txt");
    }
    CoralRun r = RunShell(command);
    if (geteuid() == 0 && r.out.rfind("mounted\n", 0) != 0) GTEST_SKIP() << "no private read-only mount here";
    if (geteuid() == 0) r.out.erase(0, 8);
    chmod(data.c_str(), 0755);
    ASSERT_EQ(r.status, 0) << ReadText(dir.File("log.txt"));
    const auto shown = eng::ParseJson(r.out);
    ASSERT_TRUE(shown.has_value()) << r.out;
    EXPECT_EQ((*shown)["score"], (*played)["score"]) << "the stored progress is hidden behind a fresh game";
    EXPECT_EQ((*shown)["filled"], (*played)["filled"]);
    EXPECT_EQ((*shown)["gold"], (*played)["gold"]);
    const std::string log = ReadText(dir.File("log.txt"));
    EXPECT_NE(log.find("cannot be written to; the progress it holds is shown, but nothing played in this run will be saved"),
              std::string::npos)
        << log;
    EXPECT_EQ(ReadText(data + "/prefs.sqlite"), storeBefore);
}

}  // namespace
