#include "economy/binding_card.h"

#include "core/playing_manager.h"
#include "economy/double_reward.h"
#include "i18n/texts_wallet.h"
#include "platform/char_class.h"
#include "platform/log.h"
#include "platform/prefs.h"
#include "platform/timer.h"
#include "platform/tween.h"
#include "platform/utf8.h"
#include "presentation/ui_wait.h"
#include "save/public.h"
#include "ui/piece_input.h"
#include "ui/popup_manager.h"

std::string BindingCard::AccountKey(std::string_view country, int method) { return DoubleReward::AccountKey(country, method); }

const std::vector<PayoutMethod>& PayoutMethods() {
    // Each method named as its own brand writes it.
    static const std::vector<PayoutMethod> methods = {
        {"America1", "PayPal", "mail"},         {"America2", "Cash App", "mail_phone"},
        {"Japan1", "PayPay", "phone"},          {"Japan2", "LINE Pay", "mail_phone"},
        {"Korea1", "KakaoPay", "mail_phone"},   {"Korea2", "Toss", "phone"},
        {"Russia1", "QIWI", "phone"},           {"Russia2", "SberBank Online", "phone"},
        {"Philippines1", "GCash", "phone"},     {"Philippines2", "PayPal", "mail"},
        {"Brazil1", "PicPay", "mail"},          {"Brazil2", "PayPal", "mail"},
        {"Thailand1", "TrueMoney", "phone"},    {"Thailand2", "เป๋าตัง", "phone"},
        {"VietNam1", "MoMo", "phone"},          {"VietNam2", "ZaloPay", "phone"},
        {"Mexico1", "PayPal", "mail"},          {"Mexico2", "Banco Azteca", "phone_card"},
        {"Indonesia1", "DANA", "phone"},        {"Indonesia2", "OVO", "phone"},
        {"France1", "Paylib", "ten"},           {"France2", "PayPal", "mail"},
        {"Germany1", "giropay", "mail_phone"},  {"Germany2", "PayPal", "mail"},
    };
    return methods;
}

void BindingCard::OnCloned(const eng::CloneMap& map) {
    map.Remap(bindingTitle);
    map.Remap(bindingText);
    map.Remap(bindingTips);
    map.Remap(butText);
    map.Remap(accountText);
    map.Remap(confirmText);
    map.Remap(accountPlace);
    map.Remap(confirmPlace);
    map.Remap(bindingChannle);
    map.Remap(confirmLoading);
    map.Remap(confirmButton);
    map.Remap(doubleReward);
    binding_ = false;
}

std::string BindingCard::MethodKey() const {
    const std::string choice = eng::Prefs::Get().GetString(kChoiceKey, "");
    // The method number is read from the stored choice, the country from the current key: a choice left
    // from another country never sends this country's account under that country's keys.
    return Public::Instance().Language + (choice.find('2') != std::string::npos ? "2" : "1");
}

void BindingCard::FillTables() {
    if (!bindMode.empty() && !payMode.empty()) return;
    bindMode.clear();
    payMode.clear();
    for (const PayoutMethod& method : PayoutMethods()) {
        bindMode.emplace(std::string(method.key), std::string(method.kind));
        payMode.emplace(std::string(method.key), std::string(method.name));
    }
}

void BindingCard::OnEnable() {
    PieceInput::Block();
    if (DoubleReward* view = doubleReward.get()) isBindingEnter = view->isBindingEnter;
    FillTables();
    binding_ = false;
    const std::string method = MethodKey();
    const auto name = payMode.find(method);
    const bool known = name != payMode.end();
    if (!known) eng::Log::Warning("BindingCard: the country key " + Public::Instance().Language + " has no payout method; nothing can be bound");
    if (eng::Text* title = bindingTitle.get()) title->SetText(known ? name->second : std::string());
    if (eng::Button* button = confirmButton.get()) button->interactable = known;
    // Where the country has no payout method there is nothing to fill in: no empty title bar, no fields and
    // no button, only the sentence that says so (set by i18n).
    for (eng::Component* part : std::initializer_list<eng::Component*>{bindingTitle.get(), accountText.get(), confirmText.get(), confirmButton.get()})
        if (part) part->gameObject()->SetActive(known);
    if (accountText) accountText->SetText("");
    if (confirmText) confirmText->SetText("");
    ShowTip("");
    i18n();
}

