// The reward popup in the running game: what each opening pays with the cash layer on and off, the
// interstitial pacing, the doubling video, the level milestones, the first reward of "Germany" and what a
// reward pays once the money tables run out.
#include "i18n/arabic_shaper.h"
#include "economy/binding_card.h"
#include "economy/currency.h"
#include "economy/physical_script.h"
#include "economy/read_json.h"
#include "i18n/language_popup.h"
#include "platform/resources.h"
#include "platform/ui.h"
#include "presentation/sprite_manager.h"
#include "tests/economy/reward_fixture.h"
#include "tests/support/money_tables.h"

#include <map>

namespace {

// Takes a snapshot of the stored preferences as text, so that two moments of a game can be
// compared key by key. The int, float and string parts are joined, so a change in one of them
// shows whatever type the entry was stored as. An entry holding the int 3 and nothing else reads
// "3|0.000000|".
std::map<std::string, std::string> StoredValues() {
    std::map<std::string, std::string> values;
    for (const eng::PrefEntry& e : eng::Prefs::Get().AllEntries())
        values[e.key] = std::to_string(e.intValue) + "|" + std::to_string(e.floatValue) + "|" + e.stringValue;
    return values;
}

// The stored count runs 1, 2, 3, 3, 3 over the five openings. The ad is asked for when the count
// had already reached 3 before the opening, which is first true at the fourth. The third opening
// brings the count to 3 but shows no ad.
TEST_F(RewardTest, TheFourthAndEveryLaterOpeningAsksForAnInterstitial) {
    LaunchWith(Cash::On);
    eng::LogCapture log;
    const bool expected[] = {false, false, false, true, true};
    for (int opening = 0; opening < 5; ++opening) {
        SCOPED_TRACE(opening + 1);
        // The capture keeps the lines of all earlier openings, so the difference between two
        // counts is what belongs to this opening.
        const int before = log.Count("[HostSimulator] showInterstitialAd(2)");
        OpenReward();
        EXPECT_EQ(log.Count("[HostSimulator] showInterstitialAd(2)") - before, expected[opening] ? 1 : 0);
        EXPECT_EQ(eng::Prefs::Get().GetInt("rewardAdNumber", -1), std::min(opening + 1, 3)) << "the count stops at 3";
        CloseReward();
    }
    EXPECT_EQ(EventCount("coral_interstitial_show_100cent"), 2);
}

// The base reward is paid when the popup opens and the video adds twice that amount on top. With a
// draw of 34 the gold rises by 34 at once, the button reads "+68", and after the video the total
// gain is 102.
TEST_F(RewardTest, AWatchedVideoAddsTwiceTheGoldAgainAndCloses) {
    LaunchWith(Cash::On);
    const int before = Gold();
    WangzhuanPopup* popup = OpenReward();
    const int drawn = popup->rewardNumber;
    EXPECT_GE(drawn, 30);
    EXPECT_LE(drawn, 39);
    EXPECT_EQ(Gold(), before + drawn) << "the base reward is paid at opening";
    EXPECT_EQ(popup->lab_Double->text(), std::string("+").append(std::to_string(2 * drawn))) << "the video button tells what it adds";
    Press("BtnRewardDouble");
    // The popup closes itself when the video completes. The test waits for that rather than
    // pressing a closing button, and gives up after a bounded time.
    ASSERT_TRUE(RunUntil([&] { return !popup->isShowing; }, 8)) << "the video never closed the popup";
    Seconds(1.5f);
    EXPECT_EQ(Gold(), before + 3 * drawn);
    EXPECT_EQ(EventCount("coral_video_show_reward"), 1);
    EXPECT_TRUE(playing->CanClickPiece);
}

// The player may close the popup while the video loads or plays. The video they watched still pays what
// its button promised; only a popup opened again since (another reward, with its own button) refuses it.
TEST_F(RewardTest, AVideoThatCompletesAfterThePopupClosedPaysUnlessThePopupWasOpenedAgain) {
    enum class Then { StaysClosed, OpenedAgain };
    struct Case {
        const char* name;
        Then then;
        int videoEvents;
    } cases[] = {{"closed", Then::StaysClosed, 1}, {"opened again", Then::OpenedAgain, 0}};
    // Each case runs its own SetUp and TearDown inside the loop, besides the pair the test
    // framework runs around the whole body. The cases count on starting from a new game, so a step
    // that leaves the loop early would also skip this case's TearDown.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        LaunchWith(Cash::On, "America", "video_loading = 0.5\nvideo_length = 3\n");
        eng::LogCapture log;
        const int before = Gold();
        WangzhuanPopup* popup = OpenReward();
        const int first = popup->rewardNumber;
        Press("BtnRewardDouble");
        popup->btn_close();  // closed while the video loads
        ASSERT_FALSE(popup->isShowing);
        int second = 0;
        if (c.then == Then::OpenedAgain) {
            // Shown directly rather than through OpenReward, whose wait for the clock to run again
            // could last until the video is over. After two frames the video of the first reward
            // is still under way, which is the situation this case needs.
            PopupManager::instance->Show(WangzhuanPopup::kId);
            Frames(2);
            ASSERT_TRUE(popup->isShowing);
            second = popup->rewardNumber;
        }
        Seconds(8);  // the video ends and the game is let go again
        if (c.then == Then::StaysClosed) {
            // With a first draw of 34 this is 34 at opening plus 68 from the video, though the
            // popup was already closed when the video ended.
            EXPECT_EQ(Gold(), before + 3 * first) << "the watched video pays its promise";
            EXPECT_TRUE(log.Contains("completed after its reward popup closed; its " + std::to_string(2 * first) + " gold is paid"));
        } else {
            // Both openings paid their own base reward, so a first draw of 34 and a second of 31
            // give 65. The 68 promised by the first button is dropped.
            EXPECT_EQ(Gold(), before + first + second) << "a video of the reward before pays nothing on the new one";
            EXPECT_TRUE(popup->isShowing) << "the new reward stays open for its own buttons";
            EXPECT_TRUE(log.Contains("opened again since; it pays nothing"));
        }
        EXPECT_EQ(EventCount("coral_video_show_reward"), c.videoEvents);
        TearDown();
    }
}

