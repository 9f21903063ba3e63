#pragma once
// The reward economy's content: the currency pictures by currency index, the reward popup, the
// payout-method view and the free-props popup.
#include "platform/render.h"
#include "platform/scene.h"

#include <vector>

// The banknote of each currency, by currency index.
std::vector<eng::SpritePtr> CurrencyNoteSprites();

// Builds the reward popup ("Wangzhuan"), the payout-method view and the free-props popup ("AddProp")
// under the popup root; their money flies to the game screen's gold and balance icons.
void BuildRewardContent(eng::GameObject* popupRoot, eng::GameObject* gameScreen);
