// The wallet popup in the running game: how it opens, what it shows in each currency, which payout logo it
// picks, the Withdraw button's floating tip and what closing it asks of the host.
#include "i18n/arabic_shaper.h"
#include "tests/wallet/wallet_fixture.h"

namespace {

eng::Vec2 TipPosition(const WithdrawPopup& wallet) { return wallet.TipsText->localPosition().xy(); }
float TipAlpha(const WithdrawPopup& wallet) { return wallet.TipsText->GetComponent<eng::CanvasGroup>()->alpha; }

TEST_F(WalletTest, ATapOnTheBalanceIconOpensTheWallet) {
    LaunchWithBalance("LANG_OTH", 1234);
    EXPECT_EQ(Wallet()->isShowing, false);
    WithdrawPopup* wallet = OpenWallet();
    ASSERT_NE(wallet, nullptr);
    EXPECT_EQ(WithdrawPopup::Instance, wallet);
    EXPECT_EQ(wallet->lab_Money->text(), "$12.34");
    EXPECT_EQ(wallet->lab_Withdraw->text(), "Withdraw");
    EXPECT_EQ(wallet->lab_str->text(), "Withdrawal target: $50.00");
    EXPECT_EQ(wallet->tokenMoneyUp->text(), "Collect     -   <b>X5,000</b> to");
    EXPECT_EQ(wallet->tokenMoneyDown->text(), "cash out <b>$50.00</b>");
    EXPECT_FALSE(wallet->TipsText->activeSelf());
    // The board stays out of reach behind the wallet.
    EXPECT_FALSE(playing->CanClickPiece);
}

TEST_F(WalletTest, TheBalanceIsShownInTheCountrysCurrencyCutToSevenCharacters) {
    struct Case {
        const char* code;
        float tokens;
        std::string money;
        std::string target;
    };
    const Case cases[] = {
        {"LANG_OTH", 5000, "$50.00", "Withdrawal target: $50.00"},
        // 12.345678 euros, cut (never rounded up) to cents, written as Germany writes euros.
        {"LANG_DE", 1234.5678f, "12,34\u00A0€", "Auszahlungsziel: 50,00\u00A0€"},
        {"LANG_JP", 1234.5678f, "￥1,234", "出金の目標：￥5,000"},
        {"LANG_VN", 5000, "1.000.000\u00A0₫", "Mục tiêu rút tiền: 1.000.000\u00A0₫"},
        // Fifteen million would be 1.5E+07 in the general format: it is written out whole.
        {"LANG_ID", 100000, "Rp\u00A015.000.000,00", "Target penarikan: Rp\u00A0750.000,00"},
        {"LANG_VN", 620000, "124.000.000\u00A0₫", "Mục tiêu rút tiền: 1.000.000\u00A0₫"},
        {"LANG_RU", 123456.7f, "123\u00A0456,70\u00A0₽", "Цель для вывода: 5\u00A0000,00\u00A0₽"},
        // Eastern Arabic digits and the pound's own sign, shaped with the sentence around it.
        {"LANG_EG", 5000, ShapeArabic("\u200F٧٥٠٫٠٠\u00A0ج.م.\u200F", Diacritics::Keep, Digits::Western),
         ShapeArabic("هدف السحب: \u200F٧٥٠٫٠٠\u00A0ج.م.\u200F")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        eng::Scene::Current().Clear();
        Public::Reset();
        LaunchWithBalance(c.code, c.tokens);
        WithdrawPopup* wallet = OpenWallet();
        ASSERT_NE(wallet, nullptr);
        EXPECT_EQ(wallet->lab_Money->text(), c.money);
        EXPECT_EQ(wallet->lab_str->text(), c.target);
        // Shaped lines are in display order already; wrapping them would swap their words.
        const bool rightToLeft = std::string(c.code) == "LANG_EG";
        EXPECT_EQ(wallet->lab_str->wrap, !rightToLeft);
        EXPECT_EQ(wallet->lab_tips->wrap, !rightToLeft);
    }
}

TEST(WalletAmount, IsCutToSevenCharactersButNeverShownInExponentForm) {
    struct Case {
        float amount;
        const char* text;
    };
    const Case cases[] = {
        {0, "0"},           {12.5f, "12.5"},          {1234.5678f, "1234.56"}, {123456.7f, "123456"},
        {9999999, "9999999"}, {10000000, "10000000"}, {2.5e9f, "2500000000"}, {0.00001f, "0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.amount);
        EXPECT_EQ(WalletAmountText(c.amount), c.text);
    }
}

TEST_F(WalletTest, WithdrawOnlyFloatsTheTipWhateverTheBalance) {
    struct Case {
        float tokens;
        bool unavailable;  // the tip says cash-out is not available rather than that the target is not reached
    };
    const Case cases[] = {{0, false}, {4999.99f, false}, {5000, true}, {1000000, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tokens);
        eng::Scene::Current().Clear();
        Public::Reset();
        LaunchWithBalance("LANG_OTH", c.tokens);
        WithdrawPopup* wallet = OpenWallet();
        ASSERT_NE(wallet, nullptr);
        eng::LogCapture log;
        const std::vector<std::string> before = StoreContents();
        Press("BtnWithdraw");
        EXPECT_TRUE(wallet->TipsText->activeSelf());
        EXPECT_EQ(wallet->lab_tips->text(), c.unavailable ? "Target reached, but cash-out is not available in this version"
                                                          : "You can't withdraw until you reach $50.00");
        EXPECT_EQ(wallet->TipSaysUnavailable(), c.unavailable);
        Seconds(WithdrawPopup::kTipSeconds + 0.1f);
        EXPECT_FALSE(wallet->TipsText->activeSelf());
        EXPECT_TRUE(wallet->isShowing);
        // No payout, no host call, nothing stored, the balance as it was.
        EXPECT_EQ(log.Count("[HostSimulator]"), 0);
        EXPECT_EQ(StoreContents(), before);
        EXPECT_FLOAT_EQ(Public::Instance().MoreIntMoney.TokenMoney(), c.tokens);
    }
}

TEST_F(WalletTest, ASecondPressRestartsTheTipFromItsStart) {
    LaunchWithBalance("LANG_OTH", 250000);
    WithdrawPopup* wallet = OpenWallet();
    ASSERT_NE(wallet, nullptr);
    wallet->btn_Withdraw();
    EXPECT_EQ(TipPosition(*wallet), WithdrawPopup::kTipStart);
    EXPECT_FLOAT_EQ(TipAlpha(*wallet), 1.f);
    // Risen and still fully readable until its hold ends; fading after.
    Seconds(WithdrawPopup::kTipHoldSeconds - 0.1f);
    EXPECT_NEAR(TipPosition(*wallet).y, WithdrawPopup::kTipTopY, 0.01f);
    EXPECT_FLOAT_EQ(TipAlpha(*wallet), 1.f) << "the tip faded before it could be read";
    Seconds(0.1f + WithdrawPopup::kTipFadeSeconds / 2);
    EXPECT_LT(TipAlpha(*wallet), 1.f);
    EXPECT_GT(TipAlpha(*wallet), 0.f);
    wallet->btn_Withdraw();
    EXPECT_EQ(TipPosition(*wallet), WithdrawPopup::kTipStart);
    EXPECT_FLOAT_EQ(TipAlpha(*wallet), 1.f);
    // The first float's end no longer hides the tip; the second's does.
    Seconds(WithdrawPopup::kTipFadeSeconds);
    EXPECT_TRUE(wallet->TipsText->activeSelf());
    EXPECT_FLOAT_EQ(TipAlpha(*wallet), 1.f);
    Seconds(WithdrawPopup::kTipSeconds - WithdrawPopup::kTipFadeSeconds + 0.1f);
    EXPECT_FALSE(wallet->TipsText->activeSelf());
    EXPECT_NEAR(TipPosition(*wallet).y, WithdrawPopup::kTipTopY, 0.01f);
}

// The tip stands where it hides none of the wallet's lines, on a plate nothing shows through.
TEST_F(WalletTest, TheTipCoversNoneOfTheWalletsLines) {
    LaunchWithBalance("LANG_OTH", 1234);
    WithdrawPopup* wallet = OpenWallet();
    ASSERT_NE(wallet, nullptr);
    wallet->btn_Withdraw();
    Seconds(WithdrawPopup::kTipRiseSeconds + 0.1f);
    auto rectOf = [](eng::GameObject* object) { return object->GetComponent<eng::RectTransform>()->WorldRect(); };
    const eng::Rect tip = rectOf(wallet->TipsText.get());
    for (eng::Text* line : {wallet->lab_Withdraw.get(), wallet->lab_Money.get(), wallet->lab_str.get(), wallet->tokenMoneyUp.get(),
                            wallet->tokenMoneyDown.get(), wallet->lab_WithdrawButton.get()}) {
        ASSERT_NE(line, nullptr);
        SCOPED_TRACE(line->gameObject()->name());
        EXPECT_FALSE(tip.Overlaps(rectOf(line->gameObject())));
    }
    eng::GameObject* backing = wallet->TipsText->FindChild("Backing");
    ASSERT_NE(backing, nullptr);
    EXPECT_EQ(backing->GetComponent<eng::UIImage>()->color.a, 1.f);
}

TEST_F(WalletTest, ClosingAsksForAnInterstitialAndLogsIt) {
    LaunchWithBalance("LANG_OTH", 100);
    WithdrawPopup* wallet = OpenWallet();
    ASSERT_NE(wallet, nullptr);
    eng::LogCapture log;
    Press("BtnWalletClose");
    Seconds(0.5f);
    EXPECT_FALSE(wallet->isShowing);
    EXPECT_EQ(log.Count("[HostSimulator] showInterstitialAd(2)"), 1);
    EXPECT_EQ(EventCount("coral_interstitial_show_closewallet"), 1);
    RunUntil([] { return eng::Time::timeScale() > 0; }, 5);
    Seconds(0.5f);
    EXPECT_TRUE(playing->CanClickPiece);
}

TEST_F(WalletTest, TheCollectHintsIconStandsWhereTheDashIs) {
    LaunchWithBalance("LANG_OTH", 100);
    WithdrawPopup* wallet = OpenWallet();
    ASSERT_NE(wallet, nullptr);
    struct Case {
        const char* name;
        std::string hint;
        bool onLower;
        bool leftOfMiddle;  // where the dash stands in its line
    };
    const Case cases[] = {
        {"upper line, dash first", "    -   <b>X5000</b> to collect\nand cash out", false, true},
        {"lower line, dash last", "Collect X to\ncash out several words     -  ", true, false},
        {"both lines: the lower decides", "a     -   b\n   -   longer words after it", true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        wallet->tokenMoneyTips(c.hint);
        eng::Text* line = c.onLower ? wallet->tokenMoneyDown.get() : wallet->tokenMoneyUp.get();
        const std::string& text = line->text();
        eng::Text* help = wallet->tokenHelpText.get();
        help->SetText(text.substr(0, text.find(" - ") + 1));
        const float expected = Public::tokenTextWidth(help) - Public::tokenTextWidth(line) * 0.5f;
        const eng::Vec3 icon = wallet->tokenMoneyImage->gameObject()->localPosition();
        EXPECT_NEAR(icon.x, expected, 0.01f);
        EXPECT_FLOAT_EQ(icon.y, line->gameObject()->localPosition().y);
        EXPECT_EQ(icon.x < 0.f, c.leftOfMiddle) << icon.x;
        EXPECT_GT(Public::tokenTextWidth(help), 0.f);
    }
}

}  // namespace

// The bar under the balance shows how far the balance has come to the target: the same share of the way in
// every currency, full at the target and beyond, growing from the side the language reads from.
TEST_F(WalletTest, TheBarShowsTheWayFromTheBalanceToTheTarget) {
    struct Case {
        const char* code;
        float tokens;
        float fill;
        int origin;  // 0 from the left, 1 from the right
    };
    const Case cases[] = {
        {"LANG_OTH", 0, 0, 0},        {"LANG_OTH", 1234, 0.2468f, 0}, {"LANG_OTH", 4999.99f, 0.999998f, 0},
        {"LANG_OTH", 5000, 1, 0},     {"LANG_OTH", 250000, 1, 0},     {"LANG_JP", 2500, 0.5f, 0},
        {"LANG_EG", 2500, 0.5f, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.code) + " " + std::to_string(c.tokens));
        eng::Scene::Current().Clear();
        Public::Reset();
        LaunchWithBalance(c.code, c.tokens);
        WithdrawPopup* wallet = OpenWallet();
        ASSERT_NE(wallet, nullptr);
        ASSERT_NE(wallet->targetProgress.get(), nullptr);
        EXPECT_TRUE(wallet->targetProgress->gameObject()->activeInHierarchy());
        EXPECT_NEAR(wallet->targetProgress->fillAmount, c.fill, 1e-5f);
        EXPECT_EQ(wallet->targetProgress->fillOrigin, c.origin);
    }
}
