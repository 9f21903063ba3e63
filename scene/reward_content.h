#pragma once
// The reward economy's content: the currency pictures by currency index, the reward popup, the
// payout-method view and the free-props popup.
#include "platform/render.h"
#include "platform/scene.h"

#include <vector>

// The banknote of each currency, by currency index.
std::vector<eng::SpritePtr> CurrencyNoteSprites();