// A video may fail outright or never finish in time. Either way the popup must stay usable: the
// base reward is kept, nothing is added, and the ordinary closing button still works.
TEST_F(RewardTest, AVideoThatDoesNotCompleteLeavesThePopupOpenWithTheBaseRewardPaid) {
    for (const char* outcome : {"fail", "slow"}) {
        SCOPED_TRACE(outcome);
        SetUp();
        LaunchWith(Cash::On, "America", std::string("videos = ") + outcome + "\n");
        const int before = Gold();
        WangzhuanPopup* popup = OpenReward();
        const int drawn = popup->rewardNumber;
        // Read after the opening, so this opening's own cash reward is already counted. An equal
        // value later shows that the video attempt did not use up another row of the money tables.
        const int rewards = Public::Instance().localStorage.MaxLevel();
        Press("BtnRewardDouble");
        Seconds(20);  // past the game's own wait for a slow video
        EXPECT_TRUE(popup->isShowing);
        EXPECT_EQ(Gold(), before + drawn);
        EXPECT_EQ(Public::Instance().localStorage.MaxLevel(), rewards) << "the failed video paid nothing more";
        EXPECT_EQ(EventCount("coral_video_show_reward"), 0);
        CloseReward();
        // Closing pays nothing itself, because the base reward was already added at opening.
        EXPECT_EQ(Gold(), before + drawn);
        TearDown();
    }
}

