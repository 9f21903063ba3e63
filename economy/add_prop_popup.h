#pragma once
// The free-props popup: offered when the player lacks the gold for a rotation (or asks for gold); a
// completed rewarded video pays the free-props gold, and coins fly to the gold counter.
#include "platform/scene.h"
#include "ui/popup_ids.h"
#include "platform/ui.h"
#include "ui/popup.h"

class AddPropPopup : public eng::ComponentOf<AddPropPopup, Popup> {
public:
    static constexpr const char* kId = popup_id::kAddProp;
    static constexpr int kCoins = 10;
    // Canvas units of the coins' scatter around the start (uniform in [-1, 1] of this).
    static constexpr float kScatter = 70.f;

    static inline AddPropPopup* Instance = nullptr;

    // Scene settings.
    eng::Ref<eng::Text> lab_Receive, lab_str;
    // Shown when the gold is short of a rotation's price: why the popup came up.
    eng::Ref<eng::Text> lab_price;
    eng::Ref<eng::GameObject> GoldIcon;    // the flight's target
    eng::Ref<eng::GameObject> EffetMoney;  // template of the flying coins

    void Awake() override;
    void OnDestroy() override;
    void OnShowing(const PopupData& inData) override;
    using Popup::OnShowing;
    void btn_Receive();
    void btn_close();
    void playEffectIcon();

    void OnCloned(const eng::CloneMap& map) override;

private:
    int opening_ = 0;
};
