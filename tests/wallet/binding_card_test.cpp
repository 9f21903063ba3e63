// The payout-account form in the running game: the check of each method's input kind, what a confirm
// stores and clears, the errors and their pulse, the two-second wait, the way back, and a country that
// has no payout method.
#include "presentation/ui_wait.h"
#include "tests/wallet/wallet_fixture.h"

namespace {

class BindingCardTest : public WalletTest {
protected:
    // Launches in the country, with the method chosen, and shows the form straight away, as the payout-method
    // view does after a pick; the view was entered from the first cash reward.
    BindingCard* ShowForm(const std::string& countryCode, const std::string& choice) {
        if (!choice.empty()) eng::Prefs::Get().SetString(BindingCard::kChoiceKey, choice);
        LaunchWithBalance(countryCode, 100);
        BindingCard* form = Form();
        payoutView = PayoutView();
        if (!form || !payoutView || form->doubleReward.get() != payoutView) return nullptr;
        payoutView->isBindingEnter = true;
        form->gameObject()->SetActive(true);
        Frames(1);
        return form;
    }
    static DoubleReward* PayoutView() { return eng::Scene::Current().FindFirstIncludingInactive<DoubleReward>(); }
    bool ViewShows() const { return payoutView && payoutView->gameObject()->activeSelf(); }
    void HideView() {
        if (payoutView) payoutView->gameObject()->SetActive(false);
    }
    void TypeBoth(BindingCard& form, const std::string& account, const std::string& confirm) {
        form.accountText->SetText(account);
        form.confirmText->SetText(confirm);
    }
    static std::string Stored(const std::string& key) { return eng::Prefs::Get().GetString(key, "<absent>"); }
    // Types "abcdefghij" in the account field and "abcdefghik" in the confirming one, ending its editing.
    void TypeTwoAccountsOneLetterApart() {
        Press("AccountField");
        eng::Input::AddTypedText("abcdefghij");
        Frames(1);
        Press("ConfirmField");
        eng::Input::AddTypedText("abcdefghik\n");
        Frames(1);
    }

    DoubleReward* payoutView = nullptr;
};

TEST_F(BindingCardTest, EachMethodAcceptsItsOwnKindOfAccount) {
    struct Case {
        const char* country;
        const char* choice;
        std::string text;
        bool passes;
    };
    const Case cases[] = {
        // "America1" takes a mail address: a character before the "@" and three after it.
        {"America", "America1", "a@bcd", true},
        {"America", "America1", "a@bc", false},
        {"America", "America1", "@bcd.com", false},
        {"America", "America1", "0123456789", false},
        {"America", "America1", "é@日本語", true},  // counted in characters, not bytes
        // "giropay" takes a mail address or a phone number of ten digits or more.
        {"Germany", "Germany1", "0123456789", true},
        {"Germany", "Germany1", "012345678", false},
        {"Germany", "Germany1", "01234 56789", false},
        {"Germany", "Germany1", "０１２３４５６７８９", false},  // full-width digits are not decimal digits
        {"Germany", "Germany1", "max@post.de", true},
        // "Paylib" takes any ten characters.
        {"France", "France1", "abcdefghij", true},
        {"France", "France1", "été-àçè@ 1", true},
        {"France", "France1", "abcdefghi", false},
        {"France", "France1", "abcdefghijk", false},
        // "Banco Azteca" takes a phone number or a card number of 15 to 19 characters of any kind.
        {"Mexico", "Mexico2", "5512345678", true},
        {"Mexico", "Mexico2", "4152-3138-1234-56", true},
        {"Mexico", "Mexico2", "4152-3138-1234", false},
        {"Mexico", "Mexico2", "41523138123456789012", true},  // twenty digits: a phone number still
        {"Mexico", "Mexico2", "4152 3138 1234 5678 90", false},
        // "PayPal" in "Germany" takes mail only.
        {"Germany", "Germany2", "0123456789", false},
    };
    BindingCard* form = ShowForm("LANG_DE", "Germany1");
    ASSERT_NE(form, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.choice) + " " + c.text);
        // The country key and the choice as the language popup and the payout-method view leave them.
        Public::Instance().Language = c.country;
        eng::Prefs::Get().SetString(BindingCard::kChoiceKey, c.choice);
        EXPECT_EQ(form->verification(c.text), c.passes);
    }
}

