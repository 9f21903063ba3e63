/*
 * Drives the hammer and the step back in a launched game and follows what a press does to the
 * stock in memory, the stored stock, the count on the button, the cells and the undo list.
 * Settings and stocks are written to the preferences before the launch, because the launch reads
 * them. Some tests go through screen taps, others call the manager or the play screen directly to
 * reach one step of the path. Where a test has a table of cases, each case resets the world,
 * launches, and tears down again. The hammer takes two actions, arming and then striking a cell,
 * while the step back needs a single press.
 */
#include "modes_fixture.h"

#include "i18n/texts.h"

namespace {

// The helpers look up the manager and the game data on each call and keep nothing, so they stay
// usable after a relaunch has built a new scene.
class BoosterTest : public ModesFixture {
protected:
    HintInfor& Hammer() { return Boosters()->hintInfors[BoosterManager::kHammer]; }
    HintInfor& StepBack() { return Boosters()->hintInfors[BoosterManager::kStepBack]; }
    std::string CountShown(int booster) { return Boosters()->countLabels[static_cast<std::size_t>(booster)]->text(); }
    // Being armed is no flag of its own: the hammer is armed while its type is the booster in
    // progress.
    bool Armed() { return Boosters()->GetBoosterType() == BoosterType::ONE_BLOCK_DESTROY; }
    // Counts the steps recorded in the current mode's saved data. Tests compare it before and
    // after an action rather than with a fixed number.
    std::size_t UndoSteps() { return game->currentDataMode->dataPlacePieces.size(); }
    // An index into the board's 100 cells. Tests also use the cells 43 and 45 next to it, so a new
    // value needs both neighbours on the board.
    static constexpr int kCell = 44;

