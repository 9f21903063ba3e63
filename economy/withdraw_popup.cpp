#include "economy/withdraw_popup.h"

#include "economy/binding_card.h"
#include "economy/currency.h"
#include "host/cross_android_object.h"
#include "i18n/countries.h"
#include "i18n/texts_wallet.h"
#include "platform/prefs.h"
#include "platform/tween.h"
#include "save/public.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string_view>

std::string WalletAmountText(float amount) {
    if (!std::isfinite(amount)) return "0";
    const std::string general = FormatGeneral(amount);
    if (general.find_first_of("eE") == std::string::npos) return Public::SubFloatToString(amount, 0, 7);
    if (std::fabs(amount) < 1.f) return "0";
    char whole[64];
    std::snprintf(whole, sizeof whole, "%.0f", static_cast<double>(amount));
    return whole;
}

void WithdrawPopup::Initialize() { Instance = this; }

void WithdrawPopup::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

void WithdrawPopup::OnCloned(const eng::CloneMap& map) {
    Popup::OnCloned(map);
    map.Remap(Spr_Money);
    map.Remap(Spr_Pay);
    map.Remap(tokenMoneyImage);
    map.Remap(lab_Money);
    map.Remap(targetProgress);
    map.Remap(lab_Withdraw);
    map.Remap(lab_str);
    map.Remap(lab_WithdrawButton);
    map.Remap(lab_tips);
    map.Remap(TipsText);
    map.Remap(tokenMoneyUp);
    map.Remap(tokenMoneyDown);
    map.Remap(tokenHelpText);
    map.Remap(payName);
}

void WithdrawPopup::OnShowing(const PopupData&) {
    // Opening the popup has held piece input off, and it stays off while the wallet covers the board.
    i18n();
    if (eng::UIImage* logo = Spr_Pay.get()) logo->SetNativeSize();
    if (eng::GameObject* tip = TipsText.get()) {
        eng::Tweens::Cancel(tip);
        tip->SetActive(false);
    }
}

bool WithdrawPopup::TipSaysUnavailable() const { return Public::Instance().MoreIntMoney.TokenMoney() >= kTargetTokens; }

void WithdrawPopup::i18n() {
    Public& global = Public::Instance();
    const std::string& key = global.Language;
    eng::PrefStore& store = eng::Prefs::Get();
    const std::string choice = store.GetString(BindingCard::kChoiceKey, "1");

    if (const auto texts = WalletTexts(key)) {
        // A shaped line is already in display order: broken at the label's width its words would change
        // places, so right-to-left lines shrink to fit instead of wrapping.
        const bool wrap = texts->direction == TextDirection::LeftToRight;
        for (eng::Text* label : {lab_str.get(), lab_tips.get()})
            if (label) {
                label->wrap = wrap;
                label->bestFit = true;
            }
        if (lab_Withdraw) lab_Withdraw->SetText(WalletText(*texts, WithdrawSlot::Title));
        if (lab_WithdrawButton) lab_WithdrawButton->SetText(WalletText(*texts, WithdrawSlot::Title));
        if (lab_str) lab_str->SetText(WalletText(*texts, WithdrawSlot::Target));
        refusal_ = WalletText(*texts, WithdrawSlot::Refusal);
        unavailable_ = WalletText(*texts, WithdrawSlot::Unavailable);
        if (lab_tips) lab_tips->SetText(refusal_);
        const float amount = global.countryMoneyConvert();
        if (lab_Money)
            lab_Money->SetText(FormattedMoney(key, amount).value_or(DisplaySymbol(key) + WalletAmountText(amount)));
        tokenMoneyTips(WalletCollectHint(*texts, key));
    }

    // The way to the target, in tokens: the same share in every currency.
    // It grows from the side the language reads from.
    if (eng::UIImage* bar = targetProgress.get()) {
        bar->fillAmount = std::clamp(global.MoreIntMoney.TokenMoney() / kTargetTokens, 0.f, 1.f);
        const Country* country = FindCountry(key);
        bar->fillOrigin = country && country->direction == TextDirection::RightToLeft ? 1 : 0;
    }

    const auto index = static_cast<std::size_t>(CurrencyIndexOrZero(key));
    if (index < SprRes_Money.size()) {
        if (Spr_Money) Spr_Money->sprite = SprRes_Money[index];
        if (tokenMoneyImage) tokenMoneyImage->sprite = SprRes_Money[index];
    }

    // The payout logo: in the countries with an account form, the method whose account is bound; elsewhere
    // the method chosen for this country.
    bool second;
    if (key == "France" || key == "Germany") {
        second = !store.GetString(BindingCard::AccountKey(key, 2), "").empty();
    } else {
        second = choice.find('2') != std::string::npos && choice.find(key) != std::string::npos;
    }
    const std::vector<eng::SpritePtr>& logos = second ? SprRes_Pay2 : SprRes_Pay;
    if (eng::UIImage* logo = Spr_Pay.get(); logo && index < logos.size()) logo->sprite = logos[index];
    if (eng::Text* name = payName.get()) {
        std::string shown;
        const std::string method = key + (second ? "2" : "1");
        for (const PayoutMethod& m : PayoutMethods())
            if (m.key == method) shown = std::string(m.name);
        name->SetText(shown);
    }
}

