#pragma once
// The country and language popup (opened as "Language" from the settings popup): one button per country of
// its layout, the current country's button highlighted and the title in the current language. A pick takes
// effect at once and is stored for every later launch; the popup stays open until its close button. Under the
// grid a "more countries" button turns to a second page with the other countries (and back), so that every
// country can be picked; the popup opens on the page that holds the current country.
#include "platform/render.h"
#include "platform/ui.h"
#include "ui/popup.h"

#include <array>
#include <string>
#include <vector>

class LanguagePopup : public eng::ComponentOf<LanguagePopup, Popup> {
public:
    // Button sprites in country-index order: the normal look, and the chosen look of the current country.
    std::vector<eng::SpritePtr> ResNormal;
    std::vector<eng::SpritePtr> ResChoose;
    eng::Ref<eng::Text> lab_Language;
    // The button images of indexes 0 to 15, which follow the current country.
    eng::Ref<eng::UIImage> btn_Russia, btn_Korea, btn_America, btn_Japan, btn_Brazil, btn_Thailand, btn_Philippines,
        btn_Indonesia, btn_Mexico, btn_VietNam, btn_France, btn_Germany, btn_Turkey, btn_India, btn_Pakistan,
        btn_Bengal;
    // The button images of indexes 16 to 21, which keep the sprite of the layout.
    eng::Ref<eng::UIImage> btn_SouthAfrica, btn_Nigeria, btn_Colombia, btn_Argentina, btn_SaudiArabia,
        btn_UnitedArabEmirates;

    // The two pages, their turning buttons' labels, and the second page's buttons with their country keys
    // (the current country's drawn in the chosen look).
    eng::Ref<eng::GameObject> firstPage, morePage;
    eng::Ref<eng::Text> lab_More, lab_Back;
    struct MoreButton {
        std::string key;
        eng::Ref<eng::UIImage> image;
    };
    std::vector<MoreButton> moreButtons;
    eng::SpritePtr moreNormal, moreChosen;

    void OnShowing(const PopupData& inData) override;
    using Popup::OnShowing;
    // A country button: `str` is its country key.
    void btn_language(const std::string& str);
    void btn_close();
    void btn_more();  // to the second page
    void btn_back();  // to the first page
    // Redraws the buttons and the title for the current country key.
    void i18n();

    void OnCloned(const eng::CloneMap& map) override;

private:
    std::array<eng::Ref<eng::UIImage>*, 16> RedrawnButtons();
    enum class Page { First, More };
    void ShowPage(Page page);
};
