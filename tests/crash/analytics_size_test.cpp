// The simulated host's analytics log is kept to its bound however long the game is played: it used to grow
// by every event of every launch for good. A full file is moved aside (in place of the one before) and the
// log goes on in a fresh one that says which launch it continues.
#include "tests/support/game_process.h"
#include "host/analytics_log.h"
#include "tests/support/temp_dir.h"

#include <filesystem>
#include <fstream>

namespace {
namespace fs = std::filesystem;
using AnalyticsLog::kMaxFileBytes;

// Old events, one line each, up to `bytes` bytes in all.
std::string OldEvents(std::uintmax_t bytes) {
    const std::string line = R"({"t":1.0,"channel":"plain","event":"coral_old","content":"","host":true})" "\n";
    std::string text;
    while (text.size() + line.size() <= bytes) text += line;
    return text;
}

std::vector<eng::Json> JsonLines(const std::string& path) {
    std::vector<eng::Json> lines;
    std::ifstream in(path);
    for (std::string line; std::getline(in, line);) {
        lines.push_back(eng::Json::parse(line, nullptr, false));
        EXPECT_TRUE(lines.back().is_object()) << path << ": " << line;
    }
    return lines;
}

// A short game over the simulated host on `data`: the loading screen's end alone sends two events.
int PlayOverTheHost(const std::string& data, const std::string& logFile) {
    GameLaunch run = Autoplay(data, 1, 600);
    run.args.insert(run.args.end(), {"--host", "sim"});
    run.logFile = logFile;
    return RunGame(run);
}

TEST(AnalyticsSize, AFullLogIsMovedAsideAndTheRunGoesOnInAFreshOne) {
    struct Case {
        const char* name;
        std::uintmax_t oldBytes;  // of analytics.jsonl before the launch
        const char* freshFirstKey;
    } cases[] = {
        // The launch's own line still fits; its first event does not.
        {"full during the run", kMaxFileBytes - 40, "continues"},
        // Left by an older build that never moved its log aside.
        {"past the bound at launch", 3 * kMaxFileBytes, "launch"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        const std::string data = dir.File("data");
        fs::create_directories(data);
        const std::string path = data + "/" + AnalyticsLog::kFileName, older = data + "/" + AnalyticsLog::kOlderFileName;
        const std::string old = OldEvents(c.oldBytes);
        std::ofstream(path, std::ios::binary) << old;
        std::ofstream(older, std::ios::binary) << "the events before those\n";

        ASSERT_EQ(PlayOverTheHost(data, dir.File("game.log")), 0);
        ASSERT_TRUE(fs::exists(older));
        EXPECT_LE(fs::file_size(path), kMaxFileBytes);
        const std::string moved = ReadText(older);
        EXPECT_EQ(moved.substr(0, old.size()), old) << "the older events were not what was moved aside";
        EXPECT_LE(moved.size(), std::max(old.size(), kMaxFileBytes));

        const std::vector<eng::Json> fresh = JsonLines(path);
        ASSERT_GE(fresh.size(), 2u);
        EXPECT_TRUE(fresh.front().is_object() && fresh.front().size() == 1 && fresh.front().contains(c.freshFirstKey))
            << fresh.front().dump();
        // Every event of the launch is in one file or the other, each once.
        int finished = 0;
        for (const std::string& file : {path, older})
            for (const eng::Json& line : JsonLines(file)) finished += line.value("event", "") == "coral_loading_finish";
        EXPECT_EQ(finished, 1);
        EXPECT_NE(ReadText(dir.File("game.log")).find("Analytics: the log reached its"), std::string::npos);
    }
}

TEST(AnalyticsSize, AFullLogThatCannotBeMovedStopsGrowingWithOneLine) {
    TempDir dir;
    const std::string data = dir.File("data");
    fs::create_directories(data + "/" + AnalyticsLog::kOlderFileName);  // a folder: nothing can be renamed over it
    const std::string path = data + "/" + AnalyticsLog::kFileName;
    const std::string old = OldEvents(kMaxFileBytes - 40);
    std::ofstream(path, std::ios::binary) << old;

    ASSERT_EQ(PlayOverTheHost(data, dir.File("game.log")), 0) << "play goes on without the log";
    EXPECT_LE(fs::file_size(path), kMaxFileBytes);
    EXPECT_EQ(ReadText(path).substr(0, old.size()), old);
    const std::string log = ReadText(dir.File("game.log"));
    const std::string said = "cannot be moved to '" + data + "/" + AnalyticsLog::kOlderFileName + "'";
    ASSERT_NE(log.find(said), std::string::npos) << log;
    EXPECT_EQ(log.find(said), log.rfind(said)) << "said more than once";
}

}  // namespace