void WithdrawPopup::tokenMoneyTips(const std::string& str) {
    const std::size_t lineBreak = str.find('\n');
    const std::string upper = str.substr(0, lineBreak);
    const std::string lower = lineBreak == std::string::npos ? std::string() : str.substr(lineBreak + 1);
    if (tokenMoneyUp) tokenMoneyUp->SetText(upper);
    if (tokenMoneyDown) tokenMoneyDown->SetText(lower);
    eng::Text* help = tokenHelpText.get();
    eng::UIImage* icon = tokenMoneyImage.get();
    if (!help || !icon) return;
    // The upper line first, then the lower: where both mark a place, the lower one's decides.
    for (eng::Text* line : {tokenMoneyUp.get(), tokenMoneyDown.get()}) {
        if (!line) continue;
        const std::string& text = line->text();
        const std::size_t mark = text.find(" - ");
        if (mark == std::string::npos) continue;
        // Measured as the line is set: same size and style, centred on x = 0.
        help->fontSize = line->fontSize;
        help->fontStyle = line->fontStyle;
        help->richText = line->richText;
        help->SetText(text.substr(0, mark + 1));
        const float before = Public::tokenTextWidth(help);
        const float whole = Public::tokenTextWidth(line);
        const eng::Vec3 at = line->gameObject()->localPosition();
        icon->gameObject()->SetLocalPosition({before - whole * 0.5f, at.y, 0});
    }
}

void WithdrawPopup::btn_Withdraw() {
    eng::GameObject* tip = TipsText.get();
    if (!tip) return;
    // Nothing is paid and nothing is asked of the host: the tip only says where the player stands.
    if (eng::Text* line = lab_tips.get()) line->SetText(TipSaysUnavailable() ? unavailable_ : refusal_);
    eng::Tweens::Cancel(tip);
    tip->SetActive(true);
    tip->SetLocalPosition({kTipStart.x, kTipStart.y, 0});
    if (auto* group = tip->GetComponent<eng::CanvasGroup>()) group->alpha = 1.f;
    // Fully readable for the whole hold; only then does it fade.
    eng::Tweens::LocalMove(tip, {kTipStart.x, kTipTopY, 0}, kTipRiseSeconds).SetEase(eng::Ease::OutQuad);
    eng::Ref<eng::GameObject> self(tip);
    eng::Tweens::CanvasGroupAlpha(tip, 0.f, kTipFadeSeconds).SetDelay(kTipHoldSeconds).SetEase(eng::Ease::InQuad).OnComplete([self] {
        if (eng::GameObject* t = self.get()) t->SetActive(false);
    });
}

void WithdrawPopup::Close(Cancelled how) {
    if (!isShowing) return;
    Hide(how);
    if (CrossAndroidObject* bridge = CrossAndroidObject::Instance()) {
        bridge->showInterstitialAd();
        bridge->LogEvent("interstitial_show_closewallet", "");
    }
}
