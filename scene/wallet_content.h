#pragma once
// The wallet popup ("Withdraw"), opened by a tap on the balance icon of the game screen, and the
// payout-account form shown by the payout-method view.
//
// Call BuildWalletContent after the HUD (with its balance icon) and the payout-method view exist.
#include "platform/scene.h"
#include "scene/screens_content.h"

class BindingCard;
class WithdrawPopup;

void BuildWalletContent(const ScreensContent& screens);

// The parts, each built closed.
WithdrawPopup* BuildWithdrawPopup(eng::GameObject* popupRoot);
BindingCard* BuildBindingCard(eng::GameObject* popupRoot);
