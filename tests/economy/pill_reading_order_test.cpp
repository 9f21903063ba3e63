// A button with an icon and a label puts its icon where the label's reader starts: at the left end for a
// left-to-right key, at the right end for a right-to-left one (Arabic, Urdu), and a coin that follows the
// number stays after it in the reader's order. The icons keep their look: a play sign or a globe is not
// a direction. The same holds for every row of the screens (a counter's picture, a settings row's icon,
// the first of two choices) and the close buttons take the corner where the reader ends.
#include "economy/withdraw_popup.h"
#include "i18n/countries.h"
#include "i18n/language_choice.h"
#include "i18n/setting_popup.h"
#include "platform/draw_quads.h"
#include "platform/ui_space.h"
#include "tests/economy/reward_fixture.h"

#include <string>

namespace {

class PillReadingOrderTest : public RewardTest {
protected:
    // The middle of a named part (a path; empty for the object itself) of the object, in screen x.
    static float CentreX(eng::GameObject* object, const std::string& part) {
        eng::GameObject* child = object && !part.empty() ? object->FindChild(part) : object;
        auto* rect = child ? child->GetComponent<eng::RectTransform>() : nullptr;
        eng::Canvas* canvas = child ? eng::Canvas::RootOf(child) : nullptr;
        EXPECT_TRUE(rect && canvas) << (object ? object->name() : "(none)") << "/" << part;
        return rect && canvas ? canvas->CanvasToScreen(rect->WorldRect().center()).x : 0.f;
    }
    static float CentreX(const std::string& object, const std::string& part) {
        eng::GameObject* found = eng::Scene::Current().Find(object);
        EXPECT_TRUE(found) << object;
        return CentreX(found, part);
    }
    // The middle of the screen, where every popup's panel is centred.
    static float ScreenMiddleX(eng::GameObject* object) { return eng::Canvas::RootOf(object)->CanvasToScreen({0, 0}).x; }

    // Of two parts of one row, `first` is the one read first: the left one, or the right one right to left.
    static void ExpectReadFirst(eng::GameObject* row, const std::string& first, const std::string& second, TextDirection direction) {
        SCOPED_TRACE((row ? row->name() : std::string("(none)")) + ": " + first + " before " + second);
        const float a = CentreX(row, first), b = CentreX(row, second);
        if (direction == TextDirection::RightToLeft) {
            EXPECT_GT(a, b);
        } else {
            EXPECT_LT(a, b);
        }
    }
    static void ExpectReadFirst(const std::string& row, const std::string& first, const std::string& second, TextDirection direction) {
        ExpectReadFirst(eng::Scene::Current().Find(row), first, second, direction);
    }

    // A close button stands in the panel's upper corner where its reader ends: the right one, or the
    // left one right to left.
    static void ExpectAtReadingEnd(const std::string& button, TextDirection direction) {
        SCOPED_TRACE(button);
        eng::GameObject* object = eng::Scene::Current().Find(button);
        ASSERT_TRUE(object);
        const float x = CentreX(object, ""), middle = ScreenMiddleX(object);
        if (direction == TextDirection::RightToLeft) {
            EXPECT_LT(x, middle);
        } else {
            EXPECT_GT(x, middle);
        }
    }

    // The score bar filled half way: the middle of its filled part must lie towards where its reader
    // starts, the right half for a right-to-left key.
    static void ExpectBarFillsFromReadingStart(TextDirection direction) {
        eng::GameObject* object = eng::Scene::Current().Find("ScoreBar");
        eng::GameObject* fillObject = object ? object->FindChild("Bar/Fill") : nullptr;
        ASSERT_TRUE(fillObject);
        auto* fill = fillObject->GetComponent<eng::UIImage>();
        ASSERT_TRUE(fill);
        fill->fillAmount = 0.5f;
        const eng::Rect filled = eng::detail::FilledPart(eng::detail::OwnRect(fillObject), eng::detail::FillKind::Horizontal,
                                                         fill->fillOrigin, fill->fillAmount);
        eng::Canvas* canvas = eng::Canvas::RootOf(fillObject);
        const float filledX = canvas->CanvasToScreen(eng::detail::ToCanvasSpace(fillObject).Apply(filled.center())).x;
        const float barX = CentreX(object, "Bar");
        if (direction == TextDirection::RightToLeft) {
            EXPECT_GT(filledX, barX) << "the bar fills from its right end";
        } else {
            EXPECT_LT(filledX, barX) << "the bar fills from its left end";
        }
    }

