#pragma once
// The wallet: the balance in the local currency, the payout method's logo, the withdrawal target and a
// Withdraw button. The button pays nothing and asks the host for nothing: it floats up a tip, which below
// the target says the target has not been reached and at or above it says that cash-out is not available
// in this version of the game. Opened by tapping the balance icon of the game screen.
#include "platform/render.h"
#include "ui/popup_ids.h"
#include "platform/scene.h"
#include "platform/ui.h"
#include "ui/popup.h"

#include <string>
#include <vector>

// The local amount as the wallet writes it: the general format cut to seven characters, except that an
// amount the general format would write with an exponent (ten million and more) is written out whole, so
// that no cut turns 1.24E+08 into "1.24E+0"; amounts too small to show read 0.
std::string WalletAmountText(float amount);

class WithdrawPopup : public eng::ComponentOf<WithdrawPopup, Popup> {
public:
    static constexpr const char* kPopupId = popup_id::kWithdraw;
    static constexpr float kTargetTokens = 5000;
    // The floating tip, under the panel where it covers none of the wallet's lines: it starts here, rises a
    // little to kTipTopY, holds there at full opacity long enough to be read, then fades out.
    static constexpr eng::Vec2 kTipStart{0, -690};
    static constexpr float kTipTopY = -655;
    static constexpr float kTipRiseSeconds = 0.3f, kTipHoldSeconds = 2.f, kTipFadeSeconds = 0.5f;
    static constexpr float kTipSeconds = kTipHoldSeconds + kTipFadeSeconds;

    // The popup, from its creation.
    static inline WithdrawPopup* Instance = nullptr;

    // Scene settings.
    std::vector<eng::SpritePtr> SprRes_Money, SprRes_Pay, SprRes_Pay2;  // by currency index
    eng::Ref<eng::UIImage> Spr_Money, Spr_Pay, tokenMoneyImage;
    eng::Ref<eng::Text> lab_Money, lab_Withdraw, lab_str;
    eng::Ref<eng::Text> lab_WithdrawButton;    // the Withdraw button's label: the title's word
    eng::Ref<eng::Text> lab_tips;              // the tip's line, inside TipsText
    eng::Ref<eng::GameObject> TipsText;        // the floating tip; it carries a canvas group
    eng::Ref<eng::Text> tokenMoneyUp, tokenMoneyDown, tokenHelpText;
    eng::Ref<eng::Text> payName;               // the chosen method's name under its logo
    eng::Ref<eng::UIImage> targetProgress;     // filled as far as the balance has come to the target

    void Initialize() override;
    void OnShowing(const PopupData& inData) override;
    using Popup::OnShowing;
    void OnDestroy() override;

    void btn_Withdraw();
    void btn_close() { Close(Cancelled::No); }
    void OnBackAction() override { Close(Cancelled::Yes); }
    // Fills the collect hint's two lines and puts the token icon where " - " stands.
    void tokenMoneyTips(const std::string& str);
    void i18n();

    // Whether the tip says the target is reached (the balance is at or above it).
    bool TipSaysUnavailable() const;

    void OnCloned(const eng::CloneMap& map) override;

private:
    // The close button's work, also done by the back key.
    void Close(Cancelled how);
    std::string refusal_, unavailable_;  // the tip's two lines for the current country
};