TEST_F(RewardTest, WithTheCashLayerOffOnlyGoldAndTheRewardCountOfPopupsChange) {
    LaunchWith(Cash::Off);
    Seconds(1);
    // Taken once the launch has settled, so that values the launch itself stores do not look like
    // changes made by the reward.
    const std::map<std::string, std::string> before = StoredValues();
    const int gold = Gold();
    WangzhuanPopup* popup = OpenReward();
    EXPECT_TRUE(Shown(popup->view_Normal.get()));
    EXPECT_FALSE(Shown(popup->view_Wangzhuan.get()));
    EXPECT_EQ(popup->goldNumberText->text(), std::to_string(popup->rewardNumber));
    EXPECT_EQ(popup->lab_OKNormal->text(), "OK");
    CloseReward();
    EXPECT_EQ(Gold(), gold + popup->rewardNumber);
    const std::map<std::string, std::string> after = StoredValues();
    // Walking the later snapshot catches both a changed value and a key that did not exist before.
    // The keys skipped below are those a gold reward may touch: the gold, the count of popups and
    // the ad pacing.
    for (const auto& [key, value] : after) {
        // The interstitial pacing counts openings whatever the cash layer.
        if (key == "Gold" || key == "LostCount" || key == "rewardAdNumber") continue;
        SCOPED_TRACE(key);
        ASSERT_TRUE(before.contains(key)) << "a new stored value";
        EXPECT_EQ(before.at(key), value);
    }
    EXPECT_EQ(Public::Instance().localStorage.LostCount(), 1);
    // The count of cash rewards must stay at 0 here, since it also picks the next row of the money
    // tables. LostCount above counts openings with the cash layer on or off.
    EXPECT_EQ(Public::Instance().localStorage.MaxLevel(), 0);
    EXPECT_FALSE(eng::Prefs::Get().HasKey("TokenMoney"));
    EXPECT_TRUE(ChannelLines("track_luck_balance").empty());
    EXPECT_FALSE(Shown(MoneyManager::Instance ? MoneyManager::Instance->gameObject() : nullptr)) << "no balance icon";
}

