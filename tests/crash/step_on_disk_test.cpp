// A step reaches the disk whole, as a process sees it: a game that ends between a placement landing and its
// clearing (0.02 s later) used to leave the landing on disk, a board with a full line that nothing would
// clear after the next launch.
#include "tests/support/game_process.h"
#include "tests/support/loading_screen.h"
#include "tests/support/temp_dir.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <ostream>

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

namespace {

// What a cut run must have kept of the game: the board, the tray, the score, the bar, the gold, the reward
// count, the money and the stamina.
struct Kept {
    std::vector<int> board;
    std::array<int, 4> tray{};
    int score = 0;
    std::string fill;
    int boxes = 0, gold = 0, rewards = 0, steps = 0;
    float tokens = 0, dollars = 0;
    bool operator==(const Kept&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Kept& k) {
    out << "board";
    for (int c : k.board) out << ' ' << c;
    out << ", tray " << k.tray[0] << ' ' << k.tray[1] << ' ' << k.tray[2] << ' ' << k.tray[3] << ", score " << k.score
        << ", fill " << k.fill << ", boxes " << k.boxes << ", gold " << k.gold << ", rewards " << k.rewards << ", steps "
        << k.steps << ", tokens " << k.tokens << ", dollars " << k.dollars;
    return out;
}

std::optional<Kept> KeptIn(const std::string& dataDir) {
    const std::optional<eng::Json> prefs = DumpPrefs(dataDir);
    if (!prefs) return std::nullopt;
    const std::optional<DataMode> mode = PlayedRecord(*prefs);
    if (!mode) return std::nullopt;
    Kept k;
    k.board = mode->blocksModeIndex;
    std::sort(k.board.begin(), k.board.end());
    k.tray = mode->List_ChoosePieces;
    k.score = mode->currentScore;
    GameSetting setting;
    std::string error;
    if (ParseGameSetting(prefs->value("GameSetting", std::string()), setting, error)) {
        char fill[32];
        std::snprintf(fill, sizeof fill, "%.2f", static_cast<double>(setting.fillTimer));
        k.fill = fill;
    }
    k.boxes = prefs->value("RewardsCount", -1);
    k.gold = prefs->value("Gold", -1);
    k.rewards = prefs->value("MaxLevel", 0);
    k.steps = prefs->value("physicalNumber", -1);
    k.tokens = prefs->value("TokenMoney", 0.f);
    k.dollars = prefs->value("MoneyUSD", 0.f);
    return k;
}

// A placement that closes a line and fills the score bar is stored whole in the frame it is released: a
// game ended at any frame from then until two seconds later (its frames run out, it is told to stop, or it
// is killed outright) keeps the same board, tray, score, bar, gold, reward and money as a game that ran on.
// The bar's points and the reward used to be stored only when the bar's animation ended, 0.4 s later.
TEST(StepOnDisk, AGameCutAtAnyFrameAfterALineClosingBarFillingPlacementKeepsAllOfIt) {
    TempDir dir;
    const std::string data = dir.File("data");
    ASSERT_TRUE(PlayThroughTutorial(data, dir.File("tutorial.txt")));
    ASSERT_GE(StoreBoard(data, {90, 91, 92, 93, 94, 95, 96, 97, 98}, {0, 3, 17, -1}), 0);
    {
        auto store = eng::OpenSqlitePrefStore(data + "/prefs.sqlite", eng::Checkpoints::OnlyWhenAsked);
        ASSERT_TRUE(store);
        GameSetting setting;
        std::string error;
        ASSERT_TRUE(ParseGameSetting(store->GetString("GameSetting", ""), setting, error)) << error;
        setting.fillTimer = 0.95f;  // the placement's 1 + 10 points fill the bar
        ASSERT_TRUE(store->SetString("GameSetting", ToJson(setting)));
        ASSERT_TRUE(store->SetInt("RewardsCount", 0));
    }
    const std::string scenario = dir.File("scenario.txt");
    std::ofstream(scenario) << "attribution = 1\n";  // the cash layer on: the reward pays token money
    const std::string place = dir.File("place.txt");
    // The script outlasts the runs it is cut in, so each of them ends by its frames or its signal.
    std::ofstream(place) << "place 0 99\nwait 600\n";
    const std::string run = dir.File("run");
    auto play = [&](int frames, const char* end) {
        std::filesystem::remove_all(run);
        std::filesystem::copy(data, run);
        GameLaunch launch;
        launch.args = {"--headless", "--seed", "3", "--frames", std::to_string(frames), "--data-dir", run,
                       "--host", "sim", "--host-scenario", scenario, "--script", place};
        if (end) launch.env = {{"CORAL_FRAMES_END", end}};
        return RunGame(launch);
    };

    // The run that goes on long after the placement, and the frame the placement is released in.
    constexpr int kLongRun = 900;
    play(kLongRun, nullptr);
    const std::optional<Kept> uncut = KeptIn(run);
    ASSERT_TRUE(uncut.has_value());
    ASSERT_TRUE(uncut->board.empty()) << *uncut;
    ASSERT_EQ(uncut->rewards, 1) << "the bar did not complete: " << *uncut;
    ASSERT_GT(uncut->tokens, 0.f) << *uncut;
    EXPECT_FLOAT_EQ(uncut->dollars, uncut->tokens / 100.f) << "the dollar total is the token balance converted";
    int release = -1;
    for (int frames = 1; frames < kLongRun && release < 0; frames += 10) {
        play(frames, nullptr);
        const std::optional<Kept> kept = KeptIn(run);
        if (kept && kept->tray[0] == -1) release = frames;
    }
    ASSERT_GT(release, 0) << "no run got as far as the placement";
    while (release > 1) {
        play(release - 1, nullptr);
        const std::optional<Kept> kept = KeptIn(run);
        if (!kept || kept->tray[0] != -1) break;
        --release;
    }

    constexpr int kTwoSeconds = 120;
    for (const char* end : {static_cast<const char*>(nullptr), "TERM", "KILL"}) {
        for (int frames = release; frames <= release + kTwoSeconds; ++frames) {
            SCOPED_TRACE(std::string("ended ") + (end ? end : "by its frames") + " after " + std::to_string(frames) +
                         " frames, " + std::to_string(frames - release) + " after the release");
            const int status = play(frames, end);
            if (end && std::string(end) == "KILL") {
                EXPECT_EQ(status, 128 + SIGKILL);
            } else if (end) {
                EXPECT_EQ(status, 128 + SIGTERM);
            }
            const std::optional<Kept> kept = KeptIn(run);
            ASSERT_TRUE(kept.has_value());
            EXPECT_EQ(*kept, *uncut);
        }
    }
}

}  // namespace