void BindingCard::OnDisable() {
    // A form hidden while it waits (the back button, the view closed) leaves no indicator holding the pieces.
    if (UIWait* wait = confirmLoading.get(); wait && wait->isOpen) wait->close();
    binding_ = false;
    if (eng::Text* tips = bindingTips.get()) eng::Tweens::Cancel(tips->gameObject());
    // While the scene is torn down there is no play controller left to tell.
    if (PlayingManager::Exists()) PieceInput::AllowWhenNothingOpen();
}

void BindingCard::i18n() {
    const std::string& key = Public::Instance().Language;
    const int m = MethodKey().back() - '0';
    const std::vector<eng::SpritePtr>* logos = key == "France" ? &channle1 : key == "Germany" ? &channle2 : nullptr;
    if (eng::UIImage* logo = bindingChannle.get()) {
        const auto index = static_cast<std::size_t>(m - 1);
        const bool shown = logos && index < logos->size();
        logo->gameObject()->SetActive(shown);
        if (shown) logo->sprite = (*logos)[index];
    }
    const auto texts = BindingCardTexts().Lookup(key);
    if (!texts) return;  // a key of no country keeps the words the form shows
    auto set = [&](const eng::Ref<eng::Text>& label, std::size_t slot) {
        if (eng::Text* text = label.get()) text->SetText((*texts)[slot]);
    };
    // Where the country has no payout method the form says so instead of asking for an account.
    set(bindingText, payMode.contains(MethodKey()) ? BindingCardSlot::Instruction : BindingCardSlot::NoMethod);
    // A right-to-left reader starts at the field's right edge: the placeholder and what is typed stand there.
    const auto align = texts->direction == TextDirection::RightToLeft ? eng::TextAnchor::MiddleRight : eng::TextAnchor::MiddleLeft;
    for (eng::InputField* field : {accountText.get(), confirmText.get()})
        if (field)
            for (eng::Text* text : {field->textComponent.get(), field->placeholder.get()})
                if (text) text->alignment = align;
    set(accountPlace, BindingCardSlot::AccountPlaceholder);
    set(confirmPlace, BindingCardSlot::ConfirmPlaceholder);
    set(butText, BindingCardSlot::Button);
    errorStr1 = (*texts)[BindingCardSlot::Mismatch];
    errorStr2 = (*texts)[BindingCardSlot::Format];
    errorInvisible = (*texts)[BindingCardSlot::Invisible];
}

void BindingCard::ShowTip(const std::string& text) {
    if (eng::Text* tips = bindingTips.get()) tips->SetText(text);
}

void BindingCard::confirmTextEnd() {
    const std::string account = accountText ? accountText->text() : std::string();
    const std::string confirm = confirmText ? confirmText->text() : std::string();
    if (HasInvisibleCharacter(account) || HasInvisibleCharacter(confirm)) ShowTip(errorInvisible);
    else ShowTip(account != confirm ? errorStr1 : std::string());
}

void BindingCard::fieldChanged() {
    eng::Text* tips = bindingTips.get();
    if (!tips || errorStr1.empty() || tips->text() != errorStr1) return;
    const std::string account = accountText ? accountText->text() : std::string();
    const std::string confirm = confirmText ? confirmText->text() : std::string();
    if (account == confirm) ShowTip("");
}

void BindingCard::confirmBut() {
    // One account at a time: a second press while the first waits stores nothing more.
    if (binding_) return;
    const std::string method = MethodKey();
    if (!payMode.contains(method)) return;  // no method to bind here; the button is switched off
    const std::string account = accountText ? accountText->text() : std::string();
    const std::string confirm = confirmText ? confirmText->text() : std::string();
    if (HasInvisibleCharacter(account) || HasInvisibleCharacter(confirm)) {
        ShowTip(errorInvisible);
        Pulse();
        return;
    }
    if (account != confirm) {
        ShowTip(errorStr1);
        return;
    }
    ShowTip("");
    if (!verification(account) || !verification(confirm)) {
        ShowTip(errorStr2);
        Pulse();
        return;
    }
    binding_ = true;
    if (UIWait* wait = confirmLoading.get()) wait->open();
    eng::PrefStore& store = eng::Prefs::Get();
    const std::string& country = Public::Instance().Language;
    const int m = method.back() - '0';
    store.SetString(AccountKey(country, m), account);
    store.SetString(AccountKey(country, m == 1 ? 2 : 1), "");
    Timer::Schedule(this, kConfirmSeconds, [this] { bindingEnd(); });
}

