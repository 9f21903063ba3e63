/*
 * Turns the program's arguments into a checked CommandLine, or into one line of error text, and
 * builds the usage text. A single option table drives both: the parser looks an argument up there
 * before acting on it, and the usage text is laid out from the same entries in the same order.
 * Parsing runs in two stages, first each option with its own value, then the rules between
 * options, so arguments may come in any order. The first failure ends parsing and no half-filled
 * options reach the caller. The default data folder is worked out separately, from the
 * environment.
 */
#include "app/command_line.h"

#include "i18n/countries.h"
#include "platform/clock.h"

#include <charconv>
#include <cstdlib>

namespace {

// Accepts the text only when all of it is one number in T's range: "12a", " 12" and "+12" fail, as
// does a value too large for T. A minus sign passes only for signed types, so callers with an int
// check the lower bound themselves.
template <class T>
bool ParseNumber(const std::string& text, T& out) {
    if (text.empty()) return false;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size();
}

// Splits at the first 'x', so "1080x2340" gives 1080 and 2340, while "100x200x3" fails because
// "200x3" is not a number. w and h may already be overwritten when it returns false.
bool ParseSize(const std::string& text, int& w, int& h) {
    auto x = text.find('x');
    if (x == std::string::npos) return false;
    if (!ParseNumber(text.substr(0, x), w) || !ParseNumber(text.substr(x + 1), h)) return false;
    // Below this nothing can be laid out; above it no screen or offscreen surface is reasonable.
    return w >= 64 && h >= 64 && w <= 8192 && h <= 8192;
}

// Four whole numbers of pixels, "L,T,R,B".
bool ParseInsets(const std::string& text, CommandLine::SafeInsets& out) {
    // The pointers stand in the order of the text's fields; reordering them would swap edges
    // without any error.
    int* fields[] = {&out.left, &out.top, &out.right, &out.bottom};
    std::size_t from = 0;
    for (std::size_t i = 0; i < 4; ++i) {
        // The last field runs to the end of the text, so a fifth number fails: in "0,90,0,40,5" it
        // would be "40,5". With "0,90,0,40" the fields start at 0, 2, 5 and 7.
        const std::size_t comma = i < 3 ? text.find(',', from) : text.size();
        if (comma == std::string::npos) return false;
        if (!ParseNumber(text.substr(from, comma - from), *fields[i]) || *fields[i] < 0) return false;
        from = comma + 1;
    }
    return true;
}

// An option needs an entry here and a branch in ParseCommandLine; without the entry it is refused
// as unknown. The third field must repeat another entry's name exactly, or the option drops out of
// the usage text.
constexpr CommandLineOption kOptions[] = {
    {"--headless", nullptr, nullptr},
    {"--frames", "N", nullptr},
    {"--data-dir", "DIR", nullptr},
    {"--seed", "N", nullptr},
    {"--size", "WxH", nullptr},
    {"--host", "none|sim", nullptr},
    {"--autoplay", nullptr, nullptr},
    {"--script", "FILE", nullptr},
    {"--screenshot", "FILE.png", nullptr},
    {"--bench", nullptr, nullptr},
    {"--dump-state", nullptr, nullptr},
    {"--dump-pieces", nullptr, nullptr},
    {"--dump-text-rules", nullptr, nullptr},
    {"--dump-prefs", nullptr, nullptr},
    {"--host-scenario", "FILE", nullptr},
    {"--host-address", "QUERY", nullptr},
    {"--safe-area", "L,T,R,B", nullptr},
    {"--window-layout", nullptr, nullptr},
    {"--dump-texts", "KEY", nullptr},
    {"--contact-sheet", "FILE.png", "--dump-texts"},
    {"--clock", "\"YYYY-MM-DD HH:MM:SS\"", nullptr},
    {"--help", nullptr, nullptr},
};

const CommandLineOption* FindOption(const std::string& name) {
    for (const CommandLineOption& option : kOptions)
        if (name == option.name) return &option;
    return nullptr;
}

// "[--frames N]", with the options that belong to it inside its brackets.
std::string UsageOf(const CommandLineOption& option) {
    std::string text = std::string("[") + option.name;
    if (option.value) text += std::string(" ") + option.value;
    // Recursion nests the inner options, giving "[--dump-texts KEY [--contact-sheet FILE.png]]".
    // An entry that named itself as its owner would never end.
    for (const CommandLineOption& inner : kOptions)
        if (inner.within && std::string(inner.within) == option.name) text += " " + UsageOf(inner);
    return text + "]";
}

std::string MakeUsage() {
    constexpr std::size_t kWidth = 110;
    const std::string start = "usage: coral";
    const std::string indent(start.size(), ' ');
    std::string usage, line = start;
    for (const CommandLineOption& option : kOptions) {
        // Already printed inside the brackets of the option it belongs to.
        if (option.within) continue;
        const std::string word = UsageOf(option);
        // The 1 is the space before the word. A line holding only the start or the indent is never
        // flushed, so a word wider than the limit gets an overlong line instead of leaving an
        // empty one behind.
        if (line.size() + 1 + word.size() > kWidth && line != start && line != indent) {
            usage += line + "\n";
            line = indent;
        }
        line += " " + word;
    }
    return usage + line + "\n";
}

}  // namespace

