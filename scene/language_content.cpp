// The country and language popup, opened from the settings popup: a grid of country buttons, each labelled
// with the country's name in its own language, under the title. Positions are
// canvas units from the middle of the panel.
#include "i18n/arabic_shaper.h"
#include "ui/popup_ids.h"
#include "i18n/countries.h"
#include "i18n/language_choice.h"
#include "i18n/language_popup.h"
#include "platform/log.h"
#include "scene/core_sprites.h"
#include "scene/endgame_content.h"
#include "scene/ui_elements.h"
#include "ui/popup_manager.h"

#include <map>
#include <string>

namespace {
constexpr eng::Vec2 kPanel{960, 1560};
constexpr eng::Vec2 kButton{410, 104};
// The numbers leave just enough room for eleven rows: buttons 410 wide at x -215 and 215 stand 20
// apart, and 104 high at a step of 110 they stand 6 apart. Row 10 is centred at 500 - 1100 = -600
// and ends at -652, while the page-turning button starts at -712 + 48 = -664. A twelfth row, or a
// larger step, would run into that button.
constexpr float kRowStep = 110, kColumnX = 215, kFirstRowY = 500;
// The page-turning button under the grid, where both pages keep it.
constexpr eng::Vec2 kTurnAt{0, -712}, kTurnSize{600, 96};
constexpr const char* kNormal = "button_blue";
constexpr const char* kChosen = "button_green";
constexpr const char* kTurnFace = "button_orange";  // apart from the country buttons

// How each country of the layout names itself.
const std::map<std::string_view, std::string_view>& CountryNames() {
    // Built on the first call and kept. The views point at string literals, so nothing here can
    // dangle; a name made at run time could not be stored this way.
    static const std::map<std::string_view, std::string_view> names = {
        {"Russia", "Россия"},        {"Korea", "대한민국"},       {"America", "United States"},
        {"Japan", "日本"},            {"Brazil", "Brasil"},        {"Thailand", "ประเทศไทย"},
        {"Philippines", "Pilipinas"}, {"Indonesia", "Indonesia"},  {"Mexico", "México"},
        {"VietNam", "Việt Nam"},      {"France", "France"},        {"Germany", "Deutschland"},
        {"Turkey", "Türkiye"},        {"India", "भारत"},           {"Pakistan", "پاکستان"},
        {"Bengal", "বাংলাদেশ"},       {"SouthAfrica", "Suid-Afrika"}, {"Nigeria", "Nigeria"},
        {"Colombia", "Colombia"},     {"Argentina", "Argentina"},  {"SaudiArabia", "السعودية"},
        {"UnitedArabEmirates", "الإمارات"},
        {"Ethiopia", "ኢትዮጵያ"},      {"Kenya", "Kenya"},          {"Ghana", "Ghana"},
        {"Spain", "España"},          {"Italy", "Italia"},         {"Netherlands", "Nederland"},
        {"Romania", "România"},       {"Greece", "Ελλάδα"},        {"Poland", "Polska"},
        {"Sweden", "Sverige"},        {"Qatar", "قطر"},            {"Kuwait", "الكويت"},
        {"Egypt", "مصر"},             {"IndiaEnglish", "India (English)"},
    };
    return names;
}

// Falls back to the key itself when the table has no name, so a new country still gets a readable
// button and a warning in the log. The direction is asked of the key, not read from the text:
// names of right-to-left keys pass through ShapeArabic, the others are copied as they stand.
std::string ButtonLabel(std::string_view key) {
    const auto it = CountryNames().find(key);
    if (it == CountryNames().end()) {
        eng::Log::Warning("Language popup: no name for the country " + std::string(key) + "; its key is shown");
        return std::string(key);
    }
    return DirectionOf(key) == TextDirection::RightToLeft ? ShapeArabic(it->second) : std::string(it->second);
}

// The popup's image field for the button of country index `index`.
eng::Ref<eng::UIImage>* ButtonField(LanguagePopup& popup, int index) {
    // The order is the rule here: a field's position must equal the number CountryIndex gives its
    // country, because nothing else ties the two together. Swapping two entries would still
    // compile and would store each image under the other country. Index 0 is btn_Russia and 21 is
    // btn_UnitedArabEmirates; -1 or 22 gives nullptr.
    eng::Ref<eng::UIImage>* fields[] = {
        &popup.btn_Russia,      &popup.btn_Korea,       &popup.btn_America,  &popup.btn_Japan,
        &popup.btn_Brazil,      &popup.btn_Thailand,    &popup.btn_Philippines, &popup.btn_Indonesia,
        &popup.btn_Mexico,      &popup.btn_VietNam,     &popup.btn_France,   &popup.btn_Germany,
        &popup.btn_Turkey,      &popup.btn_India,       &popup.btn_Pakistan, &popup.btn_Bengal,
        &popup.btn_SouthAfrica, &popup.btn_Nigeria,     &popup.btn_Colombia, &popup.btn_Argentina,
        &popup.btn_SaudiArabia, &popup.btn_UnitedArabEmirates,
    };
    return index >= 0 && index < static_cast<int>(std::size(fields)) ? fields[index] : nullptr;
}
}  // namespace