// The first row is worth 312 tokens, and a token is a hundredth of a dollar, so every country's
// amount comes from $3.12. Egypt shows 3.12 * 15 = 46.80 and Pakistan 3.12 * 200 = 624.00. The
// test checks the texts, the stored totals, the layout of the total row, the pictures and the
// analytics line.
TEST_F(RewardTest, ACashRewardPaysTheNextRowAndShowsTheBalanceInTheLocalCurrency) {
    struct Case {
        const char* country;
        const char* money, *balance, *total, *confirm;
        bool rightToLeft = false;
        const char* tokens = "";  // the count the total's word is followed by (preceded, right to left)
    } cases[] = {
        // The first row pays 312 tokens: $3.12, and in Japan 312 yen, each written as the country writes
        // money; 312 / 100 * 75 is 233.99998 in single precision, 234 rupees.
        {"America", "+$3.12", "$3.12", "<color=#FFFFFF>= </color>$3.12", "OK", false, "312"},
        {"Japan", "+￥312", "￥312", "<color=#FFFFFF>= </color>￥312", "OK", false, "312"},
        {"India", "+₹234.00", "₹234.00", "<color=#FFFFFF>= </color>₹234.00", "ठीक है", false, "312"},
        // 46.80 pounds in Eastern Arabic digits, shaped: the symbol at the left end, where the amount ends
        // for its reader; the total row reads from the right: the word, 312 tokens, what they are worth.
        {"Egypt", ".\uFEE1.\uFE9D\u00A0\u0664\u0666\u066B\u0668\u0660+", ".\uFEE1.\uFE9D\u00A0\u0664\u0666\u066B\u0668\u0660", ".\uFEE1.\uFE9D\u00A0\u0664\u0666\u066B\u0668\u0660<color=#FFFFFF> =</color>", "حسنًا", true, "\u0663\u0661\u0662"},
        // Urdu reads right to left too, its rupees in Western digits and Latin letters as CLDR writes them.
        {"Pakistan", "+Rs\u00A0624.00", "Rs\u00A0624.00", "Rs\u00A0624.00<color=#FFFFFF> =</color>", "ٹھیک ہے", true, "312"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.country);
        SetUp();
        LaunchWith(Cash::On, c.country);
        WangzhuanPopup* popup = OpenReward();
        EXPECT_TRUE(Shown(popup->view_Wangzhuan.get()));
        EXPECT_FALSE(Shown(popup->view_Normal.get()));
        EXPECT_EQ(popup->lab_Money->text(), c.money);
        EXPECT_EQ(popup->totalMoney->text(), c.total);
        // The count of tokens beside the word, in the value's colour, with no "×" that would read as a
        // multiplication.
        const std::string totalWord = popup->totalText->text();
        // Matching from the end of the opening colour tag to the closing tag pins the whole
        // number, so ">312</color>" is not found in a text that holds 1312.
        const std::string count = std::string(">") + c.tokens + "</color>";
        if (c.rightToLeft) {
            // Right to left, the string is kept in the order it is drawn from the left. The
            // coloured count therefore comes first and the word follows after a space.
            EXPECT_EQ(totalWord.rfind("<color=", 0), 0u) << totalWord;
            EXPECT_NE(totalWord.find(count + " "), std::string::npos) << totalWord;
        } else {
            EXPECT_TRUE(totalWord.ends_with(count)) << totalWord;
        }
        if (std::string(c.country) == "America") {
            EXPECT_EQ(totalWord.rfind("Total: <color=", 0), 0u) << totalWord;
        }
        EXPECT_EQ(totalWord.find("\u00D7"), std::string::npos);
        // Right-to-left labels are compared in their shaped form. Urdu keeps its diacritics and
        // Western digits, while the Egyptian label uses the shaper's defaults. Other languages are
        // compared as written.
        EXPECT_EQ(popup->firstEndButText->text(), !c.rightToLeft                     ? std::string(c.confirm)
                                                  : std::string(c.country) == "Pakistan" ? ShapeArabic(c.confirm, Diacritics::Keep, Digits::Western)
                                                                                         : ShapeArabic(c.confirm));
        EXPECT_TRUE(Shown(popup->endBut.get()));
        EXPECT_FALSE(Shown(popup->firstEndBut.get()));
        // The balance is held as tokens and also as a total per currency, each in its own unit:
        // 312 tokens are 3.12 dollars, 312 yen and 62400 dong.
        const cMoreIntMoney& money = Public::Instance().MoreIntMoney;
        EXPECT_FLOAT_EQ(money.TokenMoney(), 312);
        EXPECT_FLOAT_EQ(money.USD(), 3.12f);
        EXPECT_FLOAT_EQ(money.JPY(), 312);
        EXPECT_FLOAT_EQ(money.VND(), 62400);
        EXPECT_EQ(Public::Instance().localStorage.MaxLevel(), 1);
        // The total row is one centred line: the word, a 70-unit gap holding the icon, the value.
        const float word = popup->totalText->gameObject()->localPosition().x;
        const float icon = popup->totalImage->gameObject()->localPosition().x;
        const float value = popup->totalMoney->gameObject()->localPosition().x;
        const float w1 = Public::tokenTextWidth(popup->totalText.get()), w2 = Public::tokenTextWidth(popup->totalMoney.get());
        // Right to left the same row is mirrored: the word at the right end, the value at the left.
        const float side = c.rightToLeft ? -1.f : 1.f;
        EXPECT_NEAR(side * word - w1 / 2, -(w1 + 70 + w2) / 2, 0.01f);
        EXPECT_NEAR(side * icon, side * word + w1 / 2 + 35, 0.01f);
        EXPECT_NEAR(side * value + w2 / 2, (w1 + 70 + w2) / 2, 0.01f);
        // Never chosen: the payout logo is that of method 1.
        const int index = CurrencyIndexOrZero(c.country);
        EXPECT_EQ(popup->Spr_Pay->sprite, popup->SprRes_Pay[static_cast<std::size_t>(index)]);
        EXPECT_EQ(popup->Spr_Money->sprite, popup->SprRes_Money[static_cast<std::size_t>(index)]);
        CloseReward();
        ASSERT_NE(MoneyManager::Instance, nullptr);
        EXPECT_EQ(MoneyManager::Instance->lab_Balance->text(), c.balance) << "the balance icon shows the new balance";
        const std::vector<eng::Json> balance = ChannelLines("track_luck_balance");
        ASSERT_EQ(balance.size(), 1u);
        EXPECT_EQ(balance[0]["max"], 50);
        // The analytics balance is in dollars whatever the country, so Japan also logs 3.12 while
        // its label shows ￥312.
        EXPECT_FLOAT_EQ(balance[0]["balance"].get<float>(), 3.12f);
        TearDown();
    }
}

