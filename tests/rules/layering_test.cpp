// The rules include only each other and the standard library, and the rules' own test program links
// nothing else: a rule that reached for the scene, the engine or the store would not build here.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <string>

namespace {

TEST(RulesLayeringTest, TheRulesIncludeNothingButThemselvesAndTheStandardLibrary) {
    const std::filesystem::path folder = std::filesystem::path(CORAL_SOURCE_DIR) / "core" / "rules";
    const std::regex include(R"(^\s*#\s*include\s*([<"])([^>"]+)[>"])");
    int files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        std::ifstream in(entry.path());
        std::string line;
        ++files;
        while (std::getline(in, line)) {
            std::smatch m;
            if (!std::regex_search(line, m, include)) continue;
            const std::string what = m[2];
            SCOPED_TRACE(entry.path().filename().string() + ": " + line);
            if (m[1] == "\"") {
                EXPECT_EQ(what.rfind("core/rules/", 0), 0u);
            } else {
                EXPECT_EQ(what.find('/'), std::string::npos) << "a standard header has no folder";
            }
        }
    }
    EXPECT_GE(files, 10);
}

}  // namespace