    enum class Target { FilledCell, EmptyCell, BesideTheBoard, HammerButton };
    void TapOn(Target target) {
        switch (target) {
            case Target::FilledCell: TapCell(kCell); break;
            case Target::EmptyCell: TapCell(kCell + 1); break;
            // Given as a world point because there is no cell to aim at; it has to stay off the
            // board for its case to mean anything.
            case Target::BesideTheBoard: TapWorld({0, 9.5f}); break;
            case Target::HammerButton: TapControl("BtnHammer"); break;
        }
    }
};

TEST_F(BoosterTest, AFirstGameStartsWithTheSceneStocksOrTestStocks) {
    struct Case {
        const char* name;
        bool testMode;
        int stock;
    };
    for (Case c : {Case{"the scene's stock", false, 3}, Case{"test mode", true, BoosterManager::kTestModeStock}}) {
        SCOPED_TRACE(c.name);
        ResetWorld();
        ReturningPlayer(0.f);
        // Test mode is switched on in the callback that runs before the start, since the starting
        // stocks depend on it.
        LaunchAndSettle([&] { BoosterManager::Instance()->testMode = c.testMode; });
        for (const HintInfor& record : Boosters()->hintInfors) {
            EXPECT_EQ(record.current, c.stock);
            EXPECT_EQ(record.adsCanGet, BoosterManager::maxAdsGetBoosterOneGame);
            EXPECT_FALSE(eng::Prefs::Get().HasKey(BoosterKey(record.boosterType))) << "nothing is stored before a change";
        }
        EXPECT_EQ(CountShown(BoosterManager::kHammer), std::to_string(c.stock));
        // The test framework calls TearDown once more after the last case, so it has to bear being
        // run twice.
        TearDown();
    }
}

// With an empty stock a press grants one booster and does nothing else, three times a game; the grant is
// stored at once; a granted booster is used like any other.
TEST_F(BoosterTest, AnEmptyStockGrantsUpToThreeFreeBoostersAGame) {
    struct Case {
        const char* name;
        int booster;
    };
    for (Case c : {Case{"hammer", BoosterManager::kHammer}, Case{"step back", BoosterManager::kStepBack}}) {
        SCOPED_TRACE(c.name);
        ResetWorld();
        ReturningPlayer(0.f);
        // A stored 0 differs from a missing key: without the key the game would start with the
        // scene's stock of 3 and grant nothing.
        eng::Prefs::Get().SetInt("ONE_BLOCK_DESTROY", 0);
        eng::Prefs::Get().SetInt("BACK", 0);
        LaunchAndSettle();
        // This reference is held through every grant and the replay below, so the list of records
        // must not be rebuilt within a launch.
        HintInfor& record = Boosters()->hintInfors[static_cast<std::size_t>(c.booster)];
        const std::string key = BoosterKey(record.boosterType);
        // An empty stock shows "+" while grants remain and "0" once they are spent, as checked
        // after the loop.
        EXPECT_EQ(CountShown(c.booster), "+");
        for (int grant = 1; grant <= BoosterManager::maxAdsGetBoosterOneGame; ++grant) {
            SCOPED_TRACE(grant);
            // Gives either booster something to work on: a filled cell for the hammer and an undo
            // step for the step back. Without it, a grant that also acted would go unnoticed.
            PlacedOneSquareOn(kCell);
            const std::size_t steps = UndoSteps();
            Boosters()->OnEventUseBooster(c.booster);
            Seconds(0.1f);
            EXPECT_EQ(record.current, 1);
            EXPECT_EQ(record.adsCanGet, BoosterManager::maxAdsGetBoosterOneGame - grant);
            EXPECT_EQ(Stored(key), 1);
            EXPECT_EQ(CountShown(c.booster), "1");
            EXPECT_EQ(Boosters()->GetBoosterType(), BoosterType::NONE);
            EXPECT_EQ(UndoSteps(), steps) << "a grant undoes nothing";
            EXPECT_FALSE(Cell(kCell)->CanPlace());

            // The granted booster is used by the next press.
            Boosters()->OnEventUseBooster(c.booster);
            // A press merely arms the hammer, so the test names the cell to strike; the step back
            // has already done its undo by now.
            if (c.booster == BoosterManager::kHammer) Boosters()->StrikeCell(Cell(kCell));
            // Long enough for both the delayed strike and the delayed payment of the step back.
            Seconds(0.5f);
            EXPECT_TRUE(Cell(kCell)->CanPlace());
            EXPECT_EQ(record.current, 0);
            EXPECT_EQ(Stored(key), 0);
        }
        EXPECT_EQ(CountShown(c.booster), "0");
        PlacedOneSquareOn(kCell);
        Boosters()->OnEventUseBooster(c.booster);
        Seconds(0.5f);
        EXPECT_EQ(record.current, 0) << "no fourth grant";
        EXPECT_EQ(Boosters()->GetBoosterType(), BoosterType::NONE);
        EXPECT_FALSE(Cell(kCell)->CanPlace());

        // Owned boosters are still used once the grants are spent.
        record.current = 1;
        Boosters()->OnEventUseBooster(c.booster);
        if (c.booster == BoosterManager::kHammer) Boosters()->StrikeCell(Cell(kCell));
        Seconds(0.5f);
        EXPECT_TRUE(Cell(kCell)->CanPlace());
        EXPECT_EQ(record.current, 0);

        // The next game has three grants again.
        game->ReplayGame(true);
        EXPECT_EQ(record.adsCanGet, BoosterManager::maxAdsGetBoosterOneGame);
        TearDown();
    }
}

// The relaunch follows the press with no frame between, so the grant has to be in the store by
// then. The stock of 1 comes back from the store, while the spent grant does not count against the
// new launch.
TEST_F(BoosterTest, AGrantedBoosterIsKeptAfterARestart) {
    ReturningPlayer(0.f);
    eng::Prefs::Get().SetInt("BACK", 0);
    LaunchAndSettle();
    Boosters()->OnEventUseBooster(BoosterManager::kStepBack);
    Relaunch();
    EXPECT_EQ(StepBack().current, 1);
    EXPECT_EQ(StepBack().adsCanGet, BoosterManager::maxAdsGetBoosterOneGame);
}

// The step back undoes at once and is paid 0.06 s later, only when it is still the booster in progress.
TEST_F(BoosterTest, AStepBackIsPaidForAMomentAfterItsUndo) {
    struct Case {
        const char* name;
        bool goHomeMeanwhile, pressAgain;
        int stockAfter;
        std::size_t undone;
    };
    const Case cases[] = {
        {"paid when still in progress", false, false, 2, 1},
        {"free when the player went home meanwhile", true, false, 3, 1},
        {"a second press meanwhile undoes nothing more", false, true, 2, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ResetWorld();
        ReturningPlayer(0.f);
        LaunchAndSettle();
        // Two steps are recorded so that a second press would have something left to undo. With
        // one step, the case that presses again would pass even if the press were not blocked.
        PlacedOneSquareOn(43);
        PlacedOneSquareOn(kCell);
        const std::size_t steps = UndoSteps();
        Boosters()->OnEventUseBooster(BoosterManager::kStepBack);
        EXPECT_TRUE(Cell(kCell)->CanPlace()) << "the undo is at once";
        EXPECT_EQ(Boosters()->GetBoosterType(), BoosterType::BACK);
        EXPECT_EQ(StepBack().current, 3) << "not yet paid";
        // Two frames must fit inside the 0.06 s before payment, or going home and pressing again
        // would come too late to matter.
        Frames(2);
        // Leaving ends the booster in progress, so the pending payment finds another type and
        // takes nothing: the stock stays 3 although the undo stands.
        if (c.goHomeMeanwhile) game->GoHome();
        if (c.pressAgain) Boosters()->OnEventUseBooster(BoosterManager::kStepBack);
        Seconds(0.1f);
        EXPECT_EQ(StepBack().current, c.stockAfter);
        // Stored gives -1 for a missing key. A stock still at 3 was never changed and so never
        // written, while a paid one is stored as 3 - 1 = 2.
        EXPECT_EQ(Stored("BACK"), c.stockAfter == 3 ? -1 : c.stockAfter);
        EXPECT_EQ(CountShown(BoosterManager::kStepBack), std::to_string(c.stockAfter));
        EXPECT_EQ(steps - UndoSteps(), c.undone);
        EXPECT_EQ(Boosters()->GetBoosterType(), BoosterType::NONE);
        TearDown();
    }
}

TEST_F(BoosterTest, AStepBackWithNothingToUndoCostsNothing) {
    struct Case {
        const char* name;
        bool tutorialPending;
    };
    for (Case c : {Case{"no step recorded", false}, Case{"the tutorial runs", true}}) {
        SCOPED_TRACE(c.name);
        ResetWorld();
        ReturningPlayer(0.f);
        LaunchAndSettle();
        if (c.tutorialPending) {
            // A step is recorded here so that the refusal can come from the tutorial alone and not
            // from an empty undo list.
            PlacedOneSquareOn(kCell);
            game->gameSetting.tutorialClassic = true;
        }
        const std::size_t steps = UndoSteps();
        Boosters()->OnEventUseBooster(BoosterManager::kStepBack);
        Seconds(0.1f);
        EXPECT_EQ(StepBack().current, 3);
        EXPECT_EQ(UndoSteps(), steps);
        EXPECT_EQ(Boosters()->GetBoosterType(), BoosterType::NONE);
        TearDown();
    }
}

// While armed, the hammer takes the next tap: a filled cell is struck and the hammer paid for; anywhere
// else it is put down for free.
TEST_F(BoosterTest, AnArmedHammerStrikesTheTappedBlockOrIsPutDown) {
    struct Case {
        const char* name;
        Target tap;
        // Decides every expectation below: a strike costs one hammer (3 to 2), scores one point
        // and records one step; otherwise all three stay as they were.
        bool struck;
    };
    const Case cases[] = {
        {"a filled cell", Target::FilledCell, true},
        {"an empty cell", Target::EmptyCell, false},
        {"beside the board", Target::BesideTheBoard, false},
        {"the hammer's button again", Target::HammerButton, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ResetWorld();
        ReturningPlayer(0.f);
        LaunchAndSettle();
        // Fill records no undo step, so any growth of the list comes from the strike itself.
        Fill({kCell});
        const int score = game->currentScore;
        const std::size_t steps = UndoSteps();
        TapControl("BtnHammer");
        ASSERT_TRUE(Armed());
        EXPECT_TRUE(Boosters()->hammerArmedMark->activeSelf());
        EXPECT_TRUE(Boosters()->hammerArmedHint->activeSelf()) << "the armed hammer says what it waits for";
        TapOn(c.tap);
        EXPECT_FALSE(Armed());
        EXPECT_FALSE(Boosters()->hammerArmedMark->activeSelf());
        EXPECT_FALSE(Boosters()->hammerArmedHint->activeSelf());
        // The hammer object appears with the tap, before the block goes; this is checked ahead of
        // the delay for that reason.
        EXPECT_EQ(Boosters()->hammerObj->activeSelf(), c.struck);
        // The cell empties after the strike delay, not with the tap; the extra 0.1 s is a margin.
        Seconds(BoosterManager::kHammerStrikeDelay + 0.1f);
        EXPECT_EQ(Cell(kCell)->CanPlace(), c.struck);
        EXPECT_EQ(Hammer().current, c.struck ? 2 : 3);
        EXPECT_EQ(Stored("ONE_BLOCK_DESTROY"), c.struck ? 2 : -1);
        EXPECT_EQ(CountShown(BoosterManager::kHammer), c.struck ? "2" : "3");
        EXPECT_EQ(game->currentScore, score + (c.struck ? 1 : 0));
        // The strike is a step of its own: undoing it brings the block back.
        EXPECT_EQ(UndoSteps(), steps + (c.struck ? 1 : 0));
        if (c.struck) {
            playing->Undo();
            EXPECT_FALSE(Cell(kCell)->CanPlace());
        }
        TearDown();
    }
}

// The line is worded when the hammer is armed, in the language chosen by then (the player may change it
// in the settings between two strikes), and goes with the hammer when the player leaves the game.
TEST_F(BoosterTest, TheArmedHammersLineIsInTheLanguageOfTheMomentItIsArmed) {
    ReturningPlayer(0.f);
    LaunchAndSettle();
    const std::vector<std::string> keys = {"America", "Germany", "Japan", "Egypt"};
    std::vector<std::string> shown;
    for (const std::string& key : keys) {
        SCOPED_TRACE(key);
        Public::Instance().Language = key;
        TapControl("BtnHammer");
        ASSERT_TRUE(Armed());
        const std::string line = Boosters()->hammerArmedHintTexts.at(0)->text();
        // The lookup result is dereferenced unchecked, so a key added to the list above must exist
        // in the hint texts.
        EXPECT_EQ(line, (*PlayHintTexts().Lookup(key))[PlayHintSlot::HammerArmed]);
        EXPECT_EQ(Boosters()->hammerArmedHintTexts.at(1)->text(), line) << "the shadow carries the same words";
        shown.push_back(line);
        // Putting the hammer down costs nothing, which lets a stock of 3 serve four languages and
        // the last arming below.
        TapControl("BtnHammer");
        ASSERT_FALSE(Armed());
    }
    // std::unique removes only neighbouring duplicates, so the lines have to be sorted first.
    std::sort(shown.begin(), shown.end());
    EXPECT_EQ(std::unique(shown.begin(), shown.end()), shown.end()) << "each language has its own line";

    TapControl("BtnHammer");
    game->GoHome();
    EXPECT_FALSE(Boosters()->hammerArmedHint->activeSelf());
}

TEST_F(BoosterTest, TheHammerNeverSwingsUnarmedOrAtAnEmptyCell) {
    ReturningPlayer(0.f);
    LaunchAndSettle();
    Fill({kCell});
    // The cell is filled, so the refusal is due to the hammer not being armed; further down it is
    // armed and the empty cell is the reason.
    EXPECT_FALSE(Boosters()->ActiveEffectBooster(Cell(kCell)));
    TapCell(kCell);
    // Sets the type directly instead of pressing the button, so that no tap has to be spent on
    // arming.
    Boosters()->SetBoosterType(BoosterType::ONE_BLOCK_DESTROY);
    EXPECT_FALSE(Boosters()->ActiveEffectBooster(Cell(kCell + 1)));
    Seconds(0.5f);
    EXPECT_FALSE(Boosters()->hammerObj->activeSelf());
    EXPECT_FALSE(Cell(kCell)->CanPlace());
    EXPECT_EQ(Hammer().current, 3);
}

// The strike is the model's move on the stored board: a block that shows but is not stored (its clearing is
// stored already and not yet shown) is not knocked out a second time, and scores nothing.
TEST_F(BoosterTest, AStrikeOnABlockTheStoredBoardNoLongerHoldsChangesNothingAndSaysSo) {
    ReturningPlayer(0.f);
    LaunchAndSettle();
    Fill({kCell + 1});
    playing->gridInGame.Put(Board()->VisibleBlock(kCell, true));  // shown only
    const int score = game->currentScore;
    const std::size_t steps = UndoSteps();
    // A copy, not a reference, as it is compared with the live list after the refused strike.
    const std::vector<int> stored = game->currentDataMode->blocksModeIndex;
    eng::LogCapture log;
    // Calls the strike itself, past the arming and the payment, so the stock plays no part in this
    // test.
    playing->DestroyOneBlock(Cell(kCell));
    EXPECT_TRUE(log.Contains("which the stored board does not hold")) << "a refused strike is named in the log";
    EXPECT_FALSE(Cell(kCell)->CanPlace()) << "the block stays until its own clearing shows";
    EXPECT_EQ(game->currentScore, score);
    EXPECT_EQ(UndoSteps(), steps);
    EXPECT_EQ(game->currentDataMode->blocksModeIndex, stored);
    // A block the store holds is struck as ever.
    playing->DestroyOneBlock(Cell(kCell + 1));
    EXPECT_TRUE(Cell(kCell + 1)->CanPlace());
    EXPECT_EQ(game->currentScore, score + 1);
    EXPECT_EQ(UndoSteps(), steps + 1);
}

TEST_F(BoosterTest, AnArmedHammerIsPutDownByGoingHome) {
    ReturningPlayer(0.f);
    LaunchAndSettle();
    Boosters()->OnEventUseBooster(BoosterManager::kHammer);
    ASSERT_TRUE(Armed());
    game->GoHome();
    EXPECT_FALSE(Armed());
    game->PlayGame(false);
    Seconds(0.5f);
    EXPECT_FALSE(Armed());
    // The block is added after the return to the game, so the tap lands on a cell that a still
    // armed hammer would strike.
    Fill({kCell});
    TapCell(kCell);
    Seconds(0.5f);
    EXPECT_FALSE(Cell(kCell)->CanPlace());
    EXPECT_EQ(Hammer().current, 3);
}

TEST_F(BoosterTest, ANegativeStoredStockCountsAsNone) {
    ReturningPlayer(0.f);
    eng::Prefs::Get().SetInt("ONE_BLOCK_DESTROY", -5);
    // Capturing starts before the launch because the warning is logged while the stocks are read.
    eng::LogCapture log;
    LaunchAndSettle();
    EXPECT_EQ(Hammer().current, 0);
    EXPECT_TRUE(log.Contains("\"ONE_BLOCK_DESTROY\" is negative"));
    // The -5 has been raised to 0 by now, so the press counts as one on an empty stock and the
    // grant leaves 1.
    Boosters()->OnEventUseBooster(BoosterManager::kHammer);
    EXPECT_EQ(Hammer().current, 1) << "an empty stock still gets its grant";
}

}  // namespace
