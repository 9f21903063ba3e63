// The rules include only each other and the standard library, and the rules' own test program links
// nothing else: a rule that reached for the scene, the engine or the store would not build here. The play
// around the rules includes no room above it.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <regex>
#include <string>
#include <vector>

namespace {

// Calls `check` with each include line of each file under the folder (of the source tree), the line's
// file and what it includes traced; returns how many files were read.
int ForEachInclude(const std::string& under, const std::function<void(bool quoted, const std::string& what)>& check) {
    const std::filesystem::path folder = std::filesystem::path(CORAL_SOURCE_DIR) / under;
    const std::regex include(R"(^\s*#\s*include\s*([<"])([^>"]+)[>"])");
    int files = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (!entry.is_regular_file()) continue;
        std::ifstream in(entry.path());
        std::string line;
        ++files;
        while (std::getline(in, line)) {
            std::smatch m;
            if (!std::regex_search(line, m, include)) continue;
            SCOPED_TRACE(entry.path().lexically_relative(folder).string() + ": " + line);
            check(m[1] == "\"", m[2]);
        }
    }
    return files;
}

TEST(RulesLayeringTest, TheRulesIncludeNothingButThemselvesAndTheStandardLibrary) {
    const int files = ForEachInclude("core/rules", [](bool quoted, const std::string& what) {
        if (quoted) {
            EXPECT_EQ(what.rfind("core/rules/", 0), 0u);
        } else {
            EXPECT_EQ(what.find('/'), std::string::npos) << "a standard header has no folder";
        }
    });
    EXPECT_GE(files, 10);
}

// The play's own files (the board, the tray, the game and their adapters) reach the rooms above them only
// through the events they raise: an include of one of those rooms would tie the play to what shows it.
TEST(RulesLayeringTest, ThePlayIncludesNoRoomAboveIt) {
    const std::vector<std::string> above = {"economy", "modes", "host", "ui", "presentation", "scene", "app", "startup", "layout"};
    const int files = ForEachInclude("core", [&](bool quoted, const std::string& what) {
        if (!quoted) return;
        const std::string room = what.substr(0, what.find('/'));
        EXPECT_EQ(std::find(above.begin(), above.end(), room), above.end()) << room << " is above the play";
    });
    EXPECT_GE(files, 20);
}

}  // namespace