std::span<const CommandLineOption> CommandLineOptions() { return kOptions; }

const std::string& CommandLineUsage() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // good.
    static const std::string usage = MakeUsage();
    return usage;
}

// Every element is looked up as an option, so args must not include the program's name. An option
// given twice keeps its last value.
CommandLineResult ParseCommandLine(const std::vector<std::string>& args) {
    CommandLine o;
    auto fail = [](std::string message) { return CommandLineResult{std::nullopt, std::move(message)}; };
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Moves i on, so the loop does not read the value as an option. It takes whatever comes
        // next, even text starting with "--", and returns false at the end of the list. The
        // reference a was bound earlier and still names the option.
        auto value = [&](std::string& out) {
            if (i + 1 >= args.size()) return false;
            out = args[++i];
            return true;
        };
        std::string v;
        // "-h" is not in the table, so it is looked up under its long name.
        const CommandLineOption* option = FindOption(a == "-h" ? "--help" : a);
        if (!option) return fail("unknown option '" + a + "'");
        if (a == "--headless") o.headless = true;
        else if (a == "--autoplay") o.autoplay = true;
        else if (a == "--bench") o.bench = true;
        else if (a == "--dump-state") o.dumpState = true;
        else if (a == "--window-layout") o.windowLayout = true;
        else if (a == "--dump-pieces") o.dumpPieces = true;
        else if (a == "--dump-text-rules") o.dumpTextRules = true;
        else if (a == "--dump-prefs") o.dumpPrefs = true;
        else if (a == "--help" || a == "-h") o.help = true;
        else if (a == "--frames") {
            long long n = 0;
            if (!value(v) || !ParseNumber(v, n) || n < 0) return fail("--frames needs a whole number of frames, 0 or more");
            o.frames = n;
        } else if (a == "--data-dir") {
            // An empty name is refused because an empty dataDir stands for the per-user folder.
            if (!value(v) || v.empty()) return fail("--data-dir needs a folder");
            o.dataDir = v;
        } else if (a == "--seed") {
            std::uint64_t n = 0;
            if (!value(v) || !ParseNumber(v, n)) return fail("--seed needs a whole number, 0 or more");
            o.seed = n;
        } else if (a == "--size") {
            if (!value(v) || !ParseSize(v, o.width, o.height))
                return fail("--size needs WIDTHxHEIGHT in pixels, each from 64 to 8192 (for example 1080x2340)");
            // Tells a size that was asked for from the default, even when both are 1080x2340.
            o.sizeGiven = true;
        } else if (a == "--host") {
            if (!value(v)) return fail("--host needs none or sim");
            if (v == "none") o.host = CommandLine::HostKind::None;
            else if (v == "sim") o.host = CommandLine::HostKind::Simulator;
            else return fail("--host needs none or sim, not '" + v + "'");
        } else if (a == "--host-scenario") {
            if (!value(v) || v.empty()) return fail("--host-scenario needs a file");
            o.hostScenario = v;
        } else if (a == "--host-address") {
            // An empty query is accepted and still counts as given, since hostAddress is then set.
            if (!value(v)) return fail("--host-address needs the settings of a web address (for example country=Japan&attribution=1)");
            o.hostAddress = v;
        } else if (a == "--safe-area") {
            if (!value(v) || !ParseInsets(v, o.safeInsets))
                return fail("--safe-area needs LEFT,TOP,RIGHT,BOTTOM in whole pixels, 0 or more (for example 0,90,0,40)");
        } else if (a == "--dump-texts") {
            if (!value(v) || v.empty()) return fail("--dump-texts needs a country key (for example America or Egypt)");
            if (!FindCountry(v)) return fail("--dump-texts needs one of the game's country keys (for example America or Egypt), not '" + v + "'");
            o.dumpTextsKey = v;
        } else if (a == "--contact-sheet") {
            // The length test comes first because size() - 4 would wrap around on shorter text.
            // The ending is case-sensitive.
            if (!value(v) || v.size() < 4 || v.substr(v.size() - 4) != ".png") return fail("--contact-sheet needs a file ending in .png");
            o.contactSheetFile = v;
        } else if (a == "--script") {
            if (!value(v) || v.empty()) return fail("--script needs a file");
            o.scriptFile = v;
        } else if (a == "--screenshot") {
            if (!value(v) || v.empty()) return fail("--screenshot needs a .png file");
            if (v.size() < 4 || v.substr(v.size() - 4) != ".png") return fail("--screenshot needs a file ending in .png");
            o.screenshotFile = v;
        } else if (a == "--clock") {
            eng::LocalDateTime start;
            if (!value(v) || !eng::Clock::Parse(v, start))
                return fail("--clock needs a local date and time as \"YYYY-MM-DD HH:MM:SS\" (for example \"2027-01-04 21:30:00\")");
            o.clockStartEpoch = start.epochSeconds;
        } else {
            // Listed but not read here: a fault of this file, named so that it is found.
            return fail("option '" + a + "' is listed but not handled");
        }
    }
    // These checks wait until all arguments are read, so "--clock" may stand before "--headless".
    if (!o.contactSheetFile.empty() && o.dumpTextsKey.empty()) return fail("--contact-sheet needs --dump-texts KEY");
    if (o.clockStartEpoch && !o.headless) return fail("--clock needs --headless (a window's clock is the real one)");
    if (o.windowLayout && !o.headless) return fail("--window-layout needs --headless (a window is laid out as one already)");
    if (!o.hostScenario.empty() && o.host != CommandLine::HostKind::Simulator)
        return fail("--host-scenario needs --host sim");
    if (o.hostAddress && o.host != CommandLine::HostKind::Simulator) return fail("--host-address needs --host sim");
    if (o.hostAddress && !o.hostScenario.empty()) return fail("--host-address and --host-scenario cannot be used together");
    const CommandLine::SafeInsets& in = o.safeInsets;
    if (in.left || in.top || in.right || in.bottom) {
        if (!o.headless) return fail("--safe-area needs --headless (a window's safe area is the whole window)");
        // Half of each side at most stays unsafe, so that a screen is left to lay the game out on.
        if (in.left + in.right > o.width / 2 || in.top + in.bottom > o.height / 2)
            return fail("--safe-area leaves too little of the " + std::to_string(o.width) + "x" + std::to_string(o.height) +
                        " screen: the insets of each side may take half of it at most");
    }
    return {o, ""};
}

// A variable that is set but empty counts as unset. With neither available, the folder is relative
// to the working directory.
std::string DefaultDataDir() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::string(xdg) + "/coral-blocks";
    if (const char* home = std::getenv("HOME"); home && *home) return std::string(home) + "/.local/share/coral-blocks";
    return "coral-data";
}