    // Presses a close button where it stands and waits until its popup has gone.
    void PressToClose(const std::string& button) {
        SCOPED_TRACE(button);
        eng::GameObject* object = eng::Scene::Current().Find(button);
        ASSERT_TRUE(object);
        Press(button);
        EXPECT_TRUE(RunUntil([object] { return !object->activeInHierarchy(); }, 3)) << "the close button takes a press";
    }

    // The button's icon on the reading-start side of its label, inside the button, and drawn unmirrored.
    static void ExpectIconAtReadingStart(const std::string& button, TextDirection direction) {
        SCOPED_TRACE(button);
        ExpectReadFirst(button, "Icon", "Label", direction);
        const float icon = CentreX(button, "Icon");
        eng::GameObject* object = eng::Scene::Current().Find(button);
        auto* face = object->GetComponent<eng::RectTransform>();
        eng::Canvas* canvas = eng::Canvas::RootOf(object);
        const eng::Rect rect = face->WorldRect();
        EXPECT_GT(icon, canvas->CanvasToScreen({rect.x, 0}).x);
        EXPECT_LT(icon, canvas->CanvasToScreen({rect.xMax(), 0}).x);
        EXPECT_GT(object->FindChild("Icon")->localScale().x, 0.f) << "the icon's look is not flipped";
    }
};

TEST_F(PillReadingOrderTest, TheIconStandsWhereTheLabelsReaderStarts) {
    const char* keys[] = {"America", "Germany", "Japan", "India", "Egypt", "SaudiArabia", "UnitedArabEmirates",
                          "Qatar", "Kuwait", "Pakistan"};
    for (const char* key : keys) {
        SCOPED_TRACE(key);
        ResetWorld();
        LaunchWith(Cash::Off, key);
        const TextDirection direction = DirectionOf(key);

        OpenReward();
        ExpectIconAtReadingStart("BtnRewardDouble", direction);
        // The coin names what the number doubles: it comes after the number as the key reads.
        ExpectReadFirst("BtnRewardDouble", "Label", "Coin", direction);
        CloseReward();

        Press("BtnGetGold");
        Seconds(0.5f);
        ExpectIconAtReadingStart("BtnFreeGold", direction);
        Press("BtnFreeGoldClose");
        Seconds(0.5f);

        Press("BtnSetting");
        Seconds(0.5f);
        ExpectIconAtReadingStart("BtnSettingLanguage", direction);
    }
}

// A key picked while the button is on screen moves its icon at once, and back again.
TEST_F(PillReadingOrderTest, APickedKeyMovesTheIconOfAButtonOnScreen) {
    LaunchWith(Cash::Off, "America");
    Press("BtnSetting");
    Seconds(0.5f);
    const float laidOut = CentreX("BtnSettingLanguage", "Icon");
    Public::Instance().Language = "Egypt";
    Frames(1);
    ExpectIconAtReadingStart("BtnSettingLanguage", TextDirection::RightToLeft);
    Public::Instance().Language = "Japan";
    Frames(1);
    ExpectIconAtReadingStart("BtnSettingLanguage", TextDirection::LeftToRight);
    EXPECT_FLOAT_EQ(CentreX("BtnSettingLanguage", "Icon"), laidOut) << "back where the layout put it";
}

// Every row of the screens reads from where its key's reader starts, over the right-to-left keys and two
// left-to-right ones (which keep their laid-out places): the settings rows with their switches, the HUD's
// counters, the reward's amounts, the payout choice, the wallet and the game over's best score; and each
// close button stands in the corner where the reader ends.
TEST_F(PillReadingOrderTest, EveryRowReadsFromWhereItsReaderStarts) {
    const char* keys[] = {"Egypt", "SaudiArabia", "UnitedArabEmirates", "Qatar", "Kuwait", "Pakistan", "America", "Germany"};
    for (const char* key : keys) {
        SCOPED_TRACE(key);
        ResetWorld();
        eng::Prefs::Get().SetInt("MaxLevel", 3);  // a cash reward paid before: the payout card shows
        Public::Instance().MoreIntMoney.SetTokenMoney(1234);
        LaunchWith(Cash::On, key);
        const TextDirection direction = DirectionOf(key);
        const bool rightToLeft = direction == TextDirection::RightToLeft;

        ExpectReadFirst("BestScore", "Star", "Value", direction);
        ExpectReadFirst("Gold", "Coin", "Value", direction);
        ExpectReadFirst("Gold", "Value", "BtnGetGold", direction);
        ExpectReadFirst("Balance", "Money", "Value", direction);
        ExpectReadFirst("Balance", "Value", "BtnPayoutCard", direction);
        ExpectReadFirst("BtnRotate", "PriceChip/Coin", "PriceChip/Value", direction);
        // The steps row: the bolt, the title, then the count.
        ExpectReadFirst("Physical", "Icon", "Title", direction);
        ExpectReadFirst("Physical", "Title", "Number", direction);
        // The score bar runs from where its reader starts to its cash icon, its boxes at their shares on the way.
        ExpectReadFirst("ScoreBar", "Bar/Gift0", "Bar/Gift1", direction);
        ExpectReadFirst("ScoreBar", "Bar/Gift1", "Bar/EndIcon", direction);
        ExpectBarFillsFromReadingStart(direction);
        // The gold counter keeps its margin from the screen's right edge; only its parts trade places.
        eng::GameObject* gold = eng::Scene::Current().Find("Gold");
        EXPECT_GT(CentreX(gold, ""), ScreenMiddleX(gold));

        Press("BtnSetting");
        Seconds(0.5f);
        ExpectReadFirst(eng::Scene::Current().Find("SoundIcon")->parent(), "SoundIcon", "SoundSwitch", direction);
        ExpectReadFirst(eng::Scene::Current().Find("ShockIcon")->parent(), "ShockIcon", "ShockSwitch", direction);
        ExpectAtReadingEnd("BtnSettingClose", direction);
        // A switch slides on towards where its row ends, as the key's phones draw it, and still turns.
        for (const char* toggle : {"SoundSwitch", "ShockSwitch"}) {
            SCOPED_TRACE(toggle);
            EXPECT_EQ(eng::Scene::Current().Find(toggle)->localScale().x < 0, rightToLeft);
        }
        const bool muted = GameManager::Instance()->gameSetting.muteSound;
        Press("SoundSwitch");
        EXPECT_NE(GameManager::Instance()->gameSetting.muteSound, muted) << "the mirrored switch takes a press";
        Press("SoundSwitch");
        PressToClose("BtnSettingClose");
        // The list of countries reads from its upper right corner too.
        Press("BtnSetting");
        Seconds(0.5f);
        Press("BtnSettingLanguage");
        Seconds(0.5f);
        const std::vector<std::string_view>& listed = LanguagePopupButtonKeys();
        ASSERT_GE(listed.size(), 2u);
        ExpectReadFirst("FirstPage", "BtnLanguage" + std::string(listed[0]), "BtnLanguage" + std::string(listed[1]), direction);
        ExpectAtReadingEnd("BtnLanguageClose", direction);
        PressToClose("BtnLanguageClose");

        WangzhuanPopup* reward = OpenReward();
        ASSERT_TRUE(reward && Shown(reward->view_Wangzhuan.get()));
        eng::GameObject* cash = reward->view_Wangzhuan.get();
        ExpectReadFirst(cash, "Gold", "Money", direction);
        ExpectReadFirst(cash, "Gold/Icon", "Gold/Value", direction);
        ExpectReadFirst(cash, "Money/Icon", "Money/Value", direction);
        CloseReward();

        Press("BtnPayoutCard");
        Seconds(0.5f);
        ASSERT_TRUE(Shown(PayoutView()->chooseView.get()));
        ExpectReadFirst("ChooseView", "CardA", "CardB", direction);
        ExpectReadFirst("ChooseView", "BtnPayoutA", "BtnPayoutB", direction);
        ExpectAtReadingEnd("BtnPayoutClose", direction);
        PressToClose("BtnPayoutClose");

        Press("Balance");
        Seconds(0.5f);
        eng::GameObject* close = eng::Scene::Current().Find("BtnWalletClose");
        ASSERT_TRUE(close && close->activeInHierarchy()) << "the wallet opened";
        ExpectReadFirst(close->parent(), "Balance/Money", "Balance/Amount", direction);
        ExpectAtReadingEnd("BtnWalletClose", direction);
        PressToClose("BtnWalletClose");

        Press("BtnGetGold");
        Seconds(0.5f);
        ExpectAtReadingEnd("BtnFreeGoldClose", direction);
        PressToClose("BtnFreeGoldClose");

        ResetWorld();
        eng::Prefs::Get().SetString("Language", key);
        UseSimulator("attribution = 0\nattribution_after = 0\n");
        ASSERT_TRUE(PlayToGameOver(120, 300));
        ExpectReadFirst("Best", "Star", "Value", direction);
        ExpectAtReadingEnd("BtnRate", direction);
        // The rating's scale starts where its reader does.
        Press("BtnRate");
        Seconds(0.5f);
        ExpectReadFirst("Stars", "Star1", "Star5", direction);
        ExpectAtReadingEnd("BtnScoreClose", direction);
        PressToClose("BtnScoreClose");
    }
}

}  // namespace
