// The payout-method view (which screen it opens on in each country, the pick and the change) and the
// free-props popup (200 gold for each completed video, nothing for a failed one).
#include "economy/physical_script.h"
#include "economy/binding_card.h"
#include "i18n/texts.h"
#include "tests/support/contrast.h"
#include "platform/ui_space.h"
#include "tests/economy/reward_fixture.h"

namespace {

enum class Screen { Pick, Card };
enum class Plan { None, A, B };

class PayoutTest : public RewardTest {
protected:
    DoubleReward* OpenPayoutView() {
        game->doubleRewardAction();
        Seconds(0.5f);
        DoubleReward* view = PayoutView();
        EXPECT_TRUE(view && Shown(view->gameObject()));
        return view;
    }
    static Screen ScreenOf(const DoubleReward* view) {
        EXPECT_NE(Shown(view->chooseView.get()), Shown(view->cardView.get())) << "exactly one screen shows";
        return Shown(view->cardView.get()) ? Screen::Card : Screen::Pick;
    }
    static Plan CardPlan(const DoubleReward* view) {
        const eng::SpritePtr& shown = view->cardImage->sprite;
        const auto i = static_cast<std::size_t>(view->countryIndex);
        if (shown == view->rewardPlanB.at(i)) return Plan::B;
        return shown == view->rewardPlanA.at(i) ? Plan::A : Plan::None;
    }
};

TEST_F(PayoutTest, TheViewOpensOnTheScreenTheStoredChoiceAndAccountsGive) {
    struct Case {
        const char* country;
        const char* choice;  // "rewardStr"; empty for none stored
        const char* account1, *account2;
        Screen screen;
        Plan plan;
        const char* bindingId;  // what the card screen shows in "Germany" and "France"
        int planIndex;
    } cases[] = {
        {"America", "", "", "", Screen::Pick, Plan::None, "", 0},
        {"America", "America2", "", "", Screen::Card, Plan::B, "", 0},
        {"Japan", "America2", "", "", Screen::Pick, Plan::None, "", 3},  // chosen under another country
        {"Japan", "Japan1", "", "", Screen::Card, Plan::A, "", 3},
        {"Egypt", "Egypt1", "", "", Screen::Card, Plan::A, "", 22},
        {"India", "India2", "", "", Screen::Card, Plan::B, "", 13},
        {"IndiaEnglish", "IndiaEnglish1", "", "", Screen::Card, Plan::A, "", 13},
        {"Germany", "Germany1", "", "", Screen::Pick, Plan::None, "", 11},  // no account: always the pick
        {"Germany", "Germany1", "DE-12345", "", Screen::Card, Plan::A, "ID: \u2022\u2022\u2022\u20222345", 11},
        {"France", "France2", "FR-0001", "FR-0002", Screen::Card, Plan::B, "ID: \u2022\u2022\u2022\u20220002", 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.country) + " " + c.choice);
        SetUp();
        eng::PrefStore& store = eng::Prefs::Get();
        if (*c.choice) store.SetString("rewardStr", c.choice);
        if (*c.account1) store.SetString(DoubleReward::AccountKey(c.country, 1), c.account1);
        if (*c.account2) store.SetString(DoubleReward::AccountKey(c.country, 2), c.account2);
        LaunchWith(Cash::On, c.country);
        DoubleReward* view = OpenPayoutView();
        ASSERT_NE(view, nullptr);
        EXPECT_FALSE(playing->CanClickPiece);
        EXPECT_EQ(view->countryIndex, c.planIndex);
        EXPECT_EQ(ScreenOf(view), c.screen);
        if (c.screen == Screen::Card) {
            EXPECT_EQ(CardPlan(view), c.plan);
        }
        const bool accountCountry = std::string(c.country) == "Germany" || std::string(c.country) == "France";
        EXPECT_EQ(Shown(view->cardBindingID->gameObject()), accountCountry && c.screen == Screen::Card);
        if (*c.bindingId) {
            EXPECT_EQ(view->cardBindingID->text(), c.bindingId);
        }
        EXPECT_FALSE(view->chooseTitle->text().empty()) << "the view's words are set";
        Press("BtnPayoutClose");
        Seconds(0.5f);
        EXPECT_FALSE(Shown(view->gameObject()));
        EXPECT_TRUE(playing->CanClickPiece);
        TearDown();
    }
}

