// The hammer used as a player does, through a script given to the game binary.
#include "tests/app/run_coral.h"

#include "platform/json.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace {

// The tutorial's three steps bring the player into a normal game on an empty board (45 points). Any piece
// fits with its top-left square on the centre cell 44; the hammer then knocks that square out.
const char* kScript = R"(place 1 84
wait 70
place 1 36
wait 70
place 1 42
wait 90
place 0 44
press hammer
press cell 44
)";

TEST(HammerProcess, AScriptedStrikeKnocksOutTheTappedBlockAndSpendsOneHammer) {
    const std::string dir =
        (std::filesystem::temp_directory_path() / ("coral-hammer-" + std::to_string(getpid()))).string();
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    std::ofstream(dir + "/script.txt") << kScript;

    CoralRun run = Coral("--headless --seed 3 --frames 3000 --data-dir " + dir + " --script " + dir + "/script.txt --dump-state");
    ASSERT_EQ(run.status, 0) << run.out;
    auto state = eng::ParseJson(run.out);
    ASSERT_TRUE(state) << run.out;
    const eng::Json& filled = (*state)["filled"];
    EXPECT_EQ(std::count(filled.begin(), filled.end(), 44), 0) << run.out;
    // The rest of the piece stays; the score holds its squares and one point for the knocked-out block.
    const int squares = static_cast<int>(filled.size()) + 1;
    EXPECT_EQ((*state)["score"].get<int>(), 45 + squares + 1) << run.out;

    CoralRun prefs = Coral("--dump-prefs --data-dir " + dir);
    auto stored = eng::ParseJson(prefs.out);
    ASSERT_TRUE(stored) << prefs.out;
    EXPECT_EQ((*stored)["ONE_BLOCK_DESTROY"], 2) << "three to start with, one spent";
    EXPECT_FALSE(stored->contains("BACK"));
    std::filesystem::remove_all(dir);
}

}  // namespace