// The level is the count of popups after the opening. Of the levels tried here 1, 7, 10 and 300
// are reported, while 6, 9 and 301 are not.
TEST_F(RewardTest, OnlyTheLevelMilestonesAreReported) {
    struct Case {
        int before;
        bool reported;
    } cases[] = {{0, true}, {5, false}, {6, true}, {8, false}, {9, true}, {299, true}, {300, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.before + 1);
        SetUp();
        // Set before the launch, so that the game starts as that of a player who has already seen
        // this many popups.
        Public::Instance().localStorage.SetLostCount(c.before);
        LaunchWith(Cash::Off);
        OpenReward();
        EXPECT_EQ(Public::Instance().localStorage.LostCount(), c.before + 1);
        const std::vector<eng::Json> levels = ChannelLines("track_level");
        if (c.reported) {
            ASSERT_EQ(levels.size(), 1u);
            EXPECT_EQ(levels[0]["level"], c.before + 1);
        } else {
            EXPECT_TRUE(levels.empty());
        }
        TearDown();
    }
}

// Follows the first cash reward in Germany from its special closing button to the payout view, the
// account form and back, then checks that a second reward closes in the ordinary way. The order
// matters: the card button and the balance event appear only once this path has been walked.
TEST_F(RewardTest, TheFirstCashRewardInGermanyLeadsToThePayoutChoice) {
    LaunchWith(Cash::On, "Germany");
    ASSERT_NE(MoneyManager::Instance, nullptr);
    EXPECT_TRUE(Shown(MoneyManager::Instance->gameObject()));
    EXPECT_FALSE(Shown(MoneyManager::Instance->doubleRewardIcon.get())) << "no card button before the first reward";
    EXPECT_EQ(EventCount("coral_balance_display"), 0);

    // The first reward here swaps the closing button for another one, which opens the payout view.
    // CloseReward knows both buttons, but this test presses the button itself to look at what
    // follows.
    WangzhuanPopup* popup = OpenReward();
    EXPECT_TRUE(Shown(popup->firstEndBut.get()));
    EXPECT_FALSE(Shown(popup->endBut.get()));
    EXPECT_EQ(popup->lab_Money->text(), "+3,12\u00A0€");
    Press("BtnRewardFirstOK");
    Seconds(1);
    EXPECT_FALSE(popup->isShowing);
    DoubleReward* view = PayoutView();
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(Shown(view->gameObject()));
    EXPECT_TRUE(view->isBindingEnter);
    EXPECT_TRUE(Shown(view->chooseView.get())) << "no account yet: the pick screen";
    // The board stays locked while the payout view is up, although the reward popup has closed. It
    // is released further down, when the view is closed too.
    EXPECT_FALSE(playing->CanClickPiece);

    // The pick is kept and leads to the account form, which takes the first-reward mark along; going back
    // from the form shows the view again.
    Press("BtnPayoutA");
    // The pick is stored as the country's name followed by a number, so it belongs to that
    // country.
    EXPECT_EQ(eng::Prefs::Get().GetString("rewardStr", ""), "Germany1");
    EXPECT_FALSE(Shown(view->gameObject()));
    BindingCard* form = eng::Scene::Current().FindFirstIncludingInactive<BindingCard>();
    ASSERT_NE(form, nullptr);
    EXPECT_TRUE(Shown(form->gameObject()));
    EXPECT_TRUE(form->isBindingEnter);
    Press("BtnBindBack");
    Seconds(0.5f);
    EXPECT_FALSE(Shown(form->gameObject()));
    EXPECT_TRUE(Shown(view->gameObject()));
    Press("BtnPayoutClose");
    Seconds(0.5f);
    EXPECT_FALSE(Shown(view->gameObject()));
    // Closing the view clears the first-reward mark. The view is not opened again by the second
    // reward below.
    EXPECT_FALSE(view->isBindingEnter);
    EXPECT_TRUE(playing->CanClickPiece);
    EXPECT_TRUE(Shown(MoneyManager::Instance->doubleRewardIcon.get()));
    EXPECT_GE(EventCount("coral_balance_display"), 1);

    OpenReward();
    EXPECT_TRUE(Shown(popup->endBut.get())) << "the second reward closes as in any country";
    EXPECT_FALSE(Shown(popup->firstEndBut.get()));
    CloseReward();
    EXPECT_FALSE(Shown(view->gameObject()));
    EXPECT_TRUE(playing->CanClickPiece);
}