TEST_F(PayoutTest, APickIsStoredForTheCountryAndTheViewReopensOnItsCard) {
    LaunchWith(Cash::On, "America");
    Press("BtnPayoutCard");  // the card button of the balance icon
    Seconds(0.5f);
    DoubleReward* view = PayoutView();
    ASSERT_TRUE(view && Shown(view->gameObject()));
    ASSERT_EQ(ScreenOf(view), Screen::Pick);
    EXPECT_EQ(view->chooseTitle->text(), "CHOOSE YOUR CARD");
    EXPECT_EQ(view->chooseButText2->text(), "Choose");
    Press("BtnPayoutB");
    EXPECT_EQ(eng::Prefs::Get().GetString("rewardStr", ""), "America2");
    EXPECT_EQ(ScreenOf(view), Screen::Card);
    EXPECT_EQ(CardPlan(view), Plan::B);
    EXPECT_EQ(view->cardTitle->text(), "CONFIRM YOUR CARD");
    Press("BtnPayoutClose");
    Seconds(0.5f);

    view = OpenPayoutView();
    EXPECT_EQ(ScreenOf(view), Screen::Card) << "reopened straight on the chosen card";
    Press("BtnPayoutChange");
    EXPECT_EQ(ScreenOf(view), Screen::Pick);
    Press("BtnPayoutA");
    EXPECT_EQ(eng::Prefs::Get().GetString("rewardStr", ""), "America1");
    EXPECT_EQ(CardPlan(view), Plan::A);
    Press("BtnPayoutClose");
    Seconds(0.5f);

    // The reward popup shows the logo of the method now chosen.
    WangzhuanPopup* popup = OpenReward();
    EXPECT_EQ(popup->Spr_Pay->sprite, popup->SprRes_Pay.at(2));
    CloseReward();
    eng::Prefs::Get().SetString("rewardStr", "America2");
    OpenReward();
    EXPECT_EQ(popup->Spr_Pay->sprite, popup->SprRes_Pay2.at(2));
}

class FreePropsTest : public RewardTest {
protected:
    AddPropPopup* OpenFreeProps() {
        Press("BtnGetGold");
        Seconds(0.5f);
        AddPropPopup* popup = AddPropPopup::Instance;
        EXPECT_TRUE(popup && popup->isShowing);
        return popup;
    }
};

TEST_F(FreePropsTest, EachCompletedVideoPays200GoldOnce) {
    // The host reports the first video complete a second time, long after it ended.
    LaunchWith(Cash::Off, "America", "message = 12 WatchRewardVideoComplete\n");
    const int before = Gold();
    AddPropPopup* popup = OpenFreeProps();
    EXPECT_FALSE(playing->CanClickPiece);
    EXPECT_EQ(popup->lab_Receive->text(), "Claim");
    Press("BtnFreeGold");
    ASSERT_TRUE(RunUntil([&] { return !popup->isShowing; }, 8)) << "the video never closed the popup";
    EXPECT_EQ(Gold(), before + 200);
    EXPECT_EQ(EventCount("coral_video_show_freeprops"), 1);
    Seconds(10);  // past the repeated report
    EXPECT_EQ(Gold(), before + 200);
    EXPECT_TRUE(playing->CanClickPiece);

    OpenFreeProps();
    Press("BtnFreeGold");
    ASSERT_TRUE(RunUntil([&] { return !popup->isShowing; }, 8));
    EXPECT_EQ(Gold(), before + 400) << "a second video pays again";
    EXPECT_EQ(EventCount("coral_video_show_freeprops"), 2);
}

