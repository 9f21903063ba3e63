// The game-over popup in the running game over the host simulator: what opening it asks of the host, and
// where each of its buttons takes the game.
#include "core/piece_manager.h"
#include "tests/endgame/endgame_fixture.h"

namespace {

// The best is above the score, so a finished game cannot raise it, and the two labels cannot be
// mixed up unnoticed.
constexpr int kScore = 1234, kBest = 2000;

std::array<int, 3> Tray() { return PieceManager::Instance()->TrayPieceIDs(); }

// Each comparison adds 0 or 1. A null cell counts as not filled, since the check stops before
// CanPlace is called on it.
int FilledCells(PlayingManager* playing) {
    int filled = 0;
    for (const auto& cell : playing->GetCurrentBoard()->GetBlocks()) filled += cell && !cell->CanPlace();
    return filled;
}

TEST_F(EndgameTest, AGameThatCannotGoOnOpensThePopupWhichAsksForAnInterstitial) {
    UseSimulator();
    // Capturing has to begin before the launch, because the popup asks for its interstitial while
    // PlayToGameOver is still running.
    eng::LogCapture log;
    GameOverPopup* popup = PlayToGameOver(kScore, kBest);
    ASSERT_NE(popup, nullptr) << "the game-over popup never opened";
    EXPECT_EQ(popup->lab_score->text(), "1234");
    EXPECT_EQ(popup->bestScoreLabel->text(), "2000");
    EXPECT_EQ(popup->lab_replay->text(), "Restart");
    EXPECT_FALSE(playing->CanClickPiece);
    EXPECT_EQ(log.Count("[HostSimulator] showInterstitialAd(2)"), 1);
    EXPECT_EQ(EventCount("coral_interstitial_show_reward"), 1);

    // The back action cannot leave a finished board without a way on.
    eng::Input::PressBack();
    Frames(2);
    EXPECT_TRUE(popup->isShowing);
}

TEST_F(EndgameTest, RestartStartsAFreshBoardFromZeroAndKeepsTheBestScore) {
    UseSimulator();
    GameOverPopup* popup = PlayToGameOver(kScore, kBest);
    ASSERT_NE(popup, nullptr);
    // Set by hand so that finding it false after the restart proves the restart cleared it.
    playing->isRotating = true;
    Press("BtnReplay");
    Seconds(0.5f);
    EXPECT_FALSE(popup->isShowing);
    EXPECT_EQ(game->currentScore, 0);
    EXPECT_EQ(game->bestScore, kBest);
    EXPECT_EQ(FilledCells(playing), 0);
    EXPECT_FALSE(playing->isRotating);
    EXPECT_TRUE(playing->CanClickPiece);
    // The saved game is read back from the store as well, so a restart that changed only the
    // running game would fail here. The stored score must be 0 with the best score kept.
    DataInGame stored;
    std::string error;
    ASSERT_TRUE(ParseDataInGame(eng::Prefs::Get().GetString("DataInGame", ""), stored, error)) << error;
    stored.Load(nullptr);
    EXPECT_EQ(stored.FindDataMode(DataGameMode::TIME_10X10)->currentScore, 0);
    EXPECT_EQ(stored.FindDataMode(DataGameMode::TIME_10X10)->bestScore, kBest);
    EXPECT_EQ(EventCount("coral_video_show_restart"), 0);
}

// Differs from a restart in what survives: the board is emptied in both cases, but here the score
// stays at 1234 and the video event is logged once.
TEST_F(EndgameTest, AWatchedVideoContinuesOnAFreshBoardWithTheScore) {
    UseSimulator("videos = success\n");
    GameOverPopup* popup = PlayToGameOver(kScore, kBest);
    ASSERT_NE(popup, nullptr);
    Press("BtnReceive");
    ASSERT_TRUE(RunUntil([&] { return !popup->isShowing; }, 8)) << "the video never ended the game over";
    Seconds(0.5f);
    EXPECT_EQ(game->currentScore, kScore);
    EXPECT_EQ(FilledCells(playing), 0);
    EXPECT_TRUE(playing->CanClickPiece);
    EXPECT_EQ(EventCount("coral_video_show_restart"), 1);
}

TEST_F(EndgameTest, AVideoThatDoesNotCompleteLeavesThePopupOpenAndRestartStillWorks) {
    for (const char* outcome : {"fail", "slow"}) {
        SCOPED_TRACE(outcome);
        ResetWorld();
        UseSimulator(std::string("videos = ") + outcome + "\n");
        GameOverPopup* popup = PlayToGameOver(kScore, kBest);
        ASSERT_NE(popup, nullptr);
        Press("BtnReceive");
        Seconds(20);  // past the game's own 15-second wait for a slow video
        EXPECT_TRUE(popup->isShowing);
        EXPECT_EQ(game->currentScore, kScore);
        EXPECT_EQ(EventCount("coral_video_show_restart"), 0);
        Press("BtnReplay");
        Seconds(0.5f);
        EXPECT_FALSE(popup->isShowing);
        EXPECT_EQ(game->currentScore, 0);
        TearDown();
    }
}

// The player asks for the continue's video and, while the host stays silent, restarts; the host reports the
// video watched 20 s after launch. The popup, closed; none when the game over never came or stayed.
class LateVideoTest : public EndgameTest {
protected:
    GameOverPopup* RestartWhileTheVideoPlays() {
        UseSimulator("videos = no_answer\nmessage = 20 WatchRewardVideoComplete\n");
        GameOverPopup* popup = PlayToGameOver(kScore, kBest);
        if (!popup) return nullptr;
        Press("BtnReceive");
        Seconds(1);
        Press("BtnReplay");
        Seconds(0.5f);
        return popup->isShowing ? nullptr : popup;
    }
};

// The host stays silent, then reports the video watched long after the player has restarted. The player
// watched it, so the continue it promised is paid into the game now played: that game takes the ended
// game's score on top of its own, and keeps its board and its pieces. Only when the popup has opened again
// for a later game is there nothing left to continue.
TEST_F(LateVideoTest, AVideoThatCompletesAfterARestartHandsTheEndedScoreToTheNewGame) {
    GameOverPopup* popup = RestartWhileTheVideoPlays();
    ASSERT_NE(popup, nullptr);
    const std::array<int, 3> dealt = Tray();
    game->UpdateScore(5);
    Seconds(20);
    EXPECT_EQ(game->currentScore, kScore + 5) << "the new game carries the ended score";
    EXPECT_EQ(game->bestScore, kBest);
    EXPECT_EQ(Tray(), dealt) << "no fresh deal";
    EXPECT_FALSE(popup->isShowing);
    EXPECT_EQ(EventCount("coral_video_show_restart"), 1);
    DataInGame stored;
    std::string error;
    ASSERT_TRUE(ParseDataInGame(eng::Prefs::Get().GetString("DataInGame", ""), stored, error)) << error;
    stored.Load(nullptr);
    EXPECT_EQ(stored.FindDataMode(DataGameMode::TIME_10X10)->currentScore, kScore + 5) << "and it is stored";
}

TEST_F(LateVideoTest, AVideoThatCompletesOnceThePopupOpenedForALaterGamePaysNothing) {
    eng::LogCapture log;
    GameOverPopup* popup = RestartWhileTheVideoPlays();
    ASSERT_NE(popup, nullptr);
    game->UpdateScore(5);
    game->GameOver();  // the later game ends before the video's answer comes
    ASSERT_TRUE(RunUntil([&] { return popup->isShowing; }, 5));
    Seconds(20);
    EXPECT_TRUE(popup->isShowing) << "the later game's popup waits for the player";
    EXPECT_EQ(game->currentScore, 5);
    EXPECT_EQ(popup->lab_score->text(), "5");
    EXPECT_EQ(EventCount("coral_video_show_restart"), 0);
    EXPECT_EQ(log.Count("a video completed after its game-over popup had opened again for a later game"), 1);
}

}  // namespace

// The badge claims a new best only when the score passed the best the game started against: a resumed game
// whose stored best already holds its own points cannot tell, and claims nothing.
TEST_F(EndgameTest, TheNewBestBadgeShowsOnlyForAScoreAboveTheBestBeforeTheGame) {
    struct Case {
        int score, best;
        bool badge;
    };
    for (const Case c : {Case{1234, 2000, false}, Case{1234, 1234, false}, Case{1234, 1000, true}}) {
        SCOPED_TRACE(::testing::Message() << "score " << c.score << ", best " << c.best);
        TearDown();
        SetUp();
        GameOverPopup* popup = PlayToGameOver(c.score, c.best);
        ASSERT_NE(popup, nullptr) << "the game-over popup never opened";
        ASSERT_NE(popup->newBestBadge.get(), nullptr);
        EXPECT_EQ(popup->newBestBadge->activeSelf(), c.badge);
        if (!c.badge) continue;
        EXPECT_EQ(popup->lab_NewBest->text(), "New best!");
        EXPECT_NEAR(popup->newBestBadge->localScale().x, 1.f, 1e-3f) << "the pop has settled";
    }
    EXPECT_FALSE(GameOverPopup::IsNewBest(0, 0)) << "an empty game is no record";
}
