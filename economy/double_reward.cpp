#include "economy/double_reward.h"

#include "economy/binding_card.h"
#include "economy/currency.h"
#include "i18n/apply_texts.h"
#include "i18n/texts.h"
#include "platform/log.h"
#include "platform/char_class.h"
#include "platform/prefs.h"
#include "platform/utf8.h"
#include "save/public.h"
#include "ui/popup_manager.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {
// The plan arrays list these ten first, alphabetically; every later country sits at its currency index.
constexpr std::array<std::string_view, 10> kFirstPlans{"America", "Brazil", "Indonesia", "Japan", "Korea",
                                                       "Mexico", "Philippines", "Russia", "Thailand", "VietNam"};

constexpr std::string_view kMask = "\u2022\u2022\u2022\u2022";
constexpr std::size_t kShownCharacters = 4;

// The methods' own colours, so that two methods of a country (and PayPal beside giropay) are told apart
// at a glance.
struct MethodColour {
    std::string_view key;
    unsigned rgb;
};
constexpr std::array<MethodColour, 24> kMethodColours = {{
    {"America1", 0x009CDE},  {"America2", 0x00C244},     {"Japan1", 0xFF0033},     {"Japan2", 0x06C755},
    {"Korea1", 0xFFE000},    {"Korea2", 0x0064FF},       {"Russia1", 0xFF8C00},    {"Russia2", 0x21A038},
    {"Philippines1", 0x007DFE}, {"Philippines2", 0x009CDE}, {"Brazil1", 0x21C25E}, {"Brazil2", 0x009CDE},
    {"Thailand1", 0xFF8300}, {"Thailand2", 0x1B4FA0},    {"VietNam1", 0xA50064},   {"VietNam2", 0x0068FF},
    {"Mexico1", 0x009CDE},   {"Mexico2", 0x00843D},      {"Indonesia1", 0x118EEA}, {"Indonesia2", 0x4C3494},
    {"France1", 0x00A3A6},   {"France2", 0x009CDE},      {"Germany1", 0x000268},   {"Germany2", 0x009CDE},
}};

// WCAG's relative luminance.
float Luminance(eng::Color c) {
    auto channel = [](float v) { return v <= 0.03928f ? v / 12.92f : std::pow((v + 0.055f) / 1.055f, 2.4f); };
    return 0.2126f * channel(c.r) + 0.7152f * channel(c.g) + 0.0722f * channel(c.b);
}
float Contrast(eng::Color a, eng::Color b) {
    const float la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05f) / (std::min(la, lb) + 0.05f);
}
constexpr eng::Color kDarkName{0.04f, 0.06f, 0.14f, 1.f};

void SetSprite(eng::UIImage* image, const std::vector<eng::SpritePtr>& sprites, int index) {
    const auto i = static_cast<std::size_t>(index);
    if (image && index >= 0 && i < sprites.size()) image->sprite = sprites[i];
}
}  // namespace

int PayoutPlanIndex(std::string_view key) {
    for (std::size_t i = 0; i < kFirstPlans.size(); ++i)
        if (kFirstPlans[i] == key) return static_cast<int>(i);
    const Currency* currency = FindCurrency(key);
    return currency && currency->index >= 10 ? currency->index : 0;
}

bool NeedsPayoutAccount(std::string_view key) { return key == "Germany" || key == "France"; }

std::string MaskedAccount(std::string_view account) {
    // From the end: every code point back to the fourth character that is not a mark on the one before.
    std::size_t start = account.size(), characters = 0;
    while (start > 0 && characters < kShownCharacters) {
        const std::size_t previous = eng::Utf8::PreviousStart(account, start);
        if (!eng::CharClass::IsCombiningMark(eng::Utf8::DecodeAt(account, previous).codepoint)) ++characters;
        start = previous;
    }
    // Four characters or fewer would all show: the mask alone then.
    if (start == 0) return std::string(kMask);
    return std::string(kMask) + std::string(account.substr(start));
}

eng::Color PayoutMethodColour(std::string_view methodKey) {
    for (const MethodColour& m : kMethodColours)
        if (m.key == methodKey) return eng::Color::FromHex(m.rgb);
    return eng::Color::White();
}

std::string DoubleReward::AccountKey(std::string_view country, int method) {
    return std::string(country) + std::to_string(method) + "BindingStr";
}

void DoubleReward::OnEnable() {
    const std::string& key = Public::Instance().Language;
    eng::PrefStore& store = eng::Prefs::Get();
    const std::string choice = store.GetString(kChoiceKey, "");
    const bool hasAccount = !store.GetString(AccountKey(key, 1), "").empty() || !store.GetString(AccountKey(key, 2), "").empty();
    bool card = false;
    if (NeedsPayoutAccount(key)) {
        if (eng::Text* t = cardContent.get()) t->gameObject()->SetActive(false);
        if (eng::Text* t = cardBindingID.get()) t->gameObject()->SetActive(true);
        card = hasAccount;
    } else {
        if (eng::Text* t = cardContent.get()) t->gameObject()->SetActive(true);
        if (eng::Text* t = cardBindingID.get()) t->gameObject()->SetActive(false);
        // A choice made under another country key is not this country's.
        card = (choice.find('1') != std::string::npos || choice.find('2') != std::string::npos) &&
               choice.find(key) != std::string::npos;
    }
    ShowScreen(card);
    if (card) refreshRewardView();
    i18n();
    countryIndex = PayoutPlanIndex(key);
    SetSprite(chooseImageA.get(), rewardPlanA, countryIndex);
    SetSprite(chooseImageB.get(), rewardPlanB, countryIndex);
    ShowMethodName(chooseNameA.get(), key + "1");
    ShowMethodName(chooseNameB.get(), key + "2");
    ShowChosenCard(choice);
}

