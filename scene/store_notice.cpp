#include "scene/store_notice.h"

#include "i18n/texts.h"
#include "platform/log.h"
#include "platform/scene.h"
#include "save/public.h"
#include "scene/ui_elements.h"

std::string StoreNoticeText(const std::string& countryKey, std::size_t slot) {
    std::optional<LocalizedTexts> texts = StoreNoticeTexts().Lookup(countryKey);
    if (!texts) texts = StoreNoticeTexts().Lookup(kDefaultCountryKey);
    return texts && slot < texts->texts.size() ? (*texts)[slot] : std::string();
}

void ShowStoreNotice(StoreNotice notice) {
    eng::GameObject* canvas = eng::Scene::Current().Find("Canvas");
    if (!canvas) {
        eng::Log::Warning("No canvas to show that progress is not saved on");
        return;
    }
    const std::size_t slot = notice == StoreNotice::ReadOnly ? StoreNoticeSlot::ReadOnly : StoreNoticeSlot::NotSaved;
    eng::GameObject* band = Element("StoreNotice", canvas, kAnchorTop, {0, -24}, {1000, 48});
    AddImage(band, "progress_track");
    eng::Text* label = AddText(Child("Text", band, {0, 0}, {960, 40}), 26, eng::TextAnchor::MiddleCenter,
                               StoreNoticeText(Public::Instance().Language, slot));
    label->bestFit = true;
    label->wrap = false;
}