void BindingCard::Pulse() {
    eng::Text* tips = bindingTips.get();
    if (!tips) return;
    eng::GameObject* object = tips->gameObject();
    // A new error starts the pulse again from rest rather than growing on top of the last one.
    eng::Tweens::Cancel(object);
    object->SetLocalScale(eng::Vec3{1, 1, 1});
    eng::Tweens::Scale(object, eng::Vec3{kPulseScale, kPulseScale, 1}, kPulseHalfSeconds).SetLoops(4, eng::TweenLoop::PingPong);
}

namespace {
bool IsDigit(char32_t c) { return c >= U'0' && c <= U'9'; }
bool IsOneOf(char32_t c, std::string_view ascii) { return c < 0x80 && ascii.find(static_cast<char>(c)) != std::string_view::npos; }
// What a mail address is written with: letters, digits and the punctuation of its name and its domain.
bool IsMailCharacter(char32_t c) { return eng::CharClass::IsLetter(c) || IsDigit(c) || IsOneOf(c, "@.!#$%&'*+-/=?^_`{|}~"); }
// What a card number or a ten-character identifier is written with: letters, digits, the printable ASCII
// punctuation and the plain space. Nothing that shows nothing (a format character, a second kind of space,
// a mark alone), so that an account always reads as what is stored.
bool IsAccountCharacter(char32_t c) { return eng::CharClass::IsLetter(c) || (c >= 0x20 && c < 0x7F); }
bool AllOf(const std::u32string& text, bool (*allowed)(char32_t)) {
    for (char32_t c : text)
        if (!allowed(c)) return false;
    return true;
}
}  // namespace

bool BindingCard::HasInvisibleCharacter(const std::string& text) {
    for (char32_t c : eng::Utf8::Decode(text))
        if (eng::CharClass::IsInvisible(c)) return true;
    return false;
}

bool BindingCard::verification(const std::string& temp) const {
    const auto kind = bindMode.find(MethodKey());
    if (kind == bindMode.end()) return false;
    const std::string_view k = kind->second;
    // Positions and lengths count characters, not bytes. A byte that is not UTF-8 reads as U+FFFD, which
    // no kind takes.
    const std::u32string text = eng::Utf8::Decode(temp);
    const std::size_t length = text.size();
    if (k.find("mail") != std::string_view::npos && AllOf(text, IsMailCharacter)) {
        const std::size_t at = text.find(U'@');
        if (at != std::u32string::npos && at >= 1 && at + 3 < length) return true;
    }
    if (k.find("phone") != std::string_view::npos && length >= 10 && std::regex_match(temp, regex)) return true;
    if (k.find("card") != std::string_view::npos && length >= 15 && length <= 19 && AllOf(text, IsAccountCharacter)) return true;
    if (k.find("ten") != std::string_view::npos && length == 10 && AllOf(text, IsAccountCharacter)) return true;
    return false;
}

void BindingCard::BackToPayoutView() {
    // The view shows before the form hides, so that piece input is never let go in between.
    if (DoubleReward* view = doubleReward.get()) {
        view->isBindingEnter = isBindingEnter;
        view->gameObject()->SetActive(true);
    }
    gameObject()->SetActive(false);
}

void BindingCard::bindingEnd() {
    if (UIWait* wait = confirmLoading.get()) wait->close();
    binding_ = false;
    BackToPayoutView();
}

void BindingCard::closeBackToLast() { BackToPayoutView(); }

void BindingCard::Update() {
    if (PopupManager::TakeBackForView()) closeBackToLast();
}
