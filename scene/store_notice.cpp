/*
 * Puts one line of translated words in a band at the top of the canvas and takes it away again.
 * The band is built at the first showing, then hidden and shown again. No pointer to it is kept:
 * showing, hiding and reading each find it by name.
 */
#include "scene/store_notice.h"

#include "i18n/texts.h"
#include "platform/log.h"
#include "platform/scene.h"
#include "platform/ui.h"
#include "save/public.h"
#include "scene/ui_elements.h"

namespace {

constexpr const char* kBandName = "StoreNotice";

std::size_t SlotOf(StoreNotice notice) {
    switch (notice) {
        case StoreNotice::ReadOnly: return StoreNoticeSlot::ReadOnly;
        case StoreNotice::NotSaved: return StoreNoticeSlot::NotSaved;
        case StoreNotice::WritesFailing: return StoreNoticeSlot::WritesFailing;
    }
    // Reached only by a value outside the enumerators.
    return StoreNoticeSlot::NotSaved;
}

eng::GameObject* Band() {
    eng::GameObject* canvas = eng::Scene::Current().Find("Canvas");
    return canvas ? canvas->FindChild(kBandName) : nullptr;
}

}  // namespace

// An unknown country key falls back to the default country's texts. The slot is checked against
// the list's size before indexing, so a short list gives an empty string.
std::string StoreNoticeText(const std::string& countryKey, std::size_t slot) {
    std::optional<LocalizedTexts> texts = StoreNoticeTexts().Lookup(countryKey);
    if (!texts) texts = StoreNoticeTexts().Lookup(kDefaultCountryKey);
    return texts && slot < texts->texts.size() ? (*texts)[slot] : std::string();
}

void ShowStoreNotice(StoreNotice notice) {
    const std::string words = StoreNoticeText(Public::Instance().Language, SlotOf(notice));
    // Shown again (writes that fail a second time), the band that is there takes the words.
    if (eng::GameObject* band = Band()) {
        // The band may have been hidden since, so the search has to include inactive objects.
        if (eng::Text* label = band->GetComponentInChildren<eng::Text>(eng::IncludeInactive::Yes)) label->SetText(words);
        band->SetActive(true);
        return;
    }
    eng::GameObject* canvas = eng::Scene::Current().Find("Canvas");
    if (!canvas) {
        eng::Log::Warning("No canvas to show that progress is not saved on");
        return;
    }
    eng::GameObject* band = Element(kBandName, canvas, kAnchorTop, {0, -24}, {1000, 48});
    AddImage(band, "progress_track");
    eng::Text* label = AddText(Child("Text", band, {0, 0}, {960, 40}), 26, eng::TextAnchor::MiddleCenter, words);
    label->bestFit = true;
    label->wrap = false;
}

void HideStoreNotice() {
    if (eng::GameObject* band = Band()) band->SetActive(false);
}

std::string StoreNoticeShown() {
    eng::GameObject* band = Band();
    // A hidden band keeps its last words, so its activity decides, not its text.
    if (!band || !band->activeInHierarchy()) return "";
    const eng::Text* label = band->GetComponentInChildren<eng::Text>();
    return label ? label->text() : "";
}
