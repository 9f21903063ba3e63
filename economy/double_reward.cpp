#include "economy/double_reward.h"

#include "economy/currency.h"
#include "i18n/apply_texts.h"
#include "i18n/texts.h"
#include "platform/log.h"
#include "platform/prefs.h"
#include "save/public.h"
#include "ui/popup_manager.h"

#include <array>

namespace {
// The plan arrays list these ten first, alphabetically; every later country sits at its currency index.
constexpr std::array<std::string_view, 10> kFirstPlans{"America", "Brazil", "Indonesia", "Japan", "Korea",
                                                       "Mexico", "Philippines", "Russia", "Thailand", "VietNam"};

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
    ShowChosenCard(choice);
}

void DoubleReward::ShowScreen(bool card) {
    if (eng::GameObject* v = chooseView.get()) v->SetActive(!card);
    if (eng::GameObject* v = cardView.get()) v->SetActive(card);
}

void DoubleReward::ShowChosenCard(const std::string& choice) {
    const int index = PayoutPlanIndex(Public::Instance().Language);
    if (choice.find('1') != std::string::npos) SetSprite(cardImage.get(), rewardPlanA, index);
    else if (choice.find('2') != std::string::npos) SetSprite(cardImage.get(), rewardPlanB, index);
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
    if (eng::Text* t = cardBindingID.get()) eng::SetTextOnOneLine(*t, "ID:" + account);
}

void DoubleReward::i18n() {
    const std::optional<LocalizedTexts> texts = ApplyTexts(
        DoubleRewardTexts(), Public::Instance().Language,
        {chooseTitle, chooseContent, chooseOR, chooseButText1, cardTitle, cardContent, cardButText});
    if (texts)
        if (eng::Text* second = chooseButText2.get()) second->SetText((*texts)[DoubleRewardSlot::ChooseButton]);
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
}