TEST_F(FreePropsTest, AVideoThatDoesNotCompletePaysNothingAndThePopupStaysOpen) {
    LaunchWith(Cash::Off, "Germany", "videos = fail\n");
    const int before = Gold();
    AddPropPopup* popup = OpenFreeProps();
    EXPECT_EQ(popup->lab_Receive->text(), "Abholen");
    Press("BtnFreeGold");
    Seconds(5);
    EXPECT_TRUE(popup->isShowing);
    EXPECT_EQ(Gold(), before);
    EXPECT_EQ(EventCount("coral_video_show_freeprops"), 0);
    Press("BtnFreeGoldClose");
    Seconds(0.5f);
    EXPECT_FALSE(popup->isShowing);
    EXPECT_TRUE(playing->CanClickPiece);
    EXPECT_EQ(Gold(), before);
}

TEST_F(RewardTest, WithTheCashLayerOffTheBalanceIconIsHiddenInEveryCountry) {
    for (const char* country : {"America", "Germany", "France", "Egypt"}) {
        SCOPED_TRACE(country);
        SetUp();
        LaunchWith(Cash::Off, country);
        ASSERT_NE(MoneyManager::Instance, nullptr);
        EXPECT_FALSE(Shown(MoneyManager::Instance->gameObject()));
        EXPECT_FALSE(Shown(MoneyManager::Instance->doubleRewardIcon.get()));
        EXPECT_EQ(EventCount("coral_balance_display"), 0);
        EXPECT_FALSE(playing->physical->physicalTitleText->text().empty()) << "the stamina title is set all the same";
        TearDown();
    }
}

// Closed while its video plays, the popup still pays the watched video; opened again since, the old
// video pays nothing on the new opening.
TEST_F(FreePropsTest, AVideoThatCompletesAfterThePopupClosedPaysUnlessThePopupWasOpenedAgain) {
    enum class Then { StaysClosed, OpenedAgain };
    struct Case {
        const char* name;
        Then then;
        int paid, videoEvents;
    } cases[] = {{"closed", Then::StaysClosed, 200, 1}, {"opened again", Then::OpenedAgain, 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        LaunchWith(Cash::Off, "America", "video_loading = 0.5\nvideo_length = 3\n");
        const int before = Gold();
        AddPropPopup* popup = OpenFreeProps();
        Press("BtnFreeGold");
        popup->btn_close();  // closed while the video loads
        ASSERT_FALSE(popup->isShowing);
        if (c.then == Then::OpenedAgain) {
            PopupManager::instance->Show(AddPropPopup::kId);
            Frames(2);
            ASSERT_TRUE(popup->isShowing);
        }
        Seconds(8);
        EXPECT_EQ(Gold(), before + c.paid);
        EXPECT_EQ(EventCount("coral_video_show_freeprops"), c.videoEvents);
        EXPECT_EQ(popup->isShowing, c.then == Then::OpenedAgain);
        TearDown();
    }
}

}  // namespace

