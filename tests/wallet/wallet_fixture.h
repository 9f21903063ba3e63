#pragma once
// The whole game over the host simulator with the cash layer on, and the wallet and the payout-account
// form reached the way a player reaches them.
#include "economy/binding_card.h"
#include "economy/money_manager.h"
#include "economy/withdraw_popup.h"
#include "tests/endgame/endgame_fixture.h"

#include <string>
#include <vector>

class WalletTest : public EndgameTest {
protected:
    // Launches in the country of the host code with these tokens, and runs until the balance icon shows.
    void LaunchWithBalance(const std::string& countryCode, float tokens) {
        UseSimulator("country = " + countryCode + "\nattribution = 1\nattribution_after = 0.2\n");
        Public::Instance().MoreIntMoney.SetTokenMoney(tokens);
        Launch();
        ASSERT_TRUE(RunUntil([] { return MoneyManager::Instance && MoneyManager::Instance->gameObject()->activeInHierarchy(); }, 20))
            << "the balance icon never showed";
        Seconds(0.5f);
    }
    WithdrawPopup* Wallet() const {
        return PopupManager::instance ? dynamic_cast<WithdrawPopup*>(PopupManager::instance->GetPopupById(WithdrawPopup::kPopupId)) : nullptr;
    }
    WithdrawPopup* OpenWallet() {
        Press("Balance");
        Seconds(0.5f);
        WithdrawPopup* wallet = Wallet();
        return wallet && wallet->isShowing ? wallet : nullptr;
    }
    BindingCard* Form() const { return eng::Scene::Current().FindFirstIncludingInactive<BindingCard>(); }
    // Every stored key and value, to see that nothing was written.
    static std::vector<std::string> StoreContents() {
        std::vector<std::string> out;
        for (const eng::PrefEntry& e : eng::Prefs::Get().AllEntries())
            out.push_back(e.key + "=" + std::to_string(e.intValue) + "/" + std::to_string(e.floatValue) + "/" + e.stringValue);
        return out;
    }
};
