/*
 * Runs the settings popup: two toggles kept in GameManager's gameSetting, the localised labels,
 * and the ways on to the language popup and two web pages. A toggle flips the record, redraws its
 * row from it and then saves, so the pictures follow the record. Showing blocks piece input and
 * Close() asks for it back, while ShowLanguage() hands the block on to the next popup.
 */
#include "i18n/setting_popup.h"

#include "core/game_manager.h"
#include "host/cross_android_object.h"
#include "i18n/apply_texts.h"
#include "i18n/texts.h"
#include "presentation/sound_manager.h"
#include "save/public.h"
#include "startup/under_line_text.h"
#include "ui/piece_input.h"
#include "ui/popup_manager.h"

namespace {
void SetSprite(eng::UIImage* image, const eng::SpritePtr& sprite) {
    if (image && sprite) image->sprite = sprite;
}
// A list too short for the state gives the empty sprite, which SetSprite() ignores: with one
// entry, on asks for index 1 and the picture stays as it was. The empty sprite is static because a
// reference to it is returned.
const eng::SpritePtr& Entry(const std::vector<eng::SpritePtr>& sprites, bool on) {
    static const eng::SpritePtr none;
    const std::size_t i = on ? 1 : 0;
    return i < sprites.size() ? sprites[i] : none;
}
void Underline(eng::GameObject* button) {
    if (!button) return;
    if (auto* underline = button->GetComponent<UnderLineText>(); underline && underline->autoLink)
        underline->CreateLink(underline->text.get());
}
void OpenPage(const std::string& url) {
    if (CrossAndroidObject* bridge = CrossAndroidObject::Instance()) bridge->webPageShow(url);
}
}  // namespace

void SettingPopup::Awake() {
    DrawSoundRow();
    DrawShockRow();
}

void SettingPopup::DrawSoundRow() {
    GameManager* game = GameManager::Instance();
    if (!game) return;
    const bool muted = game->gameSetting.muteSound;
    SetSprite(soundIcon.get(), muted ? sound_off : sound_on);
    // The record stores muting while the list is ordered by sound being on, hence the negation:
    // muteSound true picks entry 0.
    SetSprite(soundState.get(), Entry(soundImages, !muted));
}

void SettingPopup::DrawShockRow() {
    GameManager* game = GameManager::Instance();
    if (!game) return;
    const bool on = game->gameSetting.machineShock;
    // Each picture falls back by itself, so a row with only shock_on set still takes sound_off for
    // the off state.
    const eng::SpritePtr& onSprite = shock_on ? shock_on : sound_on;
    const eng::SpritePtr& offSprite = shock_off ? shock_off : sound_off;
    SetSprite(shockIcon.get(), on ? onSprite : offSprite);
    SetSprite(shockState.get(), Entry(shockImages, on));
}

void SettingPopup::OnShowing(const PopupData&) {
    PieceInput::Block();
    i18n();
}

void SettingPopup::i18n() {
    // The labels stand in SettingSlot order, so teamText, the fourth, goes with slot 3, the terms.
    // The underlines follow once the new words are set.
    ApplyTexts(SettingTexts(), Public::Instance().Language, {lab_title, lab_language, privateText, teamText});
    Underline(privateBut.get());
    Underline(teamBut.get());
}

void SettingPopup::OnEventSound() {
    GameManager* game = GameManager::Instance();
    if (!game) return;
    GameSetting& setting = game->gameSetting;
    // The row draws muteSound alone, so both flags have to hold the same value for it to speak for
    // the music as well.
    setting.muteMusic = !setting.muteMusic;
    setting.muteSound = !setting.muteSound;
    DrawSoundRow();
    game->SaveSetting();
    if (SoundManager* sound = SoundManager::Instance()) sound->MuteSource(false);
}

void SettingPopup::onEventShock() {
    GameManager* game = GameManager::Instance();
    if (!game) return;
    game->gameSetting.machineShock = !game->gameSetting.machineShock;
    DrawShockRow();
    game->SaveSetting();
}

void SettingPopup::ShowLanguage() {
    // Hide() and not Close(), which would also ask for piece input back and log the closing event.
    Hide(Cancelled::No);
    // Piece input stays off: the language popup opens at once and its close button lets it back.
    PieceInput::Block();
    if (PopupManager::instance) PopupManager::instance->Show(kLanguagePopupId);
}

void SettingPopup::privateAction() { OpenPage(Public::privateStr); }

void SettingPopup::teamAction() { OpenPage(Public::teamStr); }

void SettingPopup::Close(Cancelled how) {
    // The popup is hidden before piece input is asked for, as input is to return only when nothing
    // is open.
    Hide(how);
    PieceInput::AllowWhenNothingOpen();
    if (CrossAndroidObject* bridge = CrossAndroidObject::Instance()) bridge->LogEvent("interstitial_show_closemenu", "");
}

void SettingPopup::OnCloned(const eng::CloneMap& map) {
    Popup::OnCloned(map);
    map.Remap(soundIcon);
    map.Remap(shockIcon);
    map.Remap(soundState);
    map.Remap(shockState);
    map.Remap(lab_title);
    map.Remap(lab_language);
    map.Remap(privateBut);
    map.Remap(teamBut);
    map.Remap(privateText);
    map.Remap(teamText);
}
