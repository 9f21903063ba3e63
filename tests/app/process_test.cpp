// Runs the game binary the way players and scripts do.
#include "app/command_line.h"
#include "platform/json.h"
#include "save/saved_json.h"

#include "run_coral.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace {


// Returns a path that does not exist yet: leftovers are removed but nothing is created, so the
// game starts without a data folder. The process id keeps test processes running side by side
// apart.
std::string FreshDir(const char* name) {
    auto dir = std::filesystem::temp_directory_path() / ("coral-test-" + std::string(name) + "-" + std::to_string(getpid()));
    std::filesystem::remove_all(dir);
    return dir.string();
}

// --help answers on standard output with the parser's own usage, and the game does not start.
TEST(ProcessTest, HelpPrintsTheUsageAndExitsWithStatusZero) {
    for (const char* option : {"--help", "-h"}) {
        SCOPED_TRACE(option);
        const CoralRun run = Coral(option);
        EXPECT_EQ(run.status, 0);
        EXPECT_EQ(run.out, CommandLineUsage());
    }
}

TEST(ProcessTest, AFirstShortRunLeavesTheFirstLaunchState) {
    std::string dir = FreshDir("first");
    ASSERT_EQ(Coral("--headless --frames 10 --data-dir " + dir).status, 0);
    // A second process reads the prefs back, so the checks below see what the first run left on
    // disk, not what it held in memory.
    CoralRun dump = Coral("--dump-prefs --data-dir " + dir);
    ASSERT_EQ(dump.status, 0);
    auto prefs = eng::ParseJson(dump.out);
    ASSERT_TRUE(prefs) << dump.out;
    EXPECT_EQ((*prefs)["Gold"], 500);

    DataInGame game;
    std::string error;
    // The value is JSON text stored as a string inside the prefs JSON, so it needs a parse of its
    // own.
    ASSERT_TRUE(ParseDataInGame((*prefs)["DataInGame"].get<std::string>(), game, error)) << error;
    EXPECT_EQ(game.dataGameModes.size(), 7u);
    // Load must succeed on the freshly parsed data and leave the seven modes as they were.
    ASSERT_TRUE(game.Load(&error)) << error;
    EXPECT_EQ(game.dataGameModes.size(), 7u);

    GameSetting setting;
    ASSERT_TRUE(ParseGameSetting((*prefs)["GameSetting"].get<std::string>(), setting, error)) << error;
    EXPECT_EQ(setting, GameSetting::FirstLaunch());
    std::filesystem::remove_all(dir);
}

TEST(ProcessTest, BadCommandLinesExitWithStatusTwo) {
    for (const char* args : {"--frames nope", "--size 10", "--bogus"}) {
        SCOPED_TRACE(args);
        EXPECT_EQ(Coral(args).status, 2);
    }
}

// Without a display the window game would run unseen for ever: it says so and stops with the usage status.
// (The time limit only keeps a faulty build from hanging the suite.)
TEST(ProcessTest, TheWindowGameWithoutADisplaySaysSoAndExitsWithStatusTwo) {
    const std::string dir = FreshDir("nodisplay");
    const CoralRun run = Coral("--data-dir " + dir + " < /dev/null", Stderr::Keep,
                               "env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER timeout 30");
    EXPECT_EQ(run.status, 2) << run.out;
    // One clear line and nothing else: no library's complaint, no second try at a window.
    EXPECT_EQ(run.out, "coral: there is no display to open the window on; use --headless to run without one\n");
    std::filesystem::remove_all(dir);
}

}  // namespace
