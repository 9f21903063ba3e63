/*
 * Draws the language popup for the key in Public::Instance().Language and applies a pick. Showing
 * runs i18n() and then turns to the page that holds the key. A pick stores the key, writes it to
 * Public, lets the game mode and the money display redraw, and runs i18n() again. Turning a page
 * only switches the two page objects on and off, since i18n() draws the buttons of both pages each
 * time.
 */
#include "i18n/language_popup.h"

#include "core/playing_manager.h"
#include "economy/money_manager.h"
#include "i18n/language_choice.h"
#include "i18n/texts.h"
#include "platform/prefs.h"
#include "save/public.h"

#include <algorithm>

// The order is the country index, because i18n() uses one number for this array, ResNormal and
// ResChoose. With chosenButton 3 it takes btn_Japan and ResChoose[3], so a swapped entry would
// light the wrong button.
std::array<eng::Ref<eng::UIImage>*, 16> LanguagePopup::RedrawnButtons() {
    return {&btn_Russia, &btn_Korea,  &btn_America, &btn_Japan,   &btn_Brazil,  &btn_Thailand,
            &btn_Philippines, &btn_Indonesia, &btn_Mexico, &btn_VietNam, &btn_France, &btn_Germany,
            &btn_Turkey, &btn_India,  &btn_Pakistan, &btn_Bengal};
}

void LanguagePopup::OnShowing(const PopupData&) {
    // Opening the popup has already held piece input off.
    i18n();
    const auto& more = MoreLanguageKeys();
    // A key that is not on the second page's list, an unknown one included, opens the first page.
    ShowPage(std::find(more.begin(), more.end(), Public::Instance().Language) != more.end() ? Page::More : Page::First);
}

void LanguagePopup::ShowPage(Page page) {
    if (eng::GameObject* first = firstPage.get()) first->SetActive(page == Page::First);
    if (eng::GameObject* second = morePage.get()) second->SetActive(page == Page::More);
}

void LanguagePopup::btn_more() { ShowPage(Page::More); }
void LanguagePopup::btn_back() { ShowPage(Page::First); }

void LanguagePopup::i18n() {
    const auto buttons = RedrawnButtons();
    // The redrawn buttons go back to the normal look first, which clears the highlight of the
    // country chosen before.
    for (std::size_t i = 0; i < buttons.size(); ++i)
        if (eng::UIImage* image = buttons[i]->get(); image && i < ResNormal.size()) image->sprite = ResNormal[i];

    const LanguagePopupLook look = LanguagePopupLookFor(Public::Instance().Language);
    if (look.chosenButton) {
        const auto i = static_cast<std::size_t>(*look.chosenButton);
        if (eng::UIImage* image = buttons[i]->get(); image && i < ResChoose.size()) image->sprite = ResChoose[i];
    }
    if (look.title && lab_Language) lab_Language->SetText(*look.title);

    const std::string& key = Public::Instance().Language;
    // One pass both sets and clears: the button whose key matches gets moreChosen and the others
    // get moreNormal.
    for (MoreButton& button : moreButtons)
        if (eng::UIImage* image = button.image.get()) image->sprite = button.key == key ? moreChosen : moreNormal;
    if (const auto texts = LanguageMoreTexts().Lookup(key)) {
        if (lab_More) lab_More->SetText((*texts)[LanguageMoreSlot::More]);
        if (lab_Back) lab_Back->SetText((*texts)[LanguageMoreSlot::Back]);
    }
}

void LanguagePopup::btn_language(const std::string& str) {
    // A refused key ends here, with Language and the screen unchanged.
    if (StoreLanguageChoice(eng::Prefs::Get(), str) == ChoiceResult::Refused) return;
    Public& global = Public::Instance();
    // Set before the redraws below, because i18n() reads the key from here.
    global.Language = str;
    // Money shows in the country's currency, so the money icons change with the key.
    if (global.isWangzhuan) {
        if (PlayingManager* playing = PlayingManager::Instance())
            if (IGameMode* mode = playing->CurrentGameMode()) mode->ShowIcon2();
    }
    // The balance icon redraws the balance in the new currency and titles the stamina panel in the new
    // language; with the cash layer off it only does the latter.
    if (MoneyManager::Instance) MoneyManager::Instance->Show();
    // This redraws but does not turn the page, so the player stays on the page where the pick was
    // made.
    i18n();
}

void LanguagePopup::btn_close() {
    // Closing lets piece input back in once nothing else is open.
    Hide(Cancelled::No);
}

// A Ref added to the class has to be added here too. Sprites and the keys in moreButtons do not go
// through the map.
void LanguagePopup::OnCloned(const eng::CloneMap& map) {
    Popup::OnCloned(map);
    map.Remap(lab_Language);
    for (eng::Ref<eng::UIImage>* button : RedrawnButtons()) map.Remap(*button);
    map.Remap(firstPage);
    map.Remap(morePage);
    map.Remap(lab_More);
    map.Remap(lab_Back);
    for (MoreButton& button : moreButtons) map.Remap(button.image);
    for (eng::Ref<eng::UIImage>* button : {&btn_SouthAfrica, &btn_Nigeria, &btn_Colombia, &btn_Argentina,
                                           &btn_SaudiArabia, &btn_UnitedArabEmirates})
        map.Remap(*button);
}