TEST_F(RewardTest, RewardsPastTheEndOfTheTablesPayTheLastRowAgain) {
    // Index of the last row, 599 in a table of 600.
    const int last = static_cast<int>(Public::kTokenTableSize) - 1;
    // The number of cash rewards already paid is also the index of the row to pay next. A count of
    // 599 pays the last row in its normal turn; 600, 601 and 10000 lie past the end and must pay
    // row 599 again rather than read outside the table.
    for (int count : {last, last + 1, last + 2, 10000}) {
        SCOPED_TRACE(count);
        SetUp();
        Public::Instance().localStorage.SetMaxLevel(count);
        // The last row pays one token, so 4990 becomes 4991, and the dollar total follows from it
        // as 4991 / 100 = 49.91.
        Public::Instance().MoreIntMoney.SetTokenMoney(4990);
        LaunchWith(Cash::On);
        WangzhuanPopup* popup = OpenReward();
        EXPECT_TRUE(Shown(popup->view_Wangzhuan.get()));
        EXPECT_FLOAT_EQ(Public::Instance().MoreIntMoney.TokenMoney(), 4991) << "one token, the last row's amount";
        EXPECT_FLOAT_EQ(Public::Instance().MoreIntMoney.USD(), 49.91f) << "the dollar total is the balance converted";
        // The count goes on rising past the end of the table, so it stays a true count of rewards
        // and only the row lookup is held at the last row.
        EXPECT_EQ(Public::Instance().localStorage.MaxLevel(), count + 1);
        EXPECT_EQ(popup->lab_Money->text(), "+$0.01");
        CloseReward();
        EXPECT_EQ(MoneyManager::Instance->lab_Balance->text(), "$49.91");
        TearDown();
    }
}

