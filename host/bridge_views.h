#pragma once
// The views of other subsystems that the bridge drives during a launch. The loading screen and the balance
// icon derive from these, so the bridge reaches them without depending on their screens; a destroyed view
// reads as gone through the bridge's handle.
#include "platform/scene.h"

// The loading screen: `class Loading : public eng::ComponentOf<Loading, HostLoadingScreen>`.
class HostLoadingScreen : public eng::Component {
public:
    // Redraws the country-dependent logo and consent line.
    virtual void ShowLogo() = 0;
    // Ends the loading.
    virtual void close() = 0;
};

// The balance icon: `class MoneyManager : public eng::ComponentOf<MoneyManager, HostBalanceIcon>`.
class HostBalanceIcon : public eng::Component {
public:
    // Shows or hides the balance for the cash layer's current state.
    virtual void Show() = 0;
};
