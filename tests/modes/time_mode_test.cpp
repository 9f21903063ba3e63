#include "modes_fixture.h"

#include "economy/suspended_script.h"
#include "presentation/clear_celebration.h"
#include "presentation/prefabs_manager.h"
#include "tests/support/drag_piece.h"

#include <cmath>

namespace {

using TimeModeTest = ModesFixture;

// Compares sprite pointers, not pictures, so the box must hold the very sprite kept in ResBox[1].
bool Opened(const eng::Ref<eng::UIImage>& box, const TimeMode& bar) { return box->sprite == bar.ResBox[1]; }

// Coins are found by sharing GoldReward's name under the same parent. GoldReward itself counts too
// when it is active, and renamed coins would be missed.
int ActiveCoins(const TimeMode& bar) {
    int active = 0;
    eng::GameObject* parent = bar.GoldReward->parent();
    for (int i = 0; i < parent->childCount(); ++i)
        active += parent->GetChild(i)->name() == bar.GoldReward->name() && parent->GetChild(i)->activeSelf();
    return active;
}

TEST_F(TimeModeTest, AFreshInstallPlaysWithTheScoreBarAsItsMode) {
    eng::LogCapture log;
    LaunchAndSettle();
    ASSERT_NE(Bar(), nullptr);
    EXPECT_FALSE(log.Contains("No game mode is registered"));
    // Nothing was stored beforehand, so the launch itself must write the starting count.
    EXPECT_EQ(Stored(TimeMode::kRewardsCountKey), 2);
    EXPECT_EQ(Bar()->lab_gress->text(), "0/100");
    EXPECT_FLOAT_EQ(Bar()->processTime->fillAmount, 0.f);
    EXPECT_TRUE(Bar()->processTime->gameObject()->activeInHierarchy());
}

TEST_F(TimeModeTest, GiftBoxesPayOnceEachInTheirRangeAndNotWhenJumpedOver) {
    struct Case {
        const char* name;
        float fill;
        int rewardsCount, points;
        int goldMin, goldMax;  // 0, 0: nothing paid
        int rewardsAfter;
        bool firstOpen, secondOpen;
    };
    const Case cases[] = {
        {"35 from empty opens the first box", 0.f, 2, 35, 10, 14, 1, true, false},
        {"64 is still the first box", 0.f, 2, 64, 10, 14, 1, true, false},
        {"below 30 pays nothing", 0.1f, 2, 19, 0, 0, 2, false, false},
        {"65 with the first box paid opens the second", 0.5f, 1, 15, 20, 24, 0, true, true},
        {"99 is still the second box", 0.6f, 1, 39, 20, 24, 0, true, true},
        {"the first box only once", 0.4f, 1, 5, 0, 0, 1, true, false},
        {"65 without the first box pays nothing", 0.f, 2, 65, 0, 0, 2, false, false},
        {"25 to 70 jumps over both", 0.25f, 2, 45, 0, 0, 2, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ResetWorld();
        ReturningPlayer(c.fill, c.rewardsCount);
        LaunchAndSettle();
        TimeMode* bar = Bar();
        ASSERT_NE(bar, nullptr);
        const int gold = Gold();
        game->UpdateScore(c.points);
        Seconds(TimeMode::kQuietSeconds + TimeMode::kFillSeconds + 0.05f);
        EXPECT_GE(Gold() - gold, c.goldMin);
        EXPECT_LE(Gold() - gold, c.goldMax);
        EXPECT_EQ(Stored(TimeMode::kRewardsCountKey), c.rewardsAfter);
        EXPECT_EQ(Opened(bar->Icon0, *bar), c.firstOpen);
        EXPECT_EQ(Opened(bar->Icon1, *bar), c.secondOpen);
        EXPECT_EQ(ActiveCoins(*bar), c.goldMax > 0 ? TimeMode::kCoins : 0);
        TearDown();
    }
}

TEST_F(TimeModeTest, PaidCoinsFlyToTheGoldIconAndLand) {
    ReturningPlayer(0.f, 2);
    LaunchAndSettle();
    TimeMode* bar = Bar();
    game->UpdateScore(35);
    Seconds(TimeMode::kQuietSeconds + TimeMode::kFillSeconds + 0.05f);
    ASSERT_EQ(ActiveCoins(*bar), TimeMode::kCoins);
    Seconds(TimeMode::kCoinFlightSeconds + 0.3f);
    // Landed coins are switched off, not removed, and so stay among the children counted next.
    EXPECT_EQ(ActiveCoins(*bar), 0);
    // A later box reuses the landed coins instead of making new ones.
    const int children = bar->GoldReward->parent()->childCount();
    // 35 + 30 = 65 with the first box already paid, so the second box pays and needs coins again.
    game->UpdateScore(30);
    Seconds(TimeMode::kQuietSeconds + TimeMode::kFillSeconds + 0.05f);
    EXPECT_EQ(ActiveCoins(*bar), TimeMode::kCoins);
    EXPECT_EQ(bar->GoldReward->parent()->childCount(), children);
}

TEST_F(TimeModeTest, AFullBarExplodesKeepsTheOverflowAndAsksForTheReward) {
    ReturningPlayer(0.95f, 0);
    // Captured from before the launch, because a refused popup request is counted from its log
    // line.
    eng::LogCapture log;
    LaunchAndSettle();
    TimeMode* bar = Bar();
    ASSERT_TRUE(Opened(bar->Icon0, *bar) && Opened(bar->Icon1, *bar));
    // 95 + 10 = 105: one full bar and 5 points left over. The count returns to 2 and both boxes
    // close for the new bar.
    game->UpdateScore(10);
    Seconds(TimeMode::kQuietSeconds + TimeMode::kFillSeconds + 0.05f);
    EXPECT_EQ(Played("explosion"), 1);
    EXPECT_EQ(RewardPopupRequests(log), 1);
    EXPECT_NEAR(bar->processTime->fillAmount, 0.05f, 1e-4f);
    EXPECT_NEAR(StoredFill(), 0.05f, 1e-4f);
    EXPECT_EQ(bar->nProcess, 5);
    EXPECT_EQ(bar->lab_gress->text(), "5/100");
    EXPECT_EQ(Stored(TimeMode::kRewardsCountKey), 2);
    EXPECT_FALSE(Opened(bar->Icon0, *bar));
    EXPECT_FALSE(Opened(bar->Icon1, *bar));
}

// Points that come while the bar is still filling belong to it: they are neither lost nor paid twice,
// whether they replace the running animation or come after it has started its last stretch.
TEST_F(TimeModeTest, PointsScoredWhileTheBarFillsCountOnce) {
    ReturningPlayer(0.97f, 0);
    eng::LogCapture log;
    LaunchAndSettle();
    TimeMode* bar = Bar();
    struct Step {
        const char* name;
        int first;
        float gap;  // seconds before the second score
        int second;
        int barsFilled, progress;
    };
    const Step steps[] = {
        {"97 to 106, the second score while the bar is heading for its end", 5, 0.25f, 4, 1, 6},
        {"6 to 91 at once", 85, 0, 0, 1, 91},
        {"91 to 105, the second score after the bar's last animation began", 10, 0.35f, 4, 2, 5},
        {"5 to 14 the same way, without filling the bar", 5, 0.35f, 4, 2, 14},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        game->UpdateScore(step.first);
        Seconds(step.gap);
        game->UpdateScore(step.second);
        Seconds(1.f);
        EXPECT_EQ(Played("explosion"), step.barsFilled);
        // The reward popup of a bar filled while the last one is still open opens after it.
        EXPECT_EQ(RewardPopupRequests(log) + bar->RewardPopupsWaiting(), step.barsFilled);
        EXPECT_EQ(bar->nProcess, step.progress);
        EXPECT_NEAR(bar->processTime->fillAmount, step.progress / 100.f, 1e-4f);
        EXPECT_NEAR(StoredFill(), step.progress / 100.f, 1e-4f);
    }
}

// The bar counts whole points: a hundred single points fill it exactly, however they are split, and it
// completes with the score that brings it to 100, not one score later.
TEST_F(TimeModeTest, AHundredPointsInAnySplitFillTheBarExactlyOnce) {
    struct Case {
        const char* name;
        float storedFill;
        std::vector<int> scores;  // each after the bar has settled
    };
    const Case cases[] = {
        {"a hundred single points", 0.f, std::vector<int>(100, 1)},
        {"ten tens", 0.f, std::vector<int>(10, 10)},
        {"from 0.7 stored, thirty single points", 0.7f, std::vector<int>(30, 1)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        eng::Scene::Current().Clear();
        Public::Reset();
        eng::Audio::Reset();
        ReturningPlayer(c.storedFill, 0);
        eng::LogCapture log;
        LaunchAndSettle();
        TimeMode* bar = Bar();
        ASSERT_NE(bar, nullptr);
        for (int points : c.scores) {
            bar->UpdateScoreProcess(points);
            Seconds(TimeMode::kQuietSeconds + TimeMode::kFillSeconds + 0.05f);
        }
        EXPECT_EQ(Played("explosion"), 1);
        EXPECT_EQ(RewardPopupRequests(log), 1);
        EXPECT_EQ(bar->nProcess, 0);
        EXPECT_EQ(bar->processTime->fillAmount, 0.f);
        EXPECT_EQ(StoredFill(), 0.f);
    }
}

TEST_F(TimeModeTest, TheFillAndTheOpenedBoxSurviveARestart) {
    ReturningPlayer(0.f);
    LaunchAndSettle();
    game->UpdateScore(37);
    Seconds(0.5f);
    // Read after the first box has paid, so a second payment at the relaunch would show as a
    // difference.
    const int gold = Gold();
    ASSERT_EQ(Stored(TimeMode::kRewardsCountKey), 1);

    Relaunch();
    // The relaunch clears the scene, so the bar has to be fetched again.
    TimeMode* bar = Bar();
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->nProcess, 37);
    EXPECT_EQ(bar->lab_gress->text(), "37/100");
    EXPECT_NEAR(bar->processTime->fillAmount, 0.37f, 1e-4f);
    EXPECT_TRUE(Opened(bar->Icon0, *bar));
    EXPECT_FALSE(Opened(bar->Icon1, *bar));
    EXPECT_EQ(Gold(), gold) << "the opened box pays only once";

    // The replay after a game over continues the same bar.
    game->ReplayGame(true);
    Seconds(0.5f);
    EXPECT_EQ(Bar()->nProcess, 37);
    EXPECT_NEAR(Bar()->processTime->fillAmount, 0.37f, 1e-4f);
}

// A bar that a full bar's overflow left past the first box's mark, with both boxes closed again, is judged
// when the start-of-game animation shows it, as the end of every bar animation judges it: the box whose
// turn it is pays once, and a later launch pays nothing more.
TEST_F(TimeModeTest, AStoredBarPastAClosedBoxPaysItWhenTheGameStarts) {
    struct Case {
        const char* name;
        float fill;
        int rewardsCount;
        int goldMin, goldMax;  // 0, 0: nothing paid
        int rewardsAfter;
    };
    const Case cases[] = {
        {"35 left over from a full bar, both boxes closed", 0.35f, 2, 10, 14, 1},
        {"53 with both boxes closed", 0.53f, 2, 10, 14, 1},
        {"70 with the first box paid", 0.7f, 1, 20, 24, 0},
        {"70 with both closed: the step jumped over the first box", 0.7f, 2, 0, 0, 2},
        {"29 is short of the first box", 0.29f, 2, 0, 0, 2},
        {"50 with the first box paid already", 0.5f, 1, 0, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ResetWorld();
        ReturningPlayer(c.fill, c.rewardsCount);
        eng::Prefs::Get().SetInt("Gold", 500);
        LaunchAndSettle();
        ASSERT_NE(Bar(), nullptr);
        EXPECT_GE(Gold() - 500, c.goldMin);
        EXPECT_LE(Gold() - 500, c.goldMax);
        EXPECT_EQ(Stored(TimeMode::kRewardsCountKey), c.rewardsAfter);
        EXPECT_EQ(ActiveCoins(*Bar()), c.goldMax > 0 ? TimeMode::kCoins : 0);
        EXPECT_NEAR(StoredFill(), c.fill, 1e-4f);
        const int gold = Gold();
        Relaunch();
        EXPECT_EQ(Gold(), gold);
        EXPECT_EQ(Stored(TimeMode::kRewardsCountKey), c.rewardsAfter);
        TearDown();
    }
}

TEST_F(TimeModeTest, UnreadableStoredValuesStartFromASoundBar) {
    struct Case {
        const char* name;
        float fill;
        int rewardsCount;
        float fillAfter;
        int rewardsAfter;
    };
    const Case cases[] = {
        {"a negative fill", -3.f, 2, 0.f, 2},
        {"a box count above two", 0.2f, 7, 0.2f, 2},
        {"a negative box count", 0.2f, -4, 0.2f, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ResetWorld();
        ReturningPlayer(c.fill);
        eng::Prefs::Get().SetInt(TimeMode::kRewardsCountKey, c.rewardsCount);
        eng::LogCapture log;
        LaunchAndSettle();
        EXPECT_NEAR(Bar()->processTime->fillAmount, c.fillAfter, 1e-4f);
        EXPECT_EQ(Bar()->nProcess, static_cast<int>(std::lround(c.fillAfter * 100)));
        EXPECT_EQ(Stored(TimeMode::kRewardsCountKey), c.rewardsAfter);
        const auto warnings = std::count_if(log.Lines().begin(), log.Lines().end(), [](const eng::LogLine& line) {
            return line.level == eng::LogLevel::Warning &&
                   (line.text.find("RewardsCount") != std::string::npos || line.text.find("score bar") != std::string::npos);
        });
        EXPECT_EQ(warnings, 1);
        TearDown();
    }
}

TEST_F(TimeModeTest, TheEndIconShowsTheCurrencyOfTheCountryWhileTheCashLayerIsOn) {
    ReturningPlayer(0.f);
    LaunchAndSettle();
    TimeMode* bar = Bar();
    EXPECT_EQ(bar->Icon->sprite, bar->ResBox[0]) << "a gift box while the cash layer is off";
    // Distinct pictures per currency, so the test sees which one is shown.
    for (std::size_t i = 0; i < bar->SprRes_IconState.size(); ++i) {
        // A copy gives each entry its own pointer, so the comparison below can tell entries apart
        // even where they shared a sprite.
        auto sprite = std::make_shared<eng::Sprite>(*bar->SprRes_IconState[i]);
        sprite->name = "currency" + std::to_string(i);
        bar->SprRes_IconState[i] = sprite;
    }
    Public::Instance().isWangzhuan = true;
    struct Case {
        const char* key;
        int index;  // -1: the picture stays
    };
    // Two keys may lead to one entry, as both Indian ones do. The unknown key comes last and must
    // leave the picture of the case before it, entry 34.
    for (Case c : {Case{"Japan", 3}, Case{"IndiaEnglish", 13}, Case{"India", 13}, Case{"Kuwait", 34}, Case{"Atlantis", -1}}) {
        SCOPED_TRACE(c.key);
        const eng::SpritePtr before = bar->Icon->sprite;
        Public::Instance().Language = c.key;
        // Called by hand, since the language was changed directly in the shared state.
        bar->ShowIcon2();
        EXPECT_EQ(bar->Icon->sprite, c.index < 0 ? before : bar->SprRes_IconState[static_cast<std::size_t>(c.index)]);
        // The icon takes the width of its new sprite, so pictures of different widths aren't
        // squeezed into the old size.
        EXPECT_FLOAT_EQ(bar->Icon->GetComponent<eng::RectTransform>()->size().x, static_cast<float>(bar->Icon->sprite->width()));
    }
}

TEST_F(TimeModeTest, LeavingTheGameHidesTheBarAndTheNextGameShowsIt) {
    ReturningPlayer(0.f);
    LaunchAndSettle();
    // Kept across both calls, so the bar's root must be hidden and shown again, not destroyed and
    // rebuilt.
    eng::GameObject* root = Bar()->objsUsedInMode[0].get();
    game->GoHome();
    EXPECT_FALSE(root->activeSelf());
    game->PlayGame(false);
    EXPECT_TRUE(root->activeSelf());
}

// A clearing that fills the bar shows its praise word and its floating score first; the reward popup opens
// once both have played, in the frame after, not over them. A bar filled by a placement that clears nothing
// opens the popup with the full bar, as it always has. The reward is paid with the placement either way.
TEST_F(TimeModeTest, TheRewardPopupOfAClearingOpensOnceItsPraiseAndScoreHavePlayed) {
    struct Case {
        const char* name;
        float fill;        // the placement's points (1, and 10 a cleared line) fill the bar from there
        bool row, column;  // the lines through the landing cell that the square completes
        bool praise, score;  // the clearing's
    };
    const Case cases[] = {
        {"two lines: a praise word and a floating score", 0.85f, true, true, true, true},
        {"one line: a floating score alone", 0.9f, true, false, false, true},
        {"no line: the popup comes with the full bar", 0.99f, false, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ResetWorld();
        const BlockBoard* landing = LaunchWithLinesThrough(55, c.fill, c.row, c.column);
        const ClearCelebration* celebration = eng::Scene::Current().FindFirstIncludingInactive<ClearCelebration>();
        ASSERT_NE(celebration, nullptr);
        const eng::GameObject* praise = celebration->praiseText->gameObject()->parent();
        const eng::GameObject* scoreTemplate = PrefabsManager::Instance()->suspendedText.get();
        Popup* reward = PopupManager::instance->GetPopupById(popup_id::kReward);
        ASSERT_NE(reward, nullptr);
        const int gold = Gold(), rewards = Public::Instance().localStorage.LostCount();

        const Piece* piece = PieceManager::Instance()->GetPiecesInGame()[0].get();
        ASSERT_NE(piece, nullptr);
        DragPieceOnto(*piece, landing->gameObject()->position().xy());
        bool sawPraise = false, sawScore = false;
        float lastShown = -1, opened = -1;  // seconds after the release
        for (int frame = 1; frame <= fixed_step::FramesIn(3.f) && opened < 0; ++frame) {
            Frames(1);
            const float now = frame * kStep;
            if (frame == 1) {
                EXPECT_GE(Gold() - gold, 30) << "the reward is paid with the placement";
                EXPECT_EQ(Public::Instance().localStorage.LostCount(), rewards + 1);
            }
            // A clearing scores ten points or more, which float as a plus before two digits; a placement's
            // few points float as a plus and one digit, and the popup has never waited for them.
            bool scoreShows = false;
            for (const SuspendedScript* score : eng::Scene::Current().GetRoot(0)->GetComponentsInChildren<SuspendedScript>())
                if (score->gameObject() != scoreTemplate && score->add->gameObject()->activeSelf() && score->single->color.a > 0)
                    scoreShows = true;
            const bool praiseShows = praise->activeSelf();
            sawPraise |= praiseShows;
            sawScore |= scoreShows;
            if (reward->isShowing) {
                opened = now;
                EXPECT_FALSE(praiseShows) << "the popup covers the praise at " << now << " s";
                EXPECT_FALSE(scoreShows) << "the popup covers the floating score at " << now << " s";
            } else if (praiseShows || scoreShows) {
                lastShown = now;
            }
        }
        EXPECT_EQ(sawPraise, c.praise);
        EXPECT_EQ(sawScore, c.score);
        ASSERT_GT(opened, 0) << "the popup never opened";
        EXPECT_EQ(Played("explosion"), 1);
        EXPECT_EQ(Bar()->RewardPopupsWaiting(), 0);
        if (c.praise || c.score) {
            EXPECT_NEAR(opened, lastShown + kStep, kStep * 1.5f) << "the popup opens right after the celebration";
        } else {
            // The release is handled in the first frame; then the bar's quiet time and its fill.
            EXPECT_LE(opened, TimeMode::kQuietSeconds + TimeMode::kFillSeconds + 3 * kStep);
        }
    }
}

// A popup opened while the reward popup waits for the celebration keeps the screen: the reward popup opens
// once it has closed, and only once.
TEST_F(TimeModeTest, TheRewardPopupThatWaitedOpensAfterAPopupOpenedMeanwhile) {
    const BlockBoard* landing = LaunchWithLinesThrough(55, 0.85f, true, true);
    const Piece* piece = PieceManager::Instance()->GetPiecesInGame()[0].get();
    ASSERT_NE(piece, nullptr);
    DragPieceOnto(*piece, landing->gameObject()->position().xy());
    Seconds(0.5f);
    ASSERT_EQ(Played("explosion"), 1);
    ASSERT_EQ(Bar()->RewardPopupsWaiting(), 1);
    PopupManager* popups = PopupManager::instance.get();
    popups->Show(popup_id::kAddProp);
    Popup* other = popups->GetPopupById(popup_id::kAddProp);
    Popup* reward = popups->GetPopupById(popup_id::kReward);
    ASSERT_TRUE(other && other->isShowing);
    Seconds(ClearCelebration::kPraiseSeconds + 0.5f);
    EXPECT_FALSE(reward->isShowing) << "opened over the other popup";
    other->Hide(Cancelled::Yes);
    Seconds(0.5f);
    EXPECT_TRUE(reward->isShowing);
    EXPECT_EQ(Bar()->RewardPopupsWaiting(), 0);
    eng::LogCapture log;
    EXPECT_EQ(RewardPopupRequests(log), 1);
}

}  // namespace
