#pragma once
// The balance icon of the game screen: the player's token money in the currency of the country, shown only
// while the cash layer is on, with the payout-card button beside it. It also titles the stamina panel.
#include "host/bridge_views.h"
#include "platform/render.h"
#include "platform/scene.h"
#include "platform/ui.h"

#include <vector>

class MoneyManager : public eng::ComponentOf<MoneyManager, HostBalanceIcon> {
public:
    // The live balance icon, from its start step; none before and after it is destroyed.
    static inline MoneyManager* Instance = nullptr;

    // Scene settings.
    eng::Ref<eng::GameObject> doubleRewardIcon;  // opens the payout-method view
    eng::Ref<eng::UIImage> money;                // the currency icon
    eng::Ref<eng::Text> lab_Balance;             // the balance in the local currency
    std::vector<eng::SpritePtr> SprRes_Money;    // currency icons by currency index

    // Shows or hides the icon for the cash layer's state and redraws it for the country key.
    void Show() override;
    // The icon is hidden only by Show while the cash layer is off.
    void Hide() {}

    void Start() override;
    void OnDestroy() override;
    void OnCloned(const eng::CloneMap& map) override;
};