namespace {

// The lines a label was laid out in: every line starts a run of its own.
int LaidOutLines(const eng::Text& text) {
    std::vector<float> baselines;
    for (const eng::Text::Run& run : text.Runs())
        if (std::find(baselines.begin(), baselines.end(), run.origin.y) == baselines.end()) baselines.push_back(run.origin.y);
    return static_cast<int>(baselines.size());
}

// A shaped right-to-left line is in display order, so a label that breaks it shows the line's end first.
// Every label of the reward dialogs keeps the lines its text was written in.
void ExpectNoBrokenRightToLeftLine(const eng::GameObject* dialog) {
    for (const eng::Text* text : dialog->GetComponentsInChildren<eng::Text>()) {
        if (text->text().empty()) continue;
        SCOPED_TRACE(text->gameObject()->name() + ": " + text->text());
        const int written = 1 + static_cast<int>(std::count(text->text().begin(), text->text().end(), '\n'));
        EXPECT_LE(LaidOutLines(*text), written);
    }
}

// A stored account comes from the player (or a damaged store): of any length, piled with marks, with a line
// break in it, it stays on one line inside the card's account line instead of running over the card and
// the button under it.
TEST_F(PayoutTest, AStoredAccountOfAnyLengthOrAnyMarksStaysOnOneLineInsideTheCard) {
    // The pile stands on the last letter, which the masked line keeps.
    std::string marks = "max@post.de";
    for (int i = 0; i < 300; ++i) marks += "\u0301";
    std::string wide;
    for (int i = 0; i < 1000; ++i) wide += "\u65E5";
    struct Case {
        const char* name;
        std::string account;
        bool cut;
    } cases[] = {
        // Masked to its last four characters, no account is long enough to be cut.
        {"a long address", "averyveryverylongaccountname.with.many.parts@some-very-long-domain-name.example.com", false},
        {"three hundred marks on a letter", marks, false},
        {"a thousand wide characters", wide, false},
        {"a line break", "max@post.\nde", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        eng::Prefs::Get().SetString("rewardStr", "Germany1");
        eng::Prefs::Get().SetString(DoubleReward::AccountKey("Germany", 1), c.account);
        LaunchWith(Cash::On, "Germany");
        DoubleReward* view = OpenPayoutView();
        ASSERT_NE(view, nullptr);
        ASSERT_EQ(ScreenOf(view), Screen::Card);
        ASSERT_TRUE(view->cardBindingID);
        const eng::Text& line = *view->cardBindingID.get();
        const std::string& shown = line.text();
        EXPECT_EQ(shown.rfind("ID: \u2022\u2022\u2022\u2022", 0), 0u) << shown;
        EXPECT_EQ(shown.ends_with("\u2026"), c.cut) << shown;
        EXPECT_EQ(shown.find('\n'), std::string::npos);
        EXPECT_EQ(shown.find("\u0301\u0301\u0301"), std::string::npos) << "more than two marks on a letter";
        const eng::Rect box = eng::detail::OwnRect(line.gameObject());
        ASSERT_FALSE(line.CharacterQuads().empty());
        const float top = line.CharacterQuads().front().corners[0].y;
        int belowTheFirstLine = 0, outside = 0;
        for (const eng::Text::CharQuad& q : line.CharacterQuads()) {
            belowTheFirstLine += q.corners[0].y != top;
            outside += q.corners[0].x < box.x - 1e-3f || q.corners[1].x > box.x + box.width + 1e-3f;
        }
        EXPECT_EQ(belowTheFirstLine, 0);
        EXPECT_EQ(outside, 0) << "characters out of the account line's width";
        TearDown();
    }
}

TEST_F(PayoutTest, RightToLeftTextsAreNeverBrokenIntoExtraLines) {
    for (const char* country : {"Egypt", "Pakistan"}) {
        SCOPED_TRACE(country);
        SetUp();
        LaunchWith(Cash::On, country);
        ExpectNoBrokenRightToLeftLine(playing->physical->gameObject());
        WangzhuanPopup* reward = OpenReward();
        ExpectNoBrokenRightToLeftLine(reward->gameObject());
        CloseReward();
        DoubleReward* view = OpenPayoutView();
        ExpectNoBrokenRightToLeftLine(view->gameObject());
        Press("BtnPayoutA");
        ExpectNoBrokenRightToLeftLine(view->gameObject());
        Press("BtnPayoutClose");
        Seconds(0.5f);
        Press("BtnGetGold");
        Seconds(0.5f);
        ASSERT_TRUE(AddPropPopup::Instance && AddPropPopup::Instance->isShowing);
        ExpectNoBrokenRightToLeftLine(AddPropPopup::Instance->gameObject());
        TearDown();
    }
}

}  // namespace

// A rotate press without the gold for a rotation opens the free-gold popup; the popup then says what a
// rotation costs, and only then: opened from the get-gold button with the gold to spare it offers gold alone.
TEST_F(FreePropsTest, ThePopupSaysWhatARotationCostsWhenTheGoldIsShortOfIt) {
    struct Case {
        int gold;
        bool priceShown;
    };
    const Case cases[] = {{0, true}, {Public::propReduceGold - 1, true}, {Public::propReduceGold, false}, {500, false}};
    for (const char* country : {"America", "Japan", "Egypt"}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(country) + " with " + std::to_string(c.gold) + " gold");
            SetUp();
            LaunchWith(Cash::Off, country);
            Public::Instance().localStorage.SetGold(c.gold);
            AddPropPopup* popup = OpenFreeProps();
            ASSERT_NE(popup->lab_price.get(), nullptr);
            EXPECT_EQ(Shown(popup->lab_price->gameObject()), c.priceShown);
            if (c.priceShown) {
                const std::string price = PrepareText(std::to_string(Public::propReduceGold), PlayHintTexts().FindRow(country)->shaping);
                EXPECT_NE(popup->lab_price->text().find(price), std::string::npos) << popup->lab_price->text();
            }
            TearDown();
        }
    }
}