// Characters that show nothing, or change how the text around them looks, made an account that reads as
// another: "ab\u2060c@de.com" was stored and showed as "abc@de.com". Each kind of account refuses every one of
// them, in the middle of an account that passes without it.
TEST_F(BindingCardTest, EveryKindRefusesCharactersThatShowNothing) {
    const std::pair<const char*, const char*> invisible[] = {
        {"soft hyphen", "\u00AD"},
        {"Arabic letter mark", "\u061C"},
        {"zero-width space", "\u200B"},
        {"word joiner", "\u2060"},
        {"invisible plus", "\u2064"},
        {"inhibit symmetric swapping", "\u206A"},
        {"nominal digit shapes", "\u206F"},
        {"interlinear annotation anchor", "\uFFF9"},
        {"interlinear annotation terminator", "\uFFFB"},
        {"tag letter A", "\U000E0041"},
        {"cancel tag", "\U000E007F"},
        {"Hangul filler", "\u3164"},
        {"half-width Hangul filler", "\uFFA0"},
        {"variation selector 16", "\uFE0F"},
        {"variation selector 17", "\U000E0100"},
        {"combining acute accent alone", "\u0301"},
        {"no-break space", "\u00A0"},
        {"ideographic space", "\u3000"},
        {"byte-order mark", "\uFEFF"},
        {"a byte that is not UTF-8", "\xff"},
    };
    struct Kind {
        const char* choice;
        std::string before, after;  // the account passes as before + after
    };
    const Kind kinds[] = {
        {"America1", "ab", "c@de.com"},        // mail
        {"Germany1", "ab", "c@post.de"},       // mail_phone, as a mail address
        {"France1", "abcde", "fghi"},          // ten: nine characters and the one added
        {"Mexico2", "4152-3138", "-1234-5"},   // phone_card, as a card number
    };
    BindingCard* form = ShowForm("LANG_DE", "Germany1");
    ASSERT_NE(form, nullptr);
    for (const Kind& kind : kinds) {
        const std::string country(kind.choice, std::string_view(kind.choice).size() - 1);
        Public::Instance().Language = country;
        eng::Prefs::Get().SetString(BindingCard::kChoiceKey, kind.choice);
        const std::string passes = kind.before + (std::string_view(kind.choice) == "France1" ? "x" : "") + kind.after;
        SCOPED_TRACE(passes);
        ASSERT_TRUE(form->verification(passes));
        for (const auto& [name, character] : invisible) {
            SCOPED_TRACE(name);
            EXPECT_FALSE(form->verification(kind.before + character + kind.after));
        }
    }
}

TEST_F(BindingCardTest, BindingMethodTwoInGermanyEmptiesMethodOneAndTheWalletShowsItsLogo) {
    // A player in Germany past the first cash reward, so the payout card button shows, who goes the whole
    // way: the payout-method view, a method, the form, and back to the view.
    Public::Instance().localStorage.SetMaxLevel(3);
    LaunchWithBalance("LANG_DE", 100);
    BindingCard* form = Form();
    payoutView = PayoutView();
    ASSERT_TRUE(form && payoutView);
    // What the payout card button of the game screen does (the language globe still covers part of it).
    GameManager::Instance()->doubleRewardAction();
    Frames(1);
    ASSERT_TRUE(ViewShows());
    Press("BtnPayoutA");
    ASSERT_TRUE(form->gameObject()->activeSelf());
    EXPECT_FALSE(ViewShows());
    EXPECT_FALSE(playing->CanClickPiece);
    EXPECT_EQ(form->bindingTitle->text(), "giropay");
    EXPECT_EQ(form->bindingChannle->sprite, form->channle2[0]);
    TypeBoth(*form, "0151234567", "0151234567");
    Press("BtnBindConfirm");
    EXPECT_EQ(Stored("Germany1BindingStr"), "0151234567");
    EXPECT_EQ(Stored("Germany2BindingStr"), "");
    // The two seconds with the waiting indicator, then back to the payout-method view, which now shows
    // the bound account.
    EXPECT_TRUE(form->confirmLoading->isOpen);
    Seconds(1.9f);
    EXPECT_TRUE(form->gameObject()->activeSelf());
    Seconds(0.2f);
    EXPECT_FALSE(form->confirmLoading->isOpen);
    EXPECT_FALSE(form->gameObject()->activeSelf());
    ASSERT_TRUE(ViewShows());
    EXPECT_EQ(payoutView->cardBindingID->text(), "ID: \u2022\u2022\u2022\u20224567");
    EXPECT_FALSE(playing->CanClickPiece);

    Press("BtnPayoutChange");
    Press("BtnPayoutB");
    ASSERT_TRUE(form->gameObject()->activeSelf());
    EXPECT_EQ(form->bindingTitle->text(), "PayPal");
    EXPECT_EQ(form->bindingChannle->sprite, form->channle2[1]);
    // Showing again starts with empty fields.
    EXPECT_EQ(form->accountText->text(), "");
    TypeBoth(*form, "max@post.de", "max@post.de");
    Press("BtnBindConfirm");
    EXPECT_EQ(Stored("Germany2BindingStr"), "max@post.de");
    EXPECT_EQ(Stored("Germany1BindingStr"), "");
    Seconds(2.1f);
    ASSERT_TRUE(ViewShows());
    EXPECT_EQ(payoutView->cardBindingID->text(), "ID: \u2022\u2022\u2022\u2022t.de");
    Press("BtnPayoutClose");
    EXPECT_FALSE(ViewShows());
    EXPECT_TRUE(playing->CanClickPiece);

    WithdrawPopup* wallet = OpenWallet();
    ASSERT_NE(wallet, nullptr);
    EXPECT_EQ(wallet->Spr_Pay->sprite, wallet->SprRes_Pay2[11]);
    EXPECT_NE(wallet->SprRes_Pay2[11], wallet->SprRes_Pay[11]);
    EXPECT_EQ(wallet->payName->text(), "PayPal");
}

