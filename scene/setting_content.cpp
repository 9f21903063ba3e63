// The settings popup: its title, the sound and vibration rows with their switches, the language row, the
// two underlined document links and the close button; and the settings button on the game screen that
// opens it. Positions are canvas units from the middle of the panel.
#include "scene/endgame_content.h"

#include "i18n/direction_icon.h"
#include "i18n/setting_popup.h"
#include "scene/core_sprites.h"
#include "scene/ui_elements.h"
#include "startup/under_line_text.h"
#include "ui/popup_manager.h"

namespace {
constexpr eng::Vec2 kPanel{860, 1080};
constexpr float kRowX = 230, kSoundY = 250, kShockY = 80;
constexpr eng::Vec2 kSwitch{200, 110}, kRowIcon{130, 130};
constexpr eng::Color kLinkColor{0.97f, 0.85f, 0.56f, 1};

// A row: the icon the popup redraws at the left and a switch at the right (the other way round for a
// right-to-left reader, whose switches also slide on towards the left, as such phones draw them).
void BuildRow(eng::GameObject* panel, const std::string& name, float y, eng::Ref<eng::UIImage>& icon,
              eng::Ref<eng::UIImage>& state, std::function<void()> onClick) {
    icon = AddImage(Child(name + "Icon", panel, {-kRowX, y}, kRowIcon), "icon_sound_on");
    eng::GameObject* toggle = Child(name + "Switch", panel, {kRowX, y}, kSwitch);
    state = AddImage(toggle, "switch_on", PointerTarget::Catches);
    toggle->AddComponent<eng::Button>()->AddListener(std::move(onClick));
    toggle->AddComponent<DirectionIcon>();
}

// A document link: an underlined label that opens its page.
void BuildDocumentLink(eng::GameObject* panel, const std::string& name, float y, eng::Ref<eng::GameObject>& button,
                       eng::Ref<eng::Text>& label, std::function<void()> onClick) {
    eng::GameObject* object = Child(name, panel, {0, y}, {760, 80});
    auto* face = object->AddComponent<eng::UIImage>();
    face->color = eng::Color::Clear();
    object->AddComponent<eng::Button>()->AddListener(std::move(onClick));
    eng::Text* text = AddText(Child("Label", object, {0, 0}, {760, 70}), 40, eng::TextAnchor::MiddleCenter, "");
    text->color = kLinkColor;
    text->wrap = false;
    text->bestFit = true;
    text->bestFitMinSize = 24;
    auto* underline = object->AddComponent<UnderLineText>();
    underline->text = text;
    button = object;
    label = text;
}
}  // namespace

void BuildSettingPopup(eng::GameObject* popupRoot, eng::GameObject* gameScreen) {
    auto* popup = AddPopup<SettingPopup>(popupRoot, SettingPopup::kId, kPanel);
    eng::GameObject* panel = popup->animContainer->gameObject();
    popup->sound_on = CoreSprite("icon_sound_on", 1.f);
    popup->sound_off = CoreSprite("icon_sound_off", 1.f);
    popup->shock_on = CoreSprite("icon_vibrate_on", 1.f);
    popup->shock_off = CoreSprite("icon_vibrate_off", 1.f);
    popup->soundImages = popup->shockImages = {CoreSprite("switch_off", 1.f), CoreSprite("switch_on", 1.f)};

    popup->lab_title = AddText(Child("Title", panel, {0, 430}, {640, 110}), 72, eng::TextAnchor::MiddleCenter, "Menu");
    popup->lab_title->bestFit = true;
    BuildRow(panel, "Sound", kSoundY, popup->soundIcon, popup->soundState, [popup] { popup->OnEventSound(); });
    BuildRow(panel, "Shock", kShockY, popup->shockIcon, popup->shockState, [popup] { popup->onEventShock(); });
    LabelButton language = AddLabelButton(panel, "BtnSettingLanguage", {0, -110}, {620, 130}, "button_blue", "icon_globe",
                                          [popup] { popup->ShowLanguage(); });
    popup->lab_language = language.label;
    BuildDocumentLink(panel, "BtnPrivacy", -280, popup->privateBut, popup->privateText, [popup] { popup->privateAction(); });
    BuildDocumentLink(panel, "BtnTerms", -390, popup->teamBut, popup->teamText, [popup] { popup->teamAction(); });
    AddButton(panel, "BtnSettingClose", kAnchorCentre, {kPanel.x / 2 - 45, kPanel.y / 2 - 45}, 100, "button_round_blue",
              "icon_close", [popup] { popup->btn_close(); });
    // Rows and the close button trade sides for a right-to-left reader; the centred lines stay.
    MirrorForRightToLeft(panel);

    // On the game screen's HUD, across from the stamina panel, so that it keeps clear of a notch with it.
    eng::GameObject* hud = gameScreen ? gameScreen->FindChild("Hud") : nullptr;
    AddButton(hud ? hud : gameScreen, "BtnSetting", kAnchorTop, {420, -250}, 96, "button_round_blue", "icon_settings", [] {
        if (PopupManager::instance) PopupManager::instance->Show(SettingPopup::kId);
    });
}
