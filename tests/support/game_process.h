#pragma once
// The real game as a process: launched with its command line, read through --dump-prefs as the next launch
// would read the store, and its saved game checked for consistency.
#include "tests/support/loading_screen.h"
#include "platform/json.h"
#include "platform/prefs.h"
#include "save/saved_json.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <csignal>
#include <fcntl.h>
#include <sys/types.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

struct GameLaunch {
    std::vector<std::string> args;          // after the program name
    std::string outputFile = "/dev/null";   // its standard output
    std::string logFile = "/dev/null";      // its standard error, where the log goes
    std::optional<rlim_t> fileSizeCap;      // writes past this size fail, as on a full disk
    std::optional<uid_t> user;              // runs as this user (and its group) instead of the test's
    std::vector<std::pair<std::string, std::string>> env;  // set for the game only
};

// Root writes through any file mode, so a test of what a mode refuses runs the game as another user when it
// is root; otherwise the game runs as the test does and the modes apply to it already.
inline constexpr uid_t kOtherUser = 65534;
inline std::optional<uid_t> PlayerUser() { return geteuid() == 0 ? std::optional<uid_t>(kOtherUser) : std::nullopt; }

// Makes `path` and everything under it the player's (see PlayerUser), and lets the player reach it from
// `from` (a test's temporary folder, private to its owner).
void GiveToPlayer(const std::string& from, const std::string& path);

// The game playing by itself on `dataDir`: until it is killed, or for `frames` frames.
GameLaunch Autoplay(const std::string& dataDir, int seed, std::optional<long long> frames = std::nullopt);

// Starts the game with its output and log sent where `launch` says; its process id (-1 when it cannot fork).
pid_t StartGame(const GameLaunch& launch);

// Runs the game to its end; its exit status, or 128 + the signal that ended it.
int RunGame(const GameLaunch& launch);

// The whole of a file; empty when it cannot be read.
std::string ReadText(const std::string& path);

// What the store holds as a launch of the game reads it: its --dump-prefs output.
std::optional<eng::Json> DumpPrefs(const std::string& dataDir);

// The record of the board that is played (TIME_10X10) in a dump, read as the game reads it at launch;
// none when the game has not saved yet.
std::optional<DataMode> PlayedRecord(const eng::Json& prefs);

// The saved game in a dump loads and its played record is consistent with itself.
void ExpectConsistentSavedGame(const eng::Json& prefs);

// A fresh install on `dataDir` played through the first-game tutorial by a script: a normal game on an
// empty board follows. False when the run failed.
bool PlayThroughTutorial(const std::string& dataDir, const std::string& scriptFile);

// Rewrites the stored board that is played (TIME_10X10): its filled cells and its tray (slots 0..2 and the
// hold slot). Returns the record's score, or -1 when the store or its saved game cannot be read.
int StoreBoard(const std::string& dataDir, const std::vector<int>& filled, const std::array<int, 4>& tray);

// A game played on a fresh `dataDir` until it has scored: its --dump-state, or none when the run failed or
// scored nothing.
std::optional<eng::Json> PlayUntilScored(const std::string& dataDir, const std::string& outputFile);

// The placements a run's --dump-state output counts; -1 when it has none.
int Placements(const std::string& stateJson);
