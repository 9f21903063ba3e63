#pragma once
// The command line of the game. Kept stable: tests, scripts and players rely on it. Its options are listed
// once, in CommandLineOptions(): the parser knows no other, and --help and the README show that list.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

struct CommandLineOption {
    const char* name;    // "--frames"
    const char* value;   // what follows it ("N"); none for an option that stands alone
    const char* within;  // the option it belongs to, inside whose brackets the usage shows it; none for most
};

// Every option, in the order the usage shows them.
std::span<const CommandLineOption> CommandLineOptions();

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
    // With headless: lay the game out as a desktop window of this size is (its tray shown larger where the
    // squares would be small), so that a headless run can say where a window's pieces stand.
    bool windowLayout = false;
    HostKind host = HostKind::None;
    std::string hostScenario;  // the simulated host's scenario file (empty: its default scenario)
    std::optional<std::string> hostAddress;  // or its settings as a web address's query (a browser page's)
    bool autoplay = false;
    std::string scriptFile;
    std::string screenshotFile;
    bool bench = false;
    bool dumpState = false;
    bool dumpPieces = false;
    bool dumpTextRules = false;  // print how every key's money is written and its texts' lines may break, then exit
    bool dumpPrefs = false;
    std::string dumpTextsKey;  // a country key: print every label of the game in its language, then exit
    std::string contactSheetFile;  // with dumpTextsKey: draw every screen at each phone shape into this .png instead
    // With headless: the local date and time the run's clock starts at (it then moves with game time),
    // so a run can be played on any day; none = the real time at launch.
    std::optional<long long> clockStartEpoch;
    bool help = false;
};

struct CommandLineResult {
    std::optional<CommandLine> options;
    std::string error;  // one line naming the option, when options is none
};

CommandLineResult ParseCommandLine(const std::vector<std::string>& args);
// "usage: coral [--headless] [--frames N] ...", wrapped to lines of at most 110 characters.
const std::string& CommandLineUsage();

// The folder the game keeps its store in when --data-dir is not given.
std::string DefaultDataDir();
