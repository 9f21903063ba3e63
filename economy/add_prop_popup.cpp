/*
 * Trades a watched video for gold. Showing the popup blocks piece input and explains a shortage;
 * the receive button asks the host bridge for a video, and the bridge's answer pays, sends the
 * coins flying and closes the popup. The counter opening_ ties an answer to its request: it moves
 * on at each showing and at each payment.
 */
#include "economy/add_prop_popup.h"

#include "core/game_manager.h"
#include "host/cross_android_object.h"
#include "i18n/apply_texts.h"
#include "i18n/texts.h"
#include "platform/log.h"
#include "platform/random.h"
#include "platform/tween.h"
#include "save/public.h"
#include "ui/piece_input.h"

void AddPropPopup::Awake() { Instance = this; }

void AddPropPopup::OnDestroy() {
    // Cleared only if it still points here, so destroying one popup doesn't unregister another
    // whose Awake ran later.
    if (Instance == this) Instance = nullptr;
}

void AddPropPopup::OnShowing(const PopupData&) {
    ++opening_;
    PieceInput::Block();
    ApplyTexts(AddPropTexts(), Public::Instance().Language, {lab_Receive, lab_str});
    if (eng::Text* price = lab_price.get()) {
        // Gold equal to the price is enough, so the line stays hidden then.
        const bool short_ = Public::Instance().localStorage.Gold() < Public::propReduceGold;
        if (short_) price->SetText(RotatePriceLine(Public::Instance().Language, Public::propReduceGold));
        price->gameObject()->SetActive(short_);
    }
}

void AddPropPopup::btn_close() {
    if (!isShowing) return;
    // Closing lets piece input back in once nothing else is open.
    Hide(Cancelled::No);
}

void AddPropPopup::btn_Receive() {
    if (!isShowing) return;
    CrossAndroidObject* bridge = CrossAndroidObject::Instance();
    if (!bridge) {
        eng::Log::Warning("AddPropPopup: no host bridge in the scene; no video can be asked for");
        return;
    }
    // The answer may come after this object is gone, so the callback holds a Ref it can test, and
    // the opening number by value.
    eng::Ref<AddPropPopup> self(this);
    const int opening = opening_;
    bridge->showRewardedVideo([self, opening](const std::string& result) {
        AddPropPopup* popup = self.get();
        if (result != "succeed" || !popup) return;  // anything else leaves the popup open and pays nothing
        // One video pays one opening once: a repeated answer, or one for an opening before the popup was
        // opened again, finds another opening. A popup closed while its video played is still owed it.
        if (popup->opening_ != opening) {
            eng::Log::Warning("AddPropPopup: a video completed for a free-props popup that has been paid or opened again since; it pays nothing");
            return;
        }
        // Moved on before paying: a video asked for in opening 3 leaves 4 here, so a second answer
        // carrying 3 is turned away.
        ++popup->opening_;
        if (GameManager* game = GameManager::Instance()) game->UpdateGold(Public::levelPassGold);
        if (popup->isShowing) {
            popup->playEffectIcon();
            popup->btn_close();
        } else {
            eng::Log::Info("AddPropPopup: a video completed after its free-props popup closed; its " +
                           std::to_string(Public::levelPassGold) + " gold is paid");
        }
        if (CrossAndroidObject* host = CrossAndroidObject::Instance()) host->LogEvent("video_show_freeprops", "");
    });
}

void AddPropPopup::playEffectIcon() {
    eng::GameObject* templ = EffetMoney.get();
    eng::GameObject* target = GoldIcon.get();
    if (!templ || !target) return;
    for (int k = 0; k < kCoins; ++k) {
        eng::GameObject* coin = eng::Instantiate(templ, templ->parent());
        coin->SetActive(true);
        coin->SetLocalPosition(templ->localPosition() +
                               eng::Vec3{eng::Random::Range(-1.f, 1.f) * kScatter, eng::Random::Range(-1.f, 1.f) * kScatter, 0});
        // The fade outlasts the 0.7 s flight: at arrival it is 0.875^5, about 51%, done, so the
        // coin is still visible when it is destroyed.
        eng::Tweens::Alpha(coin, 0, 0.8f).SetEase(eng::Ease::InQuint);
        eng::Ref<eng::GameObject> flying(coin);
        eng::Tweens::Move(coin, target->position(), 0.7f).OnComplete([flying] {
            if (eng::GameObject* done = flying.get()) eng::Destroy(done);
        });
    }
}

void AddPropPopup::OnCloned(const eng::CloneMap& map) {
    Popup::OnCloned(map);
    // Each Ref declared in this class needs its line here, or a cloned popup would keep using the
    // original's objects.
    map.Remap(lab_Receive);
    map.Remap(lab_str);
    map.Remap(lab_price);
    map.Remap(GoldIcon);
    map.Remap(EffetMoney);
}
