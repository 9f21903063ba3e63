#pragma once
// The reward popup, opened each time the score bar's animation shows it full. It shows the reward the full
// bar paid (economy/bar_reward.h): 30 to 39 gold and, with the cash layer on, the next token amount, with
// the balance it brought in the player's currency beside the chosen payout logo. A rewarded video
// adds twice the gold again. On closing, coins (or banknotes of the currency) fly to the gold counter (or
// the balance icon). The first cash reward in "Germany" and "France" leads on to the payout-method view.
#include "economy/bar_reward.h"
#include "ui/popup_ids.h"
#include "platform/render.h"
#include "platform/scene.h"
#include "platform/ui.h"
#include "ui/popup.h"

#include <vector>

class DoubleReward;

class WangzhuanPopup : public eng::ComponentOf<WangzhuanPopup, Popup> {
public:
    static constexpr const char* kId = popup_id::kReward;
    static constexpr const char* kAdCountKey = "rewardAdNumber";
    static constexpr int kOpeningsWithoutInterstitial = 3;
    static constexpr float kEffectDelay = 0.05f;
    // The wallet's target in dollars, reported with the dollar total.
    // Canvas units per unit of the flying notes' random scatter (whole numbers from -2 to 2).
    static constexpr float kScatterUnit = 55.f;

    // The live popup, from its creation.
    static inline WangzhuanPopup* Instance = nullptr;

    // Scene settings.
    eng::Ref<eng::GameObject> view_Normal, view_Wangzhuan;
    std::vector<eng::SpritePtr> SprRes_Money, SprRes_Pay, SprRes_Pay2;  // by currency index
    eng::Ref<eng::UIImage> Spr_Money, Spr_Pay, totalImage;
    eng::Ref<eng::Text> lab_Money;
    eng::Ref<eng::Text> goldNumberText, wangzhuanNumberText;
    eng::Ref<eng::Text> totalText, totalMoney;
    eng::Ref<eng::Text> lab_OKNormal, firstEndButText;
    eng::Ref<eng::Text> lab_OKCash;  // the cash view's confirm button
    eng::Ref<eng::Text> lab_Double;  // the video button's label: the gold it adds
    eng::Ref<eng::GameObject> endBut, firstEndBut;
    eng::Ref<DoubleReward> doubleRewardView;
    eng::Ref<eng::GameObject> GoldIcon, FlyMoneyPosition;
    eng::Ref<eng::GameObject> EffetMoney;  // template of the flying coins and notes
    eng::Ref<eng::GameObject> scoreView;   // the rating view; never shown from here

    int rewardNumber = 0;  // the gold paid by this opening

    void Awake() override;
    void OnDestroy() override;
    void OnDisable() override;
    void OnShowing(const PopupData& inData) override;
    using Popup::OnShowing;

    void btn_close() { Close(Cancelled::No); }
    void firstEndButAction() { btn_close(); }
    void OnBackAction() override { Close(Cancelled::Yes); }
    void doubleReward();
    void PlayEffectIcon();

    // Whether this opening paid the first cash reward of "Germany" or "France", whose closing goes on to
    // the choice of a payout method.
    bool LeadsToPayoutChoice() const { return firstCashReward_; }
    bool PaidMoney() const { return paidMoney_; }

    void OnCloned(const eng::CloneMap& map) override;

private:
    // The closing buttons' work (the flight, the payout choice after a first cash reward), also done by the
    // back key.
    void Close(Cancelled how);
    void ShowCashReward(const PaidBarReward& reward);
    void LayOutTotalRow();
    void EmitCoin(int remaining);
    int opening_ = 0;
    bool firstCashReward_ = false;
    bool paidMoney_ = false;
};
