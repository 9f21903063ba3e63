#include "economy/money_manager.h"

#include "core/game_mode.h"
#include "core/playing_manager.h"
#include "economy/currency.h"
#include "economy/double_reward.h"
#include "economy/physical_script.h"
#include "host/cross_android_object.h"
#include "i18n/apply_texts.h"
#include "i18n/countries.h"
#include "i18n/texts.h"
#include "save/public.h"

void MoneyManager::Start() {
    Instance = this;
    // The cash layer is off until the host says otherwise, so the icon starts hidden.
    Show();
}

void MoneyManager::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

void MoneyManager::Show() {
    Public& global = Public::Instance();
    eng::GameObject* icon = doubleRewardIcon.get();
    PlayingManager* playing = PlayingManager::Instance();
    // The stamina panel's title is a word of the plain game too, so it is set whether or not money shows.
    if (playing)
        if (PhysicalScript* stamina = playing->physical.get()) {
            // A shaped right-to-left title is in display order already: breaking it into lines would put
            // its last word first, so it stays on one line and shrinks instead.
            if (eng::Text* title = stamina->physicalTitleText.get())
                title->wrap = DirectionOf(global.Language) == TextDirection::LeftToRight;
            ApplyTexts(StepCountTexts(), global.Language, {stamina->physicalTitleText});
        }
    if (!global.isWangzhuan) {
        gameObject()->SetActive(false);
        if (icon) icon->SetActive(false);
        return;
    }
    gameObject()->SetActive(true);
    const bool firstRewardPending =
        NeedsPayoutAccount(global.Language) && global.localStorage.MaxLevel() == 0;
    if (firstRewardPending) {
        // Until the first reward there the payout method is chosen from the reward itself.
        if (icon) icon->SetActive(false);
    } else {
        if (CrossAndroidObject* bridge = CrossAndroidObject::Instance()) bridge->LogEventWithVersionCode("balance_display");
        if (icon) icon->SetActive(true);
    }
    if (playing)
        if (IGameMode* mode = playing->CurrentGameMode()) mode->ShowIcon2();
    if (const Currency* currency = FindCurrency(global.Language)) {
        const auto index = static_cast<std::size_t>(currency->index);
        if (eng::UIImage* image = money.get(); image && index < SprRes_Money.size()) image->sprite = SprRes_Money[index];
    }
    if (eng::Text* label = lab_Balance.get()) label->SetText(LocalBalanceText(global.Language, global.MoreIntMoney.TokenMoney()));
}

void MoneyManager::OnCloned(const eng::CloneMap& map) {
    HostBalanceIcon::OnCloned(map);
    map.Remap(doubleRewardIcon);
    map.Remap(money);
    map.Remap(lab_Balance);
}
