#pragma once
// The command line of the game. Kept stable: tests, scripts and players rely on it.
//
//   coral [--headless] [--frames N] [--data-dir DIR] [--seed N] [--size WxH] [--host none|sim]
//         [--autoplay] [--script FILE] [--screenshot FILE.png] [--bench] [--dump-state] [--dump-pieces]
//         [--dump-prefs] [--host-scenario FILE] [--safe-area L,T,R,B] [--dump-texts KEY [--contact-sheet FILE.png]]
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct CommandLine {
    enum class HostKind { None, Simulator };

    bool headless = false;
    std::optional<long long> frames;  // frames to run before exiting; none = until the window closes
    std::string dataDir;               // empty = the per-user data folder
    std::optional<std::uint64_t> seed;
    int width = 1080, height = 2340;
    bool sizeGiven = false;
    // Pixels at the left, top, right and bottom edges that a notch or rounded corners make unsafe to draw
    // on; a headless run simulates such a screen. All zero: the whole screen is safe.
    struct SafeInsets {
        int left = 0, top = 0, right = 0, bottom = 0;
    } safeInsets;
    HostKind host = HostKind::None;
    std::string hostScenario;  // the simulated host's scenario file (empty: its default scenario)
    std::optional<std::string> hostAddress;  // or its settings as a web address's query (a browser page's)
    bool autoplay = false;
    std::string scriptFile;
    std::string screenshotFile;
    bool bench = false;
    bool dumpState = false;
    bool dumpPieces = false;
    bool dumpPrefs = false;
    std::string dumpTextsKey;  // a country key: print every label of the game in its language, then exit
    std::string contactSheetFile;  // with dumpTextsKey: draw every screen at each phone shape into this .png instead
    bool help = false;
};

struct CommandLineResult {
    std::optional<CommandLine> options;
    std::string error;  // one line naming the option, when options is none
};

CommandLineResult ParseCommandLine(const std::vector<std::string>& args);
const char* CommandLineUsage();

// The folder the game keeps its store in when --data-dir is not given.
std::string DefaultDataDir();
