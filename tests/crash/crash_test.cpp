// The game killed at any moment loses nothing it had finished writing, and always starts again. The test
// plays the real game (the coral binary with --autoplay) on one data folder, freezes it at a random moment,
// reads the store as another process sees it then and copies its files, kills it, and checks that the store
// is sound, that the next launch finds exactly what the files held and everything the game had written
// (one write under way at the kill may have landed), and that the saved game in it is consistent.
#include "tests/support/game_process.h"
#include "platform/log.h"
#include "platform/prefs.h"
#include "tests/support/temp_dir.h"

#include <sqlite3.h>

#include <charconv>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <cstdlib>
#include <optional>
#include <random>
#include <thread>

namespace {

// A developer's run kills the game a few dozen times; CI asks for more (CORAL_CRASH_KILLS=200) to reach the
// rarer moments of a write.
constexpr int kDefaultKills = 30;

// The kills asked for in CORAL_CRASH_KILLS, or the default when it is unset; none (and a failure saying
// why) when it is not a whole number from 1 on, rather than a silent run of some other count.
std::optional<int> Kills() {
    const char* text = std::getenv("CORAL_CRASH_KILLS");
    if (!text) return kDefaultKills;
    int kills = 0;
    const char* end = text + std::strlen(text);
    const auto [stop, error] = std::from_chars(text, end, kills);
    if (error != std::errc() || stop != end || kills < 1) {
        ADD_FAILURE() << "CORAL_CRASH_KILLS must be a whole number of kills from 1 on, not '" << text << "'";
        return std::nullopt;
    }
    return kills;
}

// Each placement spends a stamina step. Steps come back over time and from the lucky wheel, but a run of a
// fraction of a second sees neither once the day's wheel chances are spent; a refill before each launch
// stands for the wait, so that every run plays.
void RefillStamina(const std::string& dataDir) {
    auto store = eng::OpenSqlitePrefStore(dataDir + "/prefs.sqlite");
    ASSERT_NE(store, nullptr);
    if (store->GetInt("physicalNumber", 500) < 200) {
        ASSERT_TRUE(store->SetInt("physicalNumber", 500));
    }
}

// The game as the README starts it: the simulated host answers at once, so the loading screen goes after a
// second of play time and the bot starts placing.
GameLaunch CrashLaunch(const std::string& dataDir, int seed, std::optional<long long> frames = std::nullopt) {
    GameLaunch launch;
    launch.args = {"--headless", "--autoplay", "--data-dir", dataDir, "--seed", std::to_string(seed),
                   "--host", "sim", "--host-scenario", std::string(CORAL_SOURCE_DIR) + "/host/desktop_scenario.txt"};
    if (frames) launch.args.insert(launch.args.end(), {"--frames", std::to_string(*frames)});
    return launch;
}

// How long the game takes to start, see its loading screen go and play its first moves, in milliseconds.
int LaunchMs(const std::string& dataDir) {
    using namespace std::chrono;
    const auto start = steady_clock::now();
    EXPECT_EQ(RunGame(CrashLaunch(dataDir, 1, 120)), 0);
    return static_cast<int>(duration_cast<milliseconds>(steady_clock::now() - start).count());
}

std::string IntegrityCheck(const std::string& path) {
    sqlite3* db = nullptr;
    std::string result = "cannot open";
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK) {
        sqlite3_stmt* query = nullptr;
        result = "cannot run the check";
        if (sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &query, nullptr) == SQLITE_OK &&
            sqlite3_step(query) == SQLITE_ROW) {
            result = reinterpret_cast<const char*>(sqlite3_column_text(query, 0));
        }
        sqlite3_finalize(query);
    }
    sqlite3_close(db);
    return result;
}

// The store's files as they are now, in a fresh folder; its memory-only index is left behind.
void CopyStore(const std::string& from, const std::string& to) {
    std::filesystem::remove_all(to);
    std::filesystem::create_directories(to);
    for (const char* name : {"prefs.sqlite", "prefs.sqlite-wal"}) {
        std::error_code ec;
        std::filesystem::copy_file(from + "/" + name, to + "/" + name, ec);
    }
}

std::uint32_t BigEndian32(const std::string& bytes, std::size_t at) {
    std::uint32_t v = 0;
    for (int i = 0; i < 4; ++i) v = v << 8 | static_cast<unsigned char>(bytes[at + static_cast<std::size_t>(i)]);
    return v;
}

// The store's files as they were before the last transaction in their log: a copy whose log ends at the
// commit before it, or holds only its header when that transaction is the first since the log started over
// (the main file then holds everything before it). A copy whose log holds no commit is left as it is.
void CopyWithoutLastTransaction(const std::string& from, const std::string& to) {
    CopyStore(from, to);
    const std::string log = ReadText(from + "/prefs.sqlite-wal");
    if (log.size() < 32) return;
    const std::size_t frameSize = 24 + BigEndian32(log, 8);
    std::vector<std::size_t> commitEnds;
    for (std::size_t at = 32; at + frameSize <= log.size(); at += frameSize) {
        // Frames left from before the log started over carry other salts and are not part of it.
        if (log.compare(at + 8, 8, log, 16, 8) != 0) break;
        if (BigEndian32(log, at + 4) != 0) commitEnds.push_back(at + frameSize);
    }
    if (commitEnds.empty()) return;
    std::filesystem::resize_file(to + "/prefs.sqlite-wal", commitEnds.size() >= 2 ? commitEnds[commitEnds.size() - 2] : 32);
}

