// The rating view, opened from the game-over popup: stars, submit, and the control that hides once the
// player has rated.
#include "economy/score_script.h"
#include "tests/endgame/endgame_fixture.h"

namespace {

// The match is case-sensitive: "Japan" gives 1 but "japan" gives 0, the same index that America
// and Pakistan get.
TEST(ScoreScript, TheCountryKeyPicksTheArtwork) {
    struct Case {
        const char* key;
        int index;
    };
    for (const Case& c : {Case{"Japan", 1}, Case{"Russia", 2}, Case{"Korea", 3}, Case{"America", 0}, Case{"Pakistan", 0},
                          Case{"japan", 0}}) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(ScoreScript::ArtworkIndex(c.key), c.index);
    }
}

class RatingViewTest : public EndgameTest {
protected:
    // Returns null when the game over is not reached or the view has no script, so each caller
    // asserts on the result first. The check on the button is an EXPECT because a fatal assertion
    // cannot be used in a function that returns a value.
    ScoreScript* OpenFromGameOver() {
        popup = PlayToGameOver(300, 300);
        if (!popup) return nullptr;
        EXPECT_TRUE(popup->rateButton->activeSelf()) << "offered while the player has not rated";
        Press("BtnRate");
        return popup->scoreView ? popup->scoreView->GetComponent<ScoreScript>() : nullptr;
    }
    GameOverPopup* popup = nullptr;
};

TEST_F(RatingViewTest, AStarLightsItAndThoseBeforeItAndSubmittingRecordsTheRating) {
    // A static outlives the test, so a 1 left by an earlier one would let the check after the
    // submit pass by itself.
    Public::showScoreMark = 0;
    ScoreScript* view = OpenFromGameOver();
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(view->gameObject()->activeSelf());
    EXPECT_FALSE(popup->rateButton->activeSelf());

    Press("BtnScoreSubmit");
    EXPECT_TRUE(view->gameObject()->activeSelf()) << "no star chosen: nothing happens";
    EXPECT_FALSE(eng::Prefs::Get().HasKey(ScoreScript::kRatedKey));

    Press("Star3");
    EXPECT_EQ(view->starNumber, 3);
    const eng::Ref<eng::GameObject>* stars[] = {&view->star1, &view->star2, &view->star3, &view->star4, &view->star5};
    // k counts from 0 and the stars from 1, so k < 3 means star1 to star3 are lit and star4 and
    // star5 are dark.
    for (int k = 0; k < 5; ++k) {
        SCOPED_TRACE("star " + std::to_string(k + 1));
        EXPECT_EQ((*stars[k])->activeSelf(), k < 3);
    }
    EXPECT_FALSE(view->scoreHand->activeSelf());
    EXPECT_EQ(view->scoreBut->sprite, view->scoreButImages[1]);

    Press("BtnScoreSubmit");
    EXPECT_FALSE(view->gameObject()->activeSelf());
    // A submit leaves its mark in three places, the saved preferences, the Public instance and the
    // static, and they have to agree.
    EXPECT_EQ(eng::Prefs::Get().GetInt(ScoreScript::kRatedKey, 0), 1);
    EXPECT_EQ(Public::Instance().hasShowScore, 1);
    EXPECT_EQ(Public::showScoreMark, 1);
    EXPECT_TRUE(popup->isShowing) << "the game over waits for its own buttons";

    // The next game over no longer asks.
    popup->Hide(Cancelled::No);
    // The popup pointer is read again after this Show, so the test relies on the manager showing
    // the same object a second time.
    PopupManager::instance->Show("gameOver");
    EXPECT_FALSE(popup->rateButton->activeSelf());
}

TEST_F(RatingViewTest, ClosedWithoutARatingItIsOfferedAgainAtTheNextGameOver) {
    ScoreScript* view = OpenFromGameOver();
    ASSERT_NE(view, nullptr);
    // A star is picked but not submitted, so leaving now must write no key.
    Press("Star5");
    eng::Input::PressBack();
    Frames(1);
    EXPECT_FALSE(view->gameObject()->activeSelf()) << "the back action leaves it as its close button does";
    EXPECT_TRUE(popup->isShowing) << "and takes nothing else with it";
    EXPECT_FALSE(eng::Prefs::Get().HasKey(ScoreScript::kRatedKey));
    popup->Hide(Cancelled::No);
    PopupManager::instance->Show("gameOver");
    EXPECT_TRUE(popup->rateButton->activeSelf());
}

}  // namespace