void BuildLanguagePopup(eng::GameObject* popupRoot) {
    auto* popup = AddPopup<LanguagePopup>(popupRoot, popup_id::kLanguage, kPanel);
    eng::GameObject* panel = popup->animContainer->gameObject();
    // Both lists grow together, so they have equal length and one index serves for the normal and
    // the chosen face.
    for (int i = 0; i < kRedrawnLanguageButtons; ++i) {
        popup->ResNormal.push_back(CoreSprite(kNormal, 1.f));
        popup->ResChoose.push_back(CoreSprite(kChosen, 1.f));
    }
    popup->lab_Language = AddText(Child("Title", panel, {0, 660}, {800, 110}), 72, eng::TextAnchor::MiddleCenter, "Language");

    // Both pages fill the panel below the title; only one shows at a time.
    eng::GameObject* firstPage = Child("FirstPage", panel, {0, 0}, kPanel);
    eng::GameObject* morePage = Child("MorePage", panel, {0, 0}, kPanel);
    morePage->SetActive(false);
    popup->firstPage = firstPage;
    popup->morePage = morePage;
    popup->moreNormal = CoreSprite(kNormal, 1.f);
    popup->moreChosen = CoreSprite(kChosen, 1.f);
    auto addCountryButton = [popup](eng::GameObject* page, std::size_t i, const std::string& key) {
        // Even places go left and odd ones right, and the whole-number division gives the row. For
        // i = 5 that is x = 215 and row 2, so y = 500 - 220 = 280.
        const float x = i % 2 == 0 ? -kColumnX : kColumnX;
        const float y = kFirstRowY - kRowStep * static_cast<float>(i / 2);
        // The key is captured by copy because the click comes long after the loop's string is
        // gone.
        LabelButton button = AddLabelButton(page, "BtnLanguage" + key, {x, y}, kButton, kNormal, "",
                                            [popup, key] { popup->btn_language(key); });
        button.label->SetText(ButtonLabel(key));
        return button.button->GetComponent<eng::UIImage>();
    };
    const std::vector<std::string_view>& keys = LanguagePopupButtonKeys();
    for (std::size_t i = 0; i < keys.size(); ++i) {
        const std::string key(keys[i]);
        eng::UIImage* image = addCountryButton(firstPage, i, key);
        // A country without an index turns into -1, for which ButtonField has no field. Its button
        // is still built and still passes its key to btn_language; only the named field stays
        // unset.
        if (eng::Ref<eng::UIImage>* field = ButtonField(*popup, CountryIndex(key).value_or(-1))) *field = image;
    }
    const std::vector<std::string_view>& more = MoreLanguageKeys();
    // Counting starts again at 0, so this page fills from the top row like the first. Its images
    // are kept beside their keys in moreButtons instead of in named fields.
    for (std::size_t i = 0; i < more.size(); ++i) {
        const std::string key(more[i]);
        popup->moreButtons.push_back({key, addCountryButton(morePage, i, key)});
    }
    // Each turn button is a child of the page it leaves, so it shows and hides with that page and
    // both can stand at the same place.
    LabelButton toMore = AddLabelButton(firstPage, "BtnLanguageMore", kTurnAt, kTurnSize, kTurnFace, "", [popup] { popup->btn_more(); });
    toMore.label->SetText("More countries");
    popup->lab_More = toMore.label;
    LabelButton toFirst = AddLabelButton(morePage, "BtnLanguageBack", kTurnAt, kTurnSize, kTurnFace, "", [popup] { popup->btn_back(); });
    toFirst.label->SetText("Back");
    popup->lab_Back = toFirst.label;
    // Hung on the panel, not on a page, so it stays while the pages change. Its centre is {435,
    // 735}, 45 in from the panel's upper right corner.
    AddButton(panel, "BtnLanguageClose", kAnchorCentre, {kPanel.x / 2 - 45, kPanel.y / 2 - 45}, 100, "button_round_blue",
              "icon_close", [popup] { popup->btn_close(); });
    // The list reads from the upper right for a right-to-left key, and the close button takes the corner
    // where that reader ends.
    for (eng::GameObject* mirrored : {panel, firstPage, morePage}) MirrorForRightToLeft(mirrored);
}
