// A board that tells the truth, as a player meets it: after a missed drop the piece kept its partial preview,
// and the next time it was picked up it hid those cells whatever they held by then. Filled cells vanished from
// the board but stayed in the stored list, and a relaunch brought them back. The script is the one that
// showed it: a four-square piece dropped with a square past the right edge, a three-square piece on the
// cells the four had snapped to, and the four picked up again.
#include "tests/support/game_process.h"
#include "tests/support/temp_dir.h"

#include <algorithm>
#include <fstream>

namespace {

TEST(BoardTruth, APieceDroppedPastTheEdgeAndPickedUpAgainHidesNoFilledCell) {
    TempDir dir;
    const std::string data = dir.File("data");
    ASSERT_TRUE(PlayThroughTutorial(data, dir.File("tutorial.txt")));
    ASSERT_GE(StoreBoard(data, {}, {9, 3, 1, -1}), 0);

    const std::string script = dir.File("script.txt");
    std::ofstream(script) << "place 0 97\nplace 1 97\ntap 0\nwait 30\n";
    GameLaunch run;
    run.args = {"--headless", "--seed", "3", "--frames", std::to_string(kLoadingScreenFrames + 900), "--data-dir", data, "--script", script, "--dump-state"};
    run.outputFile = dir.File("state.json");
    ASSERT_EQ(RunGame(run), 0);
    const auto shown = eng::ParseJson(ReadText(run.outputFile));
    ASSERT_TRUE(shown.has_value());
    std::vector<int> onBoard = (*shown)["filled"].get<std::vector<int>>();
    std::sort(onBoard.begin(), onBoard.end());
    EXPECT_EQ(onBoard, (std::vector<int>{97, 98, 99})) << "the board shows other cells than were placed";

    auto prefs = DumpPrefs(data);
    ASSERT_TRUE(prefs.has_value());
    ExpectConsistentSavedGame(*prefs);  // no cell stored twice
    const std::optional<DataMode> stored = PlayedRecord(*prefs);
    ASSERT_TRUE(stored.has_value());
    std::vector<int> kept = stored->blocksModeIndex;
    std::sort(kept.begin(), kept.end());
    EXPECT_EQ(kept, onBoard) << "the stored board and the shown one differ: a relaunch would show other cells";
}

}  // namespace