void DoubleReward::ShowMethodName(eng::Text* label, const std::string& methodKey) {
    if (!label) return;
    std::string_view name;
    for (const PayoutMethod& m : PayoutMethods())
        if (m.key == methodKey) name = m.name;
    eng::GameObject* plate = label->gameObject()->parent();
    if (plate) plate->SetActive(!name.empty());
    if (name.empty()) return;
    const eng::Color colour = PayoutMethodColour(methodKey);
    if (plate)
        if (auto* image = plate->GetComponent<eng::UIImage>()) image->color = colour;
    // Whichever of white and near-black reads better on the method's colour.
    label->color = Contrast(colour, eng::Color::White()) >= Contrast(colour, kDarkName) ? eng::Color::White() : kDarkName;
    eng::SetTextOnOneLine(*label, name);
}

void DoubleReward::ShowScreen(bool card) {
    if (eng::GameObject* v = chooseView.get()) v->SetActive(!card);
    if (eng::GameObject* v = cardView.get()) v->SetActive(card);
}

void DoubleReward::ShowChosenCard(const std::string& choice) {
    const std::string& key = Public::Instance().Language;
    const int index = PayoutPlanIndex(key);
    int method = 0;
    if (choice.find('1') != std::string::npos) method = 1;
    else if (choice.find('2') != std::string::npos) method = 2;
    if (method == 1) SetSprite(cardImage.get(), rewardPlanA, index);
    else if (method == 2) SetSprite(cardImage.get(), rewardPlanB, index);
    ShowMethodName(cardName.get(), method ? key + std::to_string(method) : std::string());
}

void DoubleReward::refreshRewardView() {
    const std::string& key = Public::Instance().Language;
    eng::PrefStore& store = eng::Prefs::Get();
    ShowChosenCard(store.GetString(kChoiceKey, ""));
    if (!NeedsPayoutAccount(key)) return;
    std::string account = store.GetString(AccountKey(key, 2), "");
    if (account.empty()) account = store.GetString(AccountKey(key, 1), "");
    // The account is the player's own text: one line inside the card however long it is or however many
    // marks it piles on a letter.
    if (eng::Text* t = cardBindingID.get()) eng::SetTextOnOneLine(*t, "ID: " + MaskedAccount(account));
}

void DoubleReward::i18n() {
    const std::optional<LocalizedTexts> texts = ApplyTexts(
        DoubleRewardTexts(), Public::Instance().Language,
        {chooseTitle, chooseContent, chooseOR, chooseButText1, cardTitle, cardContent, cardButText});
    if (texts)
        if (eng::Text* second = chooseButText2.get()) second->SetText((*texts)[DoubleRewardSlot::ChooseButton]);
    ApplyTexts(RewardConfirmTexts(), Public::Instance().Language, {cardConfirmText});
}

void DoubleReward::chooseButAction(int position) {
    if (position != 1 && position != 2) {
        eng::Log::Warning("DoubleReward: there is no payout method " + std::to_string(position));
        return;
    }
    const std::string& key = Public::Instance().Language;
    eng::Prefs::Get().SetString(kChoiceKey, key + std::to_string(position));
    if (NeedsPayoutAccount(key)) {
        eng::GameObject* form = cardBindingView.get();
        if (!form) {
            // Without the form the choice is kept and the player stays on this view, free to close it.
            eng::Log::Warning("DoubleReward: the payout-account form is missing; the payout-method view stays open");
            return;
        }
        gameObject()->SetActive(false);
        form->SetActive(true);
        return;
    }
    refreshRewardView();
    ShowScreen(true);
}

void DoubleReward::changeButAction() { ShowScreen(false); }

// The choice is stored already; confirming keeps it and leaves as the close button does.
void DoubleReward::confirmButAction() { dismissAction(); }

void DoubleReward::dismissAction() {
    if (NeedsPayoutAccount(Public::Instance().Language) && isBindingEnter) isBindingEnter = false;
    gameObject()->SetActive(false);
    if (eng::GameObject* v = chooseView.get()) v->SetActive(false);
    if (eng::GameObject* v = cardView.get()) v->SetActive(false);
}

void DoubleReward::Update() {
    if (PopupManager::TakeBackForView()) dismissAction();
}

void DoubleReward::OnCloned(const eng::CloneMap& map) {
    map.Remap(chooseView);
    map.Remap(chooseTitle);
    map.Remap(chooseContent);
    map.Remap(chooseOR);
    map.Remap(chooseButText1);
    map.Remap(chooseButText2);
    map.Remap(chooseImageA);
    map.Remap(chooseImageB);
    map.Remap(cardView);
    map.Remap(cardTitle);
    map.Remap(cardContent);
    map.Remap(cardBindingID);
    map.Remap(cardButText);
    map.Remap(cardImage);
    map.Remap(cardBut);
    map.Remap(cardBindingView);
    map.Remap(chooseNameA);
    map.Remap(chooseNameB);
    map.Remap(cardName);
    map.Remap(cardConfirmText);
}
