// A button with an icon and a label puts its icon where the label's reader starts: at the left end for a
// left-to-right key, at the right end for a right-to-left one (Arabic, Urdu), and a coin that follows the
// number stays after it in the reader's order. The icons keep their look: a play sign or a globe is not
// a direction.
#include "i18n/countries.h"
#include "tests/economy/reward_fixture.h"

#include <string>

namespace {

class PillReadingOrderTest : public RewardTest {
protected:
    // The middle of a named part of the named button, in screen x.
    static float CentreX(const std::string& button, const std::string& part) {
        eng::GameObject* object = eng::Scene::Current().Find(button);
        eng::GameObject* child = object ? object->FindChild(part) : nullptr;
        auto* rect = child ? child->GetComponent<eng::RectTransform>() : nullptr;
        eng::Canvas* canvas = child ? eng::Canvas::RootOf(child) : nullptr;
        EXPECT_TRUE(rect && canvas) << button << "/" << part;
        return rect && canvas ? canvas->CanvasToScreen(rect->WorldRect().center()).x : 0.f;
    }

    // The button's icon on the reading-start side of its label, inside the button, and drawn unmirrored.
    static void ExpectIconAtReadingStart(const std::string& button, TextDirection direction) {
        SCOPED_TRACE(button);
        const float icon = CentreX(button, "Icon"), label = CentreX(button, "Label");
        if (direction == TextDirection::RightToLeft) {
            EXPECT_GT(icon, label);
        } else {
            EXPECT_LT(icon, label);
        }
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
        const float coin = CentreX("BtnRewardDouble", "Coin"), number = CentreX("BtnRewardDouble", "Label");
        if (direction == TextDirection::RightToLeft) {
            EXPECT_LT(coin, number);
        } else {
            EXPECT_GT(coin, number);
        }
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

}  // namespace