TEST_F(FreePropsTest, ARotatePressWithoutTheGoldOpensThePopupThatSaysWhy) {
    LaunchWith(Cash::Off, "Germany");
    Public::Instance().localStorage.SetGold(Public::propReduceGold - 1);
    Press("BtnRotate");
    Seconds(0.5f);
    AddPropPopup* popup = AddPropPopup::Instance;
    ASSERT_TRUE(popup && popup->isShowing);
    EXPECT_FALSE(playing->isRotating) << "no rotation without its gold";
    EXPECT_EQ(popup->lab_price->text(), "Ein gedrehtes Teil kostet beim Ablegen 120 Gold");
}

// The rotate button carries its price, and the price stands out while rotation mode charges every turned
// piece placed.
TEST_F(RewardTest, TheRotateButtonShowsThePriceOfARotation) {
    LaunchWith(Cash::Off, "America");
    eng::GameObject* chip = eng::Scene::Current().Find("PriceChip");
    ASSERT_NE(chip, nullptr);
    ASSERT_TRUE(Shown(chip));
    eng::GameObject* value = chip->FindChild("Value");
    ASSERT_NE(value, nullptr);
    EXPECT_EQ(value->GetComponent<eng::Text>()->text(), std::to_string(Public::propReduceGold));
    const float calm = chip->localScale().x;
    Press("BtnRotate");
    Frames(2);
    ASSERT_TRUE(playing->isRotating);
    EXPECT_GT(chip->localScale().x, calm);
    Press("BtnRotate");
    Frames(2);
    ASSERT_FALSE(playing->isRotating);
    EXPECT_EQ(chip->localScale().x, calm);
}

