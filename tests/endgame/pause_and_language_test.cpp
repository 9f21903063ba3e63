// The window's focus pauses the game through the host's own pause, and the language popup is reached from
// the game screen.
#include "i18n/arabic_shaper.h"
#include "i18n/language_popup.h"
#include "platform/audio.h"
#include "scene/scene.h"
#include "tests/endgame/endgame_fixture.h"

namespace {

TEST_F(EndgameTest, LosingFocusPausesAsTheHostDoesAndEitherResumeEndsIt) {
    // The host resumes the game at 3 s, whatever paused it.
    UseSimulator("message = 3 gamePause 1\n");
    Launch();
    OnFocusChanged(false);
    Frames(1);
    EXPECT_EQ(eng::Time::timeScale(), 0.f);
    EXPECT_TRUE(eng::Audio::Paused());
    const double gameTime = eng::Time::time();
    ASSERT_TRUE(RunUntil([] { return eng::Time::timeScale() > 0; }, 5));
    EXPECT_FALSE(eng::Audio::Paused());
    // The tolerance admits the little time gained on the resuming frame; a clock that had run on
    // through the wait for the host's message would overshoot it.
    EXPECT_NEAR(eng::Time::time(), gameTime, 0.05) << "game time stood still meanwhile";

    // The script's single resume is spent by now, so this second pause has to be ended by the
    // returning focus, and the ten frames at scale 0 show that it holds until then.
    OnFocusChanged(false);
    Frames(10);
    EXPECT_EQ(eng::Time::timeScale(), 0.f);
    OnFocusChanged(true);
    Frames(1);
    EXPECT_EQ(eng::Time::timeScale(), 1.f);
    EXPECT_FALSE(eng::Audio::Paused());
}

TEST_F(EndgameTest, TheSettingsLanguageRowOpensTheLanguagePopupWhereAPickTakesEffect) {
    Launch();
    Seconds(0.5f);
    Press("BtnSetting");
    Seconds(0.5f);
    Press("BtnSettingLanguage");
    EXPECT_FALSE(PopupManager::instance->GetPopupById("Setting")->isShowing) << "the settings popup closes";
    auto* popup = dynamic_cast<LanguagePopup*>(PopupManager::instance->GetPopupById("Language"));
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->isShowing);
    EXPECT_FALSE(playing->CanClickPiece);
    Seconds(0.5f);
    Press("BtnLanguageGermany");
    EXPECT_EQ(Public::Instance().Language, "Germany");
    EXPECT_EQ(eng::Prefs::Get().GetString("Language", ""), "Germany");
    EXPECT_EQ(popup->lab_Language->text(), "Sprache");
    EXPECT_EQ(popup->btn_Germany->sprite, popup->ResChoose[11]);
    Press("BtnLanguageClose");
    Seconds(0.5f);
    EXPECT_FALSE(popup->isShowing);
    EXPECT_TRUE(playing->CanClickPiece);
}

// The undo arrow points back, towards where a line starts: to the left, and to the right for a player who
// reads right to left. It used to point left in every key.
TEST_F(EndgameTest, TheUndoArrowPointsBackTheWayItsReaderStartsALine) {
    Launch();
    eng::GameObject* button = eng::Scene::Current().Find("BtnBack");
    ASSERT_NE(button, nullptr);
    eng::GameObject* arrow = button->FindChild("Icon");
    ASSERT_NE(arrow, nullptr);
    struct Case {
        const char* key;
        bool mirrored;
    } cases[] = {{"America", false}, {"Egypt", true}, {"Japan", false}, {"Pakistan", true}, {"Kuwait", true}, {"Germany", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        Public::Instance().Language = c.key;  // as the language popup leaves it
        Frames(1);
        // The arrow on the screen: its drawn width runs right to left when it is mirrored.
        const eng::Affine2 drawn = arrow->LocalToWorld();
        EXPECT_EQ(drawn.Apply({1, 0}).x < drawn.Apply({0, 0}).x, c.mirrored);
        EXPECT_FLOAT_EQ(std::fabs(arrow->localScale().x), 1.f) << "only its direction changes, not its size";
    }
}

}  // namespace

namespace {

// The countries without a button of the first page are one press away, on the second page; a pick there
// works as on the first, and the popup opens again on the page of the current country.
TEST_F(EndgameTest, TheLanguagePopupReachesEveryCountryThroughItsSecondPage) {
    Launch();
    Seconds(0.5f);
    PopupManager::instance->Show("Language");
    auto* popup = dynamic_cast<LanguagePopup*>(PopupManager::instance->GetPopupById("Language"));
    ASSERT_NE(popup, nullptr);
    Seconds(0.5f);
    EXPECT_TRUE(popup->firstPage->activeSelf());
    EXPECT_FALSE(popup->morePage->activeSelf());
    EXPECT_EQ(popup->lab_More->text(), "More countries");

    Press("BtnLanguageMore");
    EXPECT_FALSE(popup->firstPage->activeSelf());
    EXPECT_TRUE(popup->morePage->activeSelf());
    Press("BtnLanguageEgypt");
    EXPECT_EQ(Public::Instance().Language, "Egypt");
    EXPECT_EQ(eng::Prefs::Get().GetString("Language", ""), "Egypt");
    EXPECT_EQ(popup->lab_Back->text(), ShapeArabic("رجوع")) << "the page's words follow the pick at once";
    for (const LanguagePopup::MoreButton& button : popup->moreButtons) {
        SCOPED_TRACE(button.key);
        EXPECT_EQ(button.image->sprite, button.key == "Egypt" ? popup->moreChosen : popup->moreNormal);
    }
    Press("BtnLanguageClose");
    Seconds(0.5f);

    PopupManager::instance->Show("Language");
    Seconds(0.5f);
    EXPECT_TRUE(popup->morePage->activeSelf()) << "Egypt's button is on the second page";
    Press("BtnLanguageBack");
    EXPECT_TRUE(popup->firstPage->activeSelf());
    Press("BtnLanguageGermany");
    EXPECT_EQ(Public::Instance().Language, "Germany");
    EXPECT_EQ(popup->btn_Germany->sprite, popup->ResChoose[11]);
    for (const LanguagePopup::MoreButton& button : popup->moreButtons) EXPECT_EQ(button.image->sprite, popup->moreNormal);
}

}  // namespace
