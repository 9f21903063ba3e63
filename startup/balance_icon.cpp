/*
 * Refreshes the balance icon even while its object is inactive.
 */
#include "startup/balance_icon.h"

#include "host/bridge_views.h"
#include "platform/scene.h"

void RedrawBalanceIcon() {
    if (auto* icon = eng::Scene::Current().FindFirstIncludingInactive<HostBalanceIcon>()) icon->Show();
}