TEST_F(BindingCardTest, TheFirstRewardsBindingEntryIsHandedBackToThePayoutView) {
    BindingCard* form = ShowForm("LANG_FR", "France1");
    ASSERT_NE(form, nullptr);
    EXPECT_TRUE(form->isBindingEnter);
    // The view may be told otherwise while the form shows; the form hands back what it was given.
    payoutView->isBindingEnter = false;
    TypeBoth(*form, "abcdefghij", "abcdefghij");
    form->confirmBut();
    Seconds(2.1f);
    ASSERT_TRUE(ViewShows());
    EXPECT_TRUE(payoutView->isBindingEnter);

    HideView();
    payoutView->isBindingEnter = false;
    form->gameObject()->SetActive(true);
    Frames(1);
    EXPECT_FALSE(form->isBindingEnter);
    form->closeBackToLast();
    ASSERT_TRUE(ViewShows());
    EXPECT_FALSE(payoutView->isBindingEnter);
}

TEST_F(BindingCardTest, MismatchedOrMisshapenAccountsStoreNothing) {
    BindingCard* form = ShowForm("LANG_DE", "Germany1");
    ASSERT_NE(form, nullptr);
    const std::vector<std::string> before = StoreContents();
    TypeBoth(*form, "0151234567", "0151234568");
    form->confirmBut();
    EXPECT_EQ(form->bindingTips->text(), "Die doppelt eingegebenen Kontonummern sind inkonsistent");
    EXPECT_FALSE(eng::Tweens::IsTweening(form->bindingTips->gameObject()));
    TypeBoth(*form, "12345", "12345");
    form->confirmBut();
    EXPECT_EQ(form->bindingTips->text(), "Falsches Kontoformat");
    // The pulse: up to 1.1 and back, twice, 0.2 s each way.
    eng::GameObject* tips = form->bindingTips->gameObject();
    const float peaks[] = {0.2f, 0.2f + 0.4f};
    float elapsed = 0;
    for (float peak : peaks) {
        Seconds(peak - elapsed);
        elapsed = peak;
        EXPECT_NEAR(tips->localScale().x, BindingCard::kPulseScale, 0.02f);
        Seconds(0.2f);
        elapsed += 0.2f;
        EXPECT_NEAR(tips->localScale().x, 1.f, 0.02f);
    }
    Seconds(0.5f);
    EXPECT_FLOAT_EQ(tips->localScale().x, 1.f);
    EXPECT_FALSE(form->confirmLoading->isOpen);
    EXPECT_TRUE(form->gameObject()->activeSelf());
    EXPECT_EQ(StoreContents(), before);
}

