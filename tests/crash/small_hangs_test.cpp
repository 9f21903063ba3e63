// Small things that used to hang the game or end it without its exit steps: an analytics log that is a named
// pipe (the game blocked in open() for good), a headless run ended by a signal (no dump, no folded log), a
// script path that is a folder or a pipe (taken as an empty script, or a wait for a writer), and a picture's
// path that is a pipe (the finished run waited for a reader for good).
#include "tests/support/game_process.h"
#include "tests/support/loading_screen.h"
#include "tests/support/temp_dir.h"

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include <sys/stat.h>

namespace {
namespace fs = std::filesystem;

// Waits for the game to end; kills it and gives -1 when it has not within `seconds` (it hangs).
int WaitAtMost(pid_t game, int seconds, int* rawStatus = nullptr) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    int status = 0;
    while (waitpid(game, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > deadline) {
            kill(game, SIGKILL);
            waitpid(game, &status, 0);
            return -1;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    if (rawStatus) *rawStatus = status;
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

TEST(SmallHangs, AnAnalyticsLogThatIsAPipeIsRefusedInsteadOfBlockingTheGame) {
    TempDir dir;
    const std::string data = dir.File("data");
    fs::create_directories(data);
    ASSERT_EQ(mkfifo((data + "/analytics.jsonl").c_str(), 0644), 0);
    // Long enough for the simulated host's first advert, whose event is the first the log gets.
    GameLaunch run = Autoplay(data, 1, 4000);
    run.args.insert(run.args.end(), {"--host", "sim"});
    run.outputFile = dir.File("state.json");
    run.logFile = dir.File("game.log");
    const pid_t game = StartGame(run);
    ASSERT_GT(game, 0);
    EXPECT_EQ(WaitAtMost(game, 120), 0) << "the game hung on the pipe";
    EXPECT_GE(Placements(ReadText(run.outputFile)), 1);
    EXPECT_NE(ReadText(run.logFile).find("analytics.jsonl' cannot be opened (it is not a plain file)"), std::string::npos);
}

TEST(SmallHangs, AHeadlessRunEndedBySignalLeavesThroughItsExitSteps) {
    for (int signal : {SIGTERM, SIGINT, SIGHUP}) {
        SCOPED_TRACE(strsignal(signal));
        TempDir dir;
        const std::string data = dir.File("data");
        GameLaunch run = Autoplay(data, 3, 100'000'000);
        // A host that answers at once ends the loading screen after a second of play time, so the bot places
        // well before the signal.
        run.args.insert(run.args.end(), {"--host", "sim", "--host-scenario", std::string(CORAL_SOURCE_DIR) + "/host/desktop_scenario.txt"});
        run.outputFile = dir.File("state.json");
        run.logFile = dir.File("game.log");
        const pid_t game = StartGame(run);
        ASSERT_GT(game, 0);
        // Until it has played a little (a sanitizer build plays far slower): the store holds a saved game.
        for (int i = 0; i < 1500 && !fs::exists(data + "/prefs.sqlite-wal"); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        std::this_thread::sleep_for(std::chrono::milliseconds(1000));
        kill(game, signal);
        int raw = 0;
        const int status = WaitAtMost(game, 60, &raw);
        ASSERT_TRUE(WIFEXITED(raw)) << "ended by the signal itself, without its exit steps";
        EXPECT_EQ(status, 128 + signal);
        EXPECT_GE(Placements(ReadText(run.outputFile)), 1) << "no --dump-state printed, or no placement in it";
        EXPECT_FALSE(fs::exists(data + "/prefs.sqlite-wal")) << "the log was not folded into the file";
        auto prefs = DumpPrefs(data);
        ASSERT_TRUE(prefs.has_value());
        ExpectConsistentSavedGame(*prefs);
    }
}

TEST(SmallHangs, AScriptThatIsNotAPlainFileIsRefused) {
    TempDir dir;
    const std::string folder = dir.File("script.d");
    fs::create_directories(folder);
    const std::string pipe = dir.File("script.pipe");
    ASSERT_EQ(mkfifo(pipe.c_str(), 0644), 0);
    for (const std::string& script : {folder, pipe}) {
        SCOPED_TRACE(script);
        GameLaunch run;
        run.args = {"--headless", "--data-dir", dir.File("data"), "--frames", "600", "--script", script};
        run.logFile = dir.File("game.log");
        fs::remove(run.logFile);
        const pid_t game = StartGame(run);
        ASSERT_GT(game, 0);
        EXPECT_EQ(WaitAtMost(game, 60), 2);
        EXPECT_NE(ReadText(run.logFile).find("is not a file"), std::string::npos);
    }
}

// A picture's path is checked before the game starts: a pipe held the finished run at its last frame for
// good, and a folder or a device was found out only after the whole run.
TEST(SmallHangs, APictureOptionWhosePathIsNotAPlainFileIsRefusedAtOnce) {
    TempDir dir;
    const std::string pipe = dir.File("shot.png");
    ASSERT_EQ(mkfifo(pipe.c_str(), 0644), 0);
    const std::string folder = dir.File("folder.png");
    fs::create_directories(folder);
    const std::string device = dir.File("device.png");
    fs::create_symlink("/dev/null", device);
    const std::vector<std::string> play = {"--headless", "--data-dir", dir.File("data"), "--frames", "60"};
    struct Case {
        std::vector<std::string> args;
        std::string error;
    } cases[] = {
        {{"--screenshot", pipe}, "--screenshot cannot write to '" + pipe + "': it is a named pipe, not a plain file"},
        {{"--screenshot", folder}, "--screenshot cannot write to '" + folder + "': it is a folder"},
        {{"--screenshot", device}, "--screenshot cannot write to '" + device + "': it is not a plain file"},
        {{"--screenshot", dir.File("missing/shot.png")}, "--screenshot cannot write to '" + dir.File("missing/shot.png") + "': there is no folder"},
        {{"--dump-texts", "America", "--contact-sheet", pipe}, "--contact-sheet cannot write to '" + pipe + "': it is a named pipe"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.error);
        GameLaunch run;
        run.args = play;
        run.args.insert(run.args.end(), c.args.begin(), c.args.end());
        run.logFile = dir.File("game.log");
        fs::remove(run.logFile);
        const pid_t game = StartGame(run);
        ASSERT_GT(game, 0);
        EXPECT_EQ(WaitAtMost(game, 60), 2);
        const std::string log = ReadText(run.logFile);
        EXPECT_NE(log.find("coral: " + c.error), std::string::npos) << log;
        EXPECT_FALSE(fs::exists(dir.File("data"))) << "the game started before refusing";
    }
    EXPECT_EQ(fs::status(pipe).type(), fs::file_type::fifo);
}

TEST(SmallHangs, ScriptErrorsShowInvalidBytesEscaped) {
    TempDir dir;
    const std::string script = dir.File("bad.txt");
    std::ofstream(script, std::ios::binary) << "place \xff\x1b[31m 97\n";
    GameLaunch run;
    // The script's first line is read once the loading screen has gone.
    run.args = {"--headless", "--data-dir", dir.File("data"), "--frames", std::to_string(kLoadingScreenFrames + 600), "--script", script};
    run.logFile = dir.File("game.log");
    ASSERT_EQ(RunGame(run), 1);
    const std::string log = ReadText(run.logFile);
    EXPECT_NE(log.find("script line 1"), std::string::npos) << log;
    EXPECT_NE(log.find("\\xFF\\x1B[31m"), std::string::npos) << log;
    EXPECT_EQ(log.find('\xff'), std::string::npos) << "a raw invalid byte reached the terminal";
    EXPECT_EQ(log.find('\x1b'), std::string::npos) << "a raw escape byte reached the terminal";
}

}  // namespace
