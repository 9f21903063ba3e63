// A step reaches the disk whole, as a process sees it: a game that ends between a placement landing and its
// clearing (0.02 s later) used to leave the landing on disk, a board with a full line that nothing would
// clear after the next launch.
#include "tests/support/game_process.h"
#include "tests/support/loading_screen.h"
#include "tests/support/temp_dir.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

namespace {

TEST(StepOnDisk, AGameEndedBetweenLandingAndClearingKeepsTheClearedBoard) {
    TempDir dir;
    const std::string data = dir.File("data");
    ASSERT_TRUE(PlayThroughTutorial(data, dir.File("tutorial.txt")));
    // Row 9 full but for its last cell, and a single square (piece 0) first in the tray.
    const int scoreBefore = StoreBoard(data, {90, 91, 92, 93, 94, 95, 96, 97, 98}, {0, 3, 17, -1});
    ASSERT_GE(scoreBefore, 0);

    // Runs that end at every frame of the drag: one of them ends in the frame the piece lands, before its
    // clearing. Each starts from the same stored game.
    const std::string place = dir.File("place.txt");
    std::ofstream(place) << "place 0 99\n";
    const std::string run = dir.File("run");
    // Each run spends its first frames under the loading screen (no host answers), then drags.
    constexpr int kFirst = kLoadingScreenFrames - 20, kLast = kLoadingScreenFrames + 45;
    int placedRuns = 0;
    for (int frames = kFirst; frames <= kLast; ++frames) {
        SCOPED_TRACE("ended after " + std::to_string(frames) + " frames");
        std::filesystem::remove_all(run);
        std::filesystem::copy(data, run);
        GameLaunch second;
        second.args = {"--headless", "--seed", "3", "--frames", std::to_string(frames), "--data-dir", run, "--script", place};
        const int status = RunGame(second);
        ASSERT_TRUE(status == 0 || status == 1) << "status " << status;  // 1: the script had not finished
        auto prefs = DumpPrefs(run);
        ASSERT_TRUE(prefs.has_value());
        ExpectConsistentSavedGame(*prefs);  // no full line on the stored board
        const std::optional<DataMode> after = PlayedRecord(*prefs);
        ASSERT_TRUE(after.has_value());
        if (after->List_ChoosePieces[0] != -1) {
            EXPECT_EQ(after->blocksModeIndex.size(), 9u) << "the board changed without the placement";
            continue;
        }
        ++placedRuns;
        EXPECT_TRUE(after->blocksModeIndex.empty()) << "row 9 was not cleared on disk";
        EXPECT_EQ(after->currentScore, scoreBefore + 1 + 10) << "the square's point and the cleared row's ten";
    }
    EXPECT_GT(placedRuns, 0) << "no run got as far as the placement";
    EXPECT_LT(placedRuns, kLast - kFirst + 1) << "every run placed the piece: none ended during the drag";
}

}  // namespace