// An entry with a character that draws nothing looks right to the player, so "wrong format" (or, when the
// character is in one field only, "inconsistent" beside two entries that look alike) told them nothing they
// could act on. The form names the hidden character instead, at the confirm and as the second field ends,
// and stores nothing; entries that are only misshapen or only differ keep their own errors.
TEST_F(BindingCardTest, AnEntryWithAHiddenCharacterIsToldSoAndStoresNothing) {
    const std::string hidden = "Das Konto enthält ein unsichtbares Zeichen. Bitte geben Sie es erneut ein";
    const std::string mismatch = "Die doppelt eingegebenen Kontonummern sind inkonsistent";
    struct Case {
        const char* name;
        std::string account, confirm, tip;
    };
    const Case cases[] = {
        {"in both fields", "max@p\u2060ost.de", "max@p\u2060ost.de", hidden},
        {"in the second field only", "max@post.de", "max@post.de\u2062", hidden},
        {"in the first field only", "\u00ADmax@post.de", "max@post.de", hidden},
        {"a tag character", "max@post.de\U000E0041", "max@post.de\U000E0041", hidden},
        {"a variation selector", "0151234567\uFE0F", "0151234567\uFE0F", hidden},
        {"visible and different", "max@post.de", "max@post.dd", mismatch},
        {"visible but misshapen", "max@p", "max@p", "Falsches Kontoformat"},
        {"a space is seen, so it is a format error", "max @post.de", "max @post.de", "Falsches Kontoformat"},
    };
    BindingCard* form = ShowForm("LANG_DE", "Germany1");
    ASSERT_NE(form, nullptr);
    const std::vector<std::string> before = StoreContents();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TypeBoth(*form, c.account, c.confirm);
        form->confirmBut();
        EXPECT_EQ(form->bindingTips->text(), c.tip);
        EXPECT_FALSE(form->confirmLoading->isOpen);
        form->bindingTips->SetText("");
        form->confirmTextEnd();
        if (c.tip == hidden) {
            EXPECT_EQ(form->bindingTips->text(), hidden) << "said as soon as the second field ends";
        }
    }
    EXPECT_EQ(StoreContents(), before);
}

TEST_F(BindingCardTest, FinishingTheSecondFieldTellsAMismatchAtOnce) {
    BindingCard* form = ShowForm("LANG_FR", "France1");
    ASSERT_NE(form, nullptr);
    TypeTwoAccountsOneLetterApart();
    EXPECT_EQ(form->accountText->text(), "abcdefghij");
    EXPECT_EQ(form->bindingTips->text(), "Les numéros de compte saisis deux fois sont incohérents");
    Press("ConfirmField");
    eng::Input::AddBackspace();
    eng::Input::AddTypedText("j\n");
    Frames(1);
    EXPECT_EQ(form->bindingTips->text(), "");
    Press("BtnBindConfirm");
    EXPECT_EQ(Stored("France1BindingStr"), "abcdefghij");
    EXPECT_EQ(Stored("France2BindingStr"), "");
}

