#include "app/command_line.h"
#include "app/game_app.h"
#include "app/state_dump.h"
#include "app/text_rules_dump.h"
#include "platform/compat.h"
#include "platform/launch_times.h"
#include "platform/prefs.h"
#include "platform/resources.h"

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace {
// The build copies the game's content beside the program; a program run from elsewhere (an installed
// copy) finds it there too. Without that folder the content of the source tree is used.
void UseAssetsBesideProgram(const char* argv0) {
    std::error_code ec;
    std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec) program = std::filesystem::absolute(argv0 ? argv0 : "", ec);
    const std::filesystem::path assets = program.parent_path() / "assets";
    if (std::filesystem::is_directory(assets, ec)) eng::Resources::SetRoot(assets.string());
}
}  // namespace

int main(int argc, char** argv) {
    UseAssetsBesideProgram(argc > 0 ? argv[0] : nullptr);
    std::vector<std::string> args(argv + 1, argv + argc);
    CommandLineResult parsed = ParseCommandLine(args);
    if (!parsed.options) {
        std::fprintf(stderr, "coral: %s\n", parsed.error.c_str());
        return 2;
    }
    const int status = RunGame(*parsed.options);
    // The window is closed by now; what is left is the store closing and the process's own end. (In a
    // browser the frames have not started yet: the page runs them once this returns.)
    if (eng::kFramePacing == eng::FramePacing::ByTheGame) eng::LaunchTimes::Mark("closed");
    return status;
}

#ifdef __EMSCRIPTEN__
// The page's tests read the running game's state (the same JSON as --dump-state) from the browser.
extern "C" __attribute__((used, visibility("default"))) const char* coral_state_json() {
    static std::string last;
    last = DumpStateJson(0);
    return last.c_str();
}

// How this build writes money and breaks lines for every key (the same lines as --dump-text-rules).
extern "C" __attribute__((used, visibility("default"))) const char* coral_text_rules() {
    static std::string last;
    last = DumpTextRulesJsonLines();
    return last.c_str();
}

// And one stored text, as the store holds it.
extern "C" __attribute__((used, visibility("default"))) const char* coral_stored_text(const char* key) {
    static std::string last;
    last = eng::Prefs::Get().GetString(key ? key : "");
    return last.c_str();
}
#endif
