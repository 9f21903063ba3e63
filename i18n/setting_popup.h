#pragma once
// The settings popup: sound on or off, vibration on or off, the language (through the language popup) and
// the two published documents, opened in the host's web view. The choices live in the saved settings
// record and are saved and applied the moment they change.
#include "platform/render.h"
#include "ui/popup_ids.h"
#include "platform/ui.h"
#include "ui/popup.h"

#include <string>
#include <vector>

class UnderLineText;

class SettingPopup : public eng::ComponentOf<SettingPopup, Popup> {
public:
    static constexpr const char* kId = popup_id::kSetting;
    static constexpr const char* kLanguagePopupId = popup_id::kLanguage;

    eng::Ref<eng::UIImage> soundIcon, shockIcon;
    eng::SpritePtr sound_on, sound_off;
    // The vibration row's own pictures; without them it shows the sound row's.
    eng::SpritePtr shock_on, shock_off;
    eng::Ref<eng::UIImage> soundState, shockState;
    std::vector<eng::SpritePtr> soundImages, shockImages;  // entry 0 off, entry 1 on
    eng::Ref<eng::Text> lab_title, lab_language;
    eng::Ref<eng::GameObject> privateBut, teamBut;  // each carries the underline of its label
    eng::Ref<eng::Text> privateText, teamText;

    void Awake() override;
    void OnShowing(const PopupData& data) override;
    using Popup::OnShowing;
    void i18n();
    void OnEventSound();
    void onEventShock();
    void ShowLanguage();
    void privateAction();
    void teamAction();
    void btn_close() { Close(Cancelled::No); }
    void OnBackAction() override { Close(Cancelled::Yes); }

    void OnCloned(const eng::CloneMap& map) override;

private:
    // The close button's work, also done by the back key.
    void Close(Cancelled how);
    void DrawSoundRow();
    void DrawShockRow();
};