// The mismatch line goes as soon as the fields agree, whichever field is corrected and before its editing
// ends; a format error, which agreeing does not mend, stays.
TEST_F(BindingCardTest, TheMismatchLineGoesAsSoonAsTheFieldsAgree) {
    struct Case {
        const char* name;
        const char* field;  // the field corrected
        const char* typed;  // typed after one backspace there, without ending the editing
        bool cleared;
    };
    const Case cases[] = {
        {"the second field corrected", "ConfirmField", "j", true},
        {"the first field made like the second", "AccountField", "k", true},
        {"still different", "ConfirmField", "x", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        BindingCard* form = ShowForm("LANG_FR", "France1");
        ASSERT_NE(form, nullptr);
        TypeTwoAccountsOneLetterApart();
        ASSERT_EQ(form->bindingTips->text(), "Les numéros de compte saisis deux fois sont incohérents");
        Press(c.field);
        eng::Input::AddBackspace();
        eng::Input::AddTypedText(c.typed);
        Frames(1);
        EXPECT_EQ(form->bindingTips->text().empty(), c.cleared) << form->bindingTips->text();
        TearDown();
    }

    SetUp();
    BindingCard* form = ShowForm("LANG_FR", "France1");
    ASSERT_NE(form, nullptr);
    TypeBoth(*form, "short", "short");
    Press("BtnBindConfirm");
    ASSERT_EQ(form->bindingTips->text(), "Format de compte incorrect");
    Press("ConfirmField");
    eng::Input::AddTypedText("x");
    Frames(1);
    eng::Input::AddBackspace();
    Frames(1);
    EXPECT_EQ(form->bindingTips->text(), "Format de compte incorrect");
}

TEST_F(BindingCardTest, BackStoresNothingAndBackWhileWaitingLeavesNoIndicatorBehind) {
    BindingCard* form = ShowForm("LANG_DE", "Germany2");
    ASSERT_NE(form, nullptr);
    TypeBoth(*form, "max@post.de", "max@post.de");
    Press("BtnBindBack");
    EXPECT_FALSE(form->gameObject()->activeSelf());
    EXPECT_TRUE(ViewShows());
    EXPECT_EQ(Stored("Germany2BindingStr"), "<absent>");

    HideView();
    form->gameObject()->SetActive(true);
    Frames(1);
    // Showing again starts with empty fields.
    EXPECT_EQ(form->accountText->text(), "");
    TypeBoth(*form, "max@post.de", "max@post.de");
    form->confirmBut();
    form->confirmBut();  // a second press while waiting binds nothing more
    ASSERT_TRUE(form->confirmLoading->isOpen);
    Seconds(0.5f);
    form->closeBackToLast();
    EXPECT_FALSE(form->confirmLoading->isOpen);
    EXPECT_FALSE(UIWait::AnyOpen());
    HideView();
    Seconds(2.f);
    // The wait that was cut short never brings the view back.
    EXPECT_FALSE(ViewShows());
    EXPECT_EQ(Stored("Germany2BindingStr"), "max@post.de");
    EXPECT_TRUE(playing->CanClickPiece);
}

TEST_F(BindingCardTest, ACountryWithoutPayoutMethodsBindsNothing) {
    eng::LogCapture log;
    BindingCard* form = ShowForm("LANG_TR", "Turkey1");
    ASSERT_NE(form, nullptr);
    EXPECT_TRUE(log.Contains("has no payout method"));
    EXPECT_EQ(form->bindingTitle->text(), "");
    // Nothing to fill in: no empty title bar, no fields, no button; only the sentence saying why.
    for (const eng::Component* part : std::initializer_list<const eng::Component*>{
             form->bindingTitle.get(), form->accountText.get(), form->confirmText.get(), form->confirmButton.get(),
             form->bindingChannle.get()})
        EXPECT_FALSE(part->gameObject()->activeSelf()) << part->gameObject()->name();
    EXPECT_TRUE(form->bindingText->gameObject()->activeInHierarchy());
    EXPECT_FALSE(form->confirmButton->interactable);
    EXPECT_EQ(form->butText->text(), "Onayla");
    EXPECT_EQ(form->bindingText->text(), "Ülkende ödeme hesabı eklenemiyor");
    TypeBoth(*form, "0123456789", "0123456789");
    form->confirmBut();
    // No error that blames the player's typing, and nothing stored under any key.
    EXPECT_EQ(form->bindingTips->text(), "");
    EXPECT_FALSE(form->confirmLoading->isOpen);
    EXPECT_EQ(Stored("Turkey1BindingStr"), "<absent>");
    EXPECT_EQ(Stored("Turkey2BindingStr"), "<absent>");
    form->closeBackToLast();
    EXPECT_TRUE(ViewShows());
}

TEST_F(BindingCardTest, FieldsReadFromTheSideTheirLanguageStartsAt) {
    struct Case {
        const char* code;
        const char* method;
        eng::TextAnchor alignment;
    } cases[] = {{"LANG_DE", "Germany1", eng::TextAnchor::MiddleLeft},
                 {"LANG_EG", "Egypt1", eng::TextAnchor::MiddleRight},
                 {"LANG_FR", "France2", eng::TextAnchor::MiddleLeft}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        eng::Scene::Current().Clear();
        Public::Reset();
        BindingCard* form = ShowForm(c.code, c.method);
        ASSERT_NE(form, nullptr);
        for (const eng::InputField* field : {form->accountText.get(), form->confirmText.get()}) {
            EXPECT_EQ(field->textComponent->alignment, c.alignment);
            EXPECT_EQ(field->placeholder->alignment, c.alignment);
        }
    }
}

TEST_F(BindingCardTest, AChoiceLeftFromAnotherCountryBindsUnderThisCountry) {
    BindingCard* form = ShowForm("LANG_DE", "America2");
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->MethodKey(), "Germany2");
    EXPECT_EQ(form->bindingTitle->text(), "PayPal");
    TypeBoth(*form, "max@post.de", "max@post.de");
    form->confirmBut();
    EXPECT_EQ(Stored("Germany2BindingStr"), "max@post.de");
    EXPECT_EQ(Stored("America2BindingStr"), "<absent>");
}

}  // namespace