int DifferingKeys(const eng::Json& a, const eng::Json& b) {
    int n = 0;
    for (const auto& [key, value] : a.items()) n += !b.contains(key) || b[key] != value;
    for (const auto& [key, value] : b.items()) n += !a.contains(key);
    return n;
}

// Differences between two dumps, one line per key, values cut short.
std::string Differences(const eng::Json& got, const eng::Json& want) {
    std::string out;
    auto shortly = [](const eng::Json& v) { return eng::DumpJson(v).substr(0, 80); };
    for (const auto& [key, value] : want.items()) {
        if (!got.contains(key)) {
            out += key + " is lost; ";
        } else if (got[key] != value) {
            out += key + " is " + shortly(got[key]) + " instead of " + shortly(value) + "; ";
        }
    }
    for (const auto& [key, value] : got.items()) {
        if (!want.contains(key)) out += key + " appeared; ";
    }
    return out;
}

TEST(CrashSafety, KilledAtRandomMomentsTheGameKeepsEveryFinishedWrite) {
    eng::Log::SetConsoleEnabled(false);
    TempDir dir;
    const std::string dataDir = dir.File("data");
    const std::optional<int> asked = Kills();
    if (!asked) return;
    const int kills = *asked;
    std::mt19937 random(20261222);
    // From the first moments of a launch (the first writes of a fresh store) to well into a game; a launch
    // takes much longer in a sanitizer build, so the window starts from the time this build takes. The
    // loading screen's second comes before any placement, so the window reaches 1.5 s past it.
    std::uniform_int_distribution<int> aliveMs(5, LaunchMs(dir.File("launch")) + 1500);
    int frozenReads = 0, savedGames = 0, progressed = 0;
    std::string lastSaved;
    for (int round = 0; round < kills; ++round) {
        SCOPED_TRACE("kill " + std::to_string(round));
        RefillStamina(dataDir);
        const pid_t game = StartGame(CrashLaunch(dataDir, round));
        ASSERT_GT(game, 0);
        std::this_thread::sleep_for(std::chrono::milliseconds(aliveMs(random)));

        // Frozen, the game has finished some writes and perhaps begun one. Another process sees the finished
        // ones; the files hold those and, when its last frame was written, the one begun.
        kill(game, SIGSTOP);
        int status = 0;
        ASSERT_EQ(waitpid(game, &status, WUNTRACED), game);  // the signal is delivered when the game stops
        ASSERT_TRUE(WIFSTOPPED(status)) << "the game stopped by itself with status " << WEXITSTATUS(status);
        std::optional<eng::Json> frozen = DumpPrefs(dataDir);
        const std::string files = dir.File("frozen files");
        CopyStore(dataDir, files);
        const std::string filesBeforeLast = dir.File("frozen files before the last transaction");
        CopyWithoutLastTransaction(dataDir, filesBeforeLast);
        kill(game, SIGKILL);
        ASSERT_EQ(waitpid(game, &status, 0), game);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the game stopped by itself with status " << WEXITSTATUS(status);

        ASSERT_EQ(IntegrityCheck(dataDir + "/prefs.sqlite"), "ok");
        std::optional<eng::Json> after = DumpPrefs(dataDir);
        ASSERT_TRUE(after.has_value()) << "the store cannot be read after the kill";
        std::optional<eng::Json> onDisk = DumpPrefs(files);
        ASSERT_TRUE(onDisk.has_value());
        // A game frozen inside a lock of the store's index keeps another process from opening it, which then
        // shows an empty store; that read tells nothing.
        if (frozen && frozen->empty() && !onDisk->empty()) frozen.reset();
        EXPECT_EQ(Differences(*after, *onDisk), "") << "the kill and the next launch must lose nothing on disk";
        if (frozen) {
            ++frozenReads;
            // A transaction holds every write of a step, several keys at once. Only the one under way at the
            // kill may be missing from what another process saw of the frozen game.
            const std::optional<eng::Json> beforeLast = DumpPrefs(filesBeforeLast);
            ASSERT_TRUE(beforeLast.has_value());
            EXPECT_TRUE(DifferingKeys(*after, *frozen) == 0 || DifferingKeys(*beforeLast, *frozen) == 0)
                << "only the transaction under way at the kill may differ from what the killed game had written: "
                << Differences(*after, *frozen);
        }
        ExpectConsistentSavedGame(*after);
        if (after->contains("DataInGame")) {
            ++savedGames;
            // Play goes on across kills, and every launch's progress is written as it is made.
            const std::string saved = (*after)["DataInGame"].get<std::string>();
            progressed += saved != lastSaved;
            lastSaved = saved;
        }
        if (HasFatalFailure() || HasFailure()) break;
    }
    // Most reads of a frozen game succeed; one frozen while holding a lock may not be readable at once.
    EXPECT_GE(frozenReads, kills * 9 / 10);
    EXPECT_GE(savedGames, kills / 2) << "most kills should come after the game saved";
    EXPECT_GE(progressed, kills / 2) << "most runs should have saved progress before the kill";
    std::printf("%d kills, %d reads of the frozen game, %d with a saved game, %d with new progress\n", kills,
                frozenReads, savedGames, progressed);
}

}  // namespace