TEST_F(RewardTest, MissingOrDamagedTableFilesAreLoggedAndPayGoldOnly) {
    struct Case {
        const char* name;
        const char* money;   // EndlessMoney.json; null for none
        const char* tokens;  // TokenMoney.txt; null for none
        const char* logged;
    } cases[] = {
        {"no files", nullptr, nullptr, "currency reward table \"JSON/EndlessMoney\" is missing"},
        {"money table not JSON", "[[0, 1, 2,", "312\n", "currency reward table is damaged"},
        {"a row too short", "[[0, 3.12, 312]]", "312\n", "currency reward table is damaged"},
        {"token table empty", "[[0,3.12,312,3120,312,15.6,93.6,156,46800,62.4,62400]]", "", "token table holds no amount"},
        {"token table not numbers", "[[0,3.12,312,3120,312,15.6,93.6,156,46800,62.4,62400]]", "abc\n", "token table stops at line 1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        // Keeps a missing file apart from an empty one: null becomes no value and no file is
        // written, while "" writes a file with nothing in it. The two are logged differently.
        auto text = [](const char* t) { return t ? std::optional<std::string>(t) : std::nullopt; };
        ExpectGoldOnlyOver(dir.Path() / c.name, text(c.money), text(c.tokens), c.logged);
        TearDown();
    }
}

// Tables that read as numbers but break their promises: cut short, of one row, a pair that disagrees.
TEST_F(RewardTest, TablesCutShortOrDisagreeingAreDamageAndPayGoldOnly) {
    // Each case starts from the shipped texts and spoils one thing, so the logged reason can be
    // tied to that damage. In the disagreeing pair, 39 tokens are worth $0.39 but the money row
    // says 33.91.
    const MoneyTableTexts shipped = ShippedMoneyTables();
    struct Case {
        const char* name;
        std::string money, tokens;
        const char* logged;
    } cases[] = {
        {"token table cut at byte 101", shipped.money, shipped.tokens.substr(0, 101), "the token table has 30 amounts, not 600"},
        {"money table of one row", "[[0, 3.12, 312, 3120, 312, 15.6, 93.6, 156, 46800, 62.4, 62400]]", shipped.tokens,
         "the currency reward table has 1 rows, not 600"},
        {"39 tokens beside $33.91", WithMoneyRow(shipped.money, 0, "0, 33.91, 312, 3120, 312, 15.6, 93.6, 156, 46800, 62.4, 62400"),
         WithLine(shipped.tokens, 0, "39"), "row 0 pays 33.91 USD beside 39 tokens"},
        {"a token table longer than its room", shipped.money, shipped.tokens + "1\n", "the token table has more than 600 lines"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        ExpectGoldOnlyOver(dir.Path() / c.name, c.money, c.tokens, c.logged);
        // Checked before TearDown, while the game launched over the damaged files is still the
        // current one.
        EXPECT_EQ(Public::Instance().MoneyInfo.size(), 0u) << "nothing of damaged tables is kept to pay from";
        TearDown();
    }
}

// The tables are emptied after the launch, because LaunchWith itself insists that they were
// loaded. The cash layer stays on, yet the popup falls back to the plain gold view.
TEST_F(RewardTest, WithoutMoneyTablesACashRewardPaysGoldOnlyAndKeepsTheRewardCount) {
    LaunchWith(Cash::On);
    Public::Instance().MoneyInfo.clear();  // as a missing or damaged table leaves it
    eng::LogCapture log;
    const int gold = Gold();
    WangzhuanPopup* popup = OpenReward();
    EXPECT_TRUE(log.Contains("money tables are not loaded"));
    EXPECT_TRUE(Shown(popup->view_Normal.get()));
    EXPECT_EQ(Public::Instance().localStorage.MaxLevel(), 0) << "no row is skipped once the tables are back";
    EXPECT_FALSE(eng::Prefs::Get().HasKey("TokenMoney"));
    CloseReward();
    EXPECT_EQ(Gold(), gold + popup->rewardNumber);
}

}  // namespace

namespace {

// The live copies of the flight template beside it (the template itself stays hidden).
std::vector<eng::GameObject*> Flying(const eng::GameObject* templ) {
    // Copies are recognised as active siblings of the template with the same name. The template is
    // left out by its address, since it shares that name.
    std::vector<eng::GameObject*> copies;
    const eng::GameObject* parent = templ->parent();
    for (int i = 0; i < parent->childCount(); ++i) {
        eng::GameObject* child = parent->GetChild(i);
        if (child != templ && child->name() == templ->name() && child->activeSelf()) copies.push_back(child);
    }
    return copies;
}

// With cash on, between 10 and 20 notes of the player's country fly; with it off, exactly 3 coins
// do. The count is taken in the middle of the flight, and a second look after the flight expects
// none left.
TEST_F(RewardTest, ClosingFliesBanknotesToTheBalanceOrCoinsToTheGold) {
    struct Case {
        Cash cash;
        const char* button;
        int fewest, most;
    } cases[] = {{Cash::On, "BtnRewardOK", 10, 20}, {Cash::Off, "BtnRewardOKNormal", 3, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        SetUp();
        LaunchWith(c.cash, "India");
        WangzhuanPopup* popup = OpenReward();
        const eng::GameObject* templ = popup->EffetMoney.get();
        ASSERT_NE(templ, nullptr);
        Press(c.button);
        Seconds(0.3f);  // every copy is out, none has arrived
        const std::vector<eng::GameObject*> copies = Flying(templ);
        EXPECT_GE(static_cast<int>(copies.size()), c.fewest);
        EXPECT_LE(static_cast<int>(copies.size()), c.most);
        SpriteManager* sprites = SpriteManager::Instance();
        ASSERT_NE(sprites, nullptr);
        const eng::SpritePtr expected = c.cash == Cash::On ? sprites->CountryMoney.at(13) : sprites->IconMoney;  // India's note
        for (const eng::GameObject* copy : copies) EXPECT_EQ(copy->GetComponent<eng::UIImage>()->sprite, expected);
        Seconds(1.5f);
        EXPECT_TRUE(Flying(templ).empty()) << "every copy is destroyed when it arrives";
        EXPECT_FALSE(templ->activeSelf());
        TearDown();
    }
}

}  // namespace

namespace {

// The balance is first earned in dollars, then Japan is picked. The same 312 tokens must be
// redrawn from $3.12 to ￥312 without another reward. With the cash layer off the stamina title
// still changes, but the balance stays hidden.
TEST_F(RewardTest, APickedLanguageRedrawsTheBalanceAndTheStaminaTitle) {
    struct Case {
        Cash cash;
        const char* balance;  // after the pick, empty while no balance shows
    } cases[] = {{Cash::On, "￥312"}, {Cash::Off, ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.balance);
        SetUp();
        LaunchWith(c.cash, "America");
        OpenReward();
        CloseReward();
        // Fetched by its id and called directly, so the language is picked without opening the
        // popup. The cast gives null if the id belongs to another kind of popup, which the next
        // line catches.
        auto* languages = dynamic_cast<LanguagePopup*>(PopupManager::instance->GetPopupById("Language"));
        ASSERT_NE(languages, nullptr);
        languages->btn_language("Japan");
        Frames(1);
        EXPECT_EQ(playing->physical->physicalTitleText->text(), "ステップ：");
        // The balance object is expected to exist in both cases; with the cash layer off it is
        // there but not shown.
        EXPECT_EQ(Shown(MoneyManager::Instance->gameObject()), c.cash == Cash::On);
        if (c.cash == Cash::On) {
            EXPECT_EQ(MoneyManager::Instance->lab_Balance->text(), c.balance);
        }
        TearDown();
    }
}

// The stamina panel reads "Steps: 500" in its language's order, its title never shrunk below a legible size.
TEST_F(RewardTest, TheStepCountTitleStandsBeforeItsCountAsItsLanguageReads) {
    struct Case {
        const char* country;
        bool rightToLeft;
    } cases[] = {{"America", false}, {"Germany", false}, {"Russia", false}, {"Egypt", true}, {"Pakistan", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.country);
        SetUp();
        LaunchWith(Cash::Off, c.country);
        Frames(1);
        const eng::Text& title = *playing->physical->physicalTitleText.get();
        const eng::Text& count = *playing->physical->physicalNumberText.get();
        // The edges below are read from the first quad and its corners, so a label without drawn
        // characters has to stop the test here.
        ASSERT_FALSE(title.CharacterQuads().empty());
        ASSERT_FALSE(count.CharacterQuads().empty());
        // Both labels sit side by side in the panel, unscaled: their quads compare once moved by their places.
        auto left = [](const eng::Text& t) { return t.gameObject()->localPosition().x + t.CharacterQuads().front().corners[0].x; };
        // Takes the largest right corner over all the quads, because in right-to-left text the
        // last quad need not be the rightmost. The start value lies far below any real position.
        auto right = [](const eng::Text& t) {
            float x = -1e9f;
            for (const auto& q : t.CharacterQuads()) x = std::max(x, q.corners[1].x);
            return t.gameObject()->localPosition().x + x;
        };
        // The smaller of the title's two edges is used because its first quad may be the one at
        // its right end. Half a unit of overlap is allowed for rounding.
        if (c.rightToLeft) EXPECT_GE(std::min(left(title), right(title)), right(count) - 0.5f) << "the title at the count's right";
        else EXPECT_LE(right(title), left(count) + 0.5f) << "the title at the count's left";
        EXPECT_GE(title.Runs().front().sizePx, 22.f);
        TearDown();
    }
}

}  // namespace