namespace {

TEST(MaskedAccount, ShowsOnlyTheLastFourCharactersAfterAFixedMask) {
    const std::string mask = "\u2022\u2022\u2022\u2022";
    struct Case {
        const char* name;
        std::string account;
        std::string shown;
    };
    const Case cases[] = {
        {"a phone number", "015112345678", mask + "5678"},
        {"a mail address", "max@post.de", mask + "t.de"},
        {"five characters", "abcde", mask + "bcde"},
        {"four characters: nothing of it shows", "abcd", mask},
        {"nothing stored", "", mask},
        {"a letter with its marks counts as one", "xyza\u0301\u0300bc", mask + "za\u0301\u0300bc"},
        {"marks on the last letter stay with it", "abcdef\u0301", mask + "cdef\u0301"},
        {"wide characters, whole", "\u65E5\u672C\u8A9E\u306E\u540D\u524D", mask + "\u8A9E\u306E\u540D\u524D"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(MaskedAccount(c.account), c.shown);
    }
}

// Each card names its method on a plate of the method's own colour, so the two methods of a country (and
// PayPal beside giropay) are told apart; the chosen card keeps its name; a country without methods shows
// bare cards. The name reads at 4.5:1 or better on its plate.
TEST_F(PayoutTest, EachCardNamesItsMethodOnAPlateOfItsColour) {
    struct Case {
        const char* country;
        const char* nameA;  // empty: no plate
        const char* nameB;
    };
    const Case cases[] = {
        {"Japan", "PayPay", "LINE Pay"},
        {"Germany", "giropay", "PayPal"},
        {"America", "PayPal", "Cash App"},
        {"Egypt", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.country);
        SetUp();
        LaunchWith(Cash::On, c.country);
        DoubleReward* view = OpenPayoutView();
        ASSERT_NE(view, nullptr);
        ASSERT_EQ(ScreenOf(view), Screen::Pick);
        std::vector<eng::Color> plates;
        for (auto [label, name] : {std::pair{view->chooseNameA.get(), c.nameA}, std::pair{view->chooseNameB.get(), c.nameB}}) {
            ASSERT_NE(label, nullptr);
            eng::GameObject* plate = label->gameObject()->parent();
            EXPECT_EQ(Shown(plate), *name != 0);
            if (!*name) continue;
            EXPECT_EQ(label->text(), name);
            const eng::Color colour = plate->GetComponent<eng::UIImage>()->color;
            plates.push_back(colour);
            EXPECT_GE(contrast::Ratio(label->color, colour), 4.5f) << name;
        }
        if (plates.size() == 2) {
            EXPECT_NE(plates[0], plates[1]) << "both methods wear one colour";
        }
        if (*c.nameB && !NeedsPayoutAccount(c.country)) {
            Press("BtnPayoutB");
            Seconds(0.3f);
            ASSERT_EQ(ScreenOf(view), Screen::Card);
            EXPECT_EQ(view->cardName->text(), c.nameB);
            EXPECT_TRUE(Shown(view->cardName->gameObject()));
        }
        TearDown();
    }
}

// Every method's plate keeps its name readable.
TEST(PayoutMethodColour, EveryMethodsNameReadsOnItsPlate) {
    for (const PayoutMethod& method : PayoutMethods()) {
        SCOPED_TRACE(std::string(method.key));
        const eng::Color plate = PayoutMethodColour(method.key);
        EXPECT_NE(plate, eng::Color::White()) << "the method has no colour of its own";
        const float best = std::max(contrast::Ratio(eng::Color::White(), plate), contrast::Ratio(eng::Color(0.04f, 0.06f, 0.14f), plate));
        EXPECT_GE(best, 4.5f);
    }
}

// The card screen confirms as well as changes: the confirm button keeps the choice and closes the view.
TEST_F(PayoutTest, TheCardScreenConfirmsTheChoiceAndCloses) {
    for (const char* country : {"America", "Japan", "Egypt"}) {
        SCOPED_TRACE(country);
        SetUp();
        LaunchWith(Cash::On, country);
        DoubleReward* view = OpenPayoutView();
        ASSERT_NE(view, nullptr);
        Press("BtnPayoutA");
        Seconds(0.3f);
        ASSERT_EQ(ScreenOf(view), Screen::Card);
        ASSERT_TRUE(Shown(view->cardConfirmText->gameObject()));
        EXPECT_EQ(view->cardConfirmText->text(), (*RewardConfirmTexts().Lookup(country))[0]);
        Press("BtnPayoutConfirm");
        Seconds(0.5f);
        EXPECT_FALSE(Shown(view->gameObject()));
        EXPECT_TRUE(playing->CanClickPiece);
        EXPECT_EQ(eng::Prefs::Get().GetString("rewardStr", ""), std::string(country) + "1");
        TearDown();
    }
}

}  // namespace
