// The loading screen on a canvas of its own above everything: the game's background, the logo, the
// progress bar, the consent line with its tick box near the bottom, and the consent question over it all.
// Positions are canvas units from the anchor each element names.
#include "scene/startup_content.h"

#include "platform/ui.h"
#include "scene/core_sprites.h"
#include "scene/screens_content.h"
#include "scene/ui_elements.h"
#include "startup/agreement_select.h"
#include "startup/consent_row.h"
#include "startup/loading.h"
#include "startup/textlink.h"
#include "startup/under_line_text.h"
#include "ui/piece_input.h"

namespace {
constexpr int kLoadingCanvasOrder = 100;  // above the game's canvas, its popups and the wait overlay
constexpr int kLogoCount = 35;
constexpr eng::Vec2 kLogoSize{440, 440};
constexpr float kLogoY = 180, kBarY = -330;
constexpr eng::Vec2 kBarSize{760, 44};
constexpr float kConsentY = 170, kConsentWidth = 720, kConsentSize = 34;
constexpr float kTickSize = 64, kTickGap = 12;
constexpr eng::Vec2 kQuestionPanel{880, 900};
constexpr eng::Color kConsentColor{1, 1, 1, 0.92f};
// The sea behind the consent line is a light teal: the line and its links stand on a dark band of their
// own so that they keep a contrast of at least 4.5:1 whatever the link colour.
constexpr eng::Color kConsentBacking{0.02f, 0.07f, 0.2f, 0.78f};

eng::GameObject* Stretched(const std::string& name, eng::GameObject* parent) {
    eng::GameObject* object = eng::CreateObject(name, parent);
    object->AddComponent<eng::RectTransform>()->Stretch();
    return object;
}

eng::GameObject* BuildQuestion(eng::GameObject* loadingObject, Loading* loading) {
    PopupFrame frame = BuildPopupFrame(loadingObject, "PolicyView", kQuestionPanel);
    eng::GameObject* panel = frame.panel->gameObject();
    auto* view = frame.object->AddComponent<AgreementSelect>();
    view->title = AddText(Child("Title", panel, {0, 330}, {780, 110}), 60, eng::TextAnchor::MiddleCenter, "Enter The Game？");
    eng::Text* content = AddText(Child("Content", panel, {0, 60}, {760, 400}), 38, eng::TextAnchor::MiddleCenter, "");
    content->fontStyle = eng::FontStyle::Regular;
    content->bestFit = true;
    content->bestFitMinSize = 24;
    view->content = content;
    LabelButton yes = AddLabelButton(panel, "BtnYes", {0, -230}, {520, 130}, "button_green", "",
                                     [loading] { loading->policyViewBut(1); });
    view->yesText = yes.label;
    // The no answer looks like a link: an underlined word without a button face.
    eng::GameObject* no = Child("BtnNo", panel, {0, -370}, {360, 80});
    auto* noFace = no->AddComponent<eng::UIImage>();
    noFace->color = eng::Color::Clear();
    no->AddComponent<eng::Button>()->AddListener([loading] { loading->policyViewBut(0); });
    eng::Text* noLabel = AddText(Child("Label", no, {0, 0}, {360, 70}), 40, eng::TextAnchor::MiddleCenter, "No");
    noLabel->color = eng::Color::FromHex(0xC9D6F2);
    noLabel->wrap = false;
    view->noText = noLabel;
    auto* underline = no->AddComponent<UnderLineText>();
    underline->text = noLabel;
    view->noBut = no;
    return frame.object;
}
}  // namespace

Loading* BuildLoadingContent(eng::GameObject* root) {
    eng::GameObject* canvasObject = eng::CreateObject("LoadingCanvas", root);
    canvasObject->AddComponent<eng::Canvas>()->sortingOrder = kLoadingCanvasOrder;
    canvasObject->AddComponent<eng::RectTransform>();

    eng::GameObject* object = Stretched("Loading", canvasObject);
    // The whole screen catches the pointer: nothing of the game below can be touched while it shows.
    AddImage(object, "background", PointerTarget::Catches);
    object->AddComponent<PieceInputBlocker>();
    auto* loading = object->AddComponent<Loading>();

    eng::GameObject* logo = Element("Logo", object, kAnchorCentre, {0, kLogoY}, kLogoSize);
    loading->loadIcon = AddImage(logo, "logo");
    // The logo carries no words, so every country shows the same picture.
    loading->loadIcons.assign(kLogoCount, CoreSprite("logo", 1.f));

    eng::GameObject* track = Element("Progress", object, kAnchorCentre, {0, kBarY}, kBarSize);
    AddImage(track, "progress_track");
    eng::UIImage* fill = AddImage(Child("Fill", track, {0, 0}, {kBarSize.x - 12, kBarSize.y - 12}), "progress_fill");
    fill->type = eng::UIImage::Type::Filled;
    fill->fillMethod = eng::UIImage::FillMethod::Horizontal;
    fill->fillAmount = 0;
    loading->gress = fill;

    // The tick box and the consent line side by side, centred together, the box where reading starts; on
    // later launches, without the box, the line alone is centred.
    eng::GameObject* backing = Element("ConsentBacking", object, kAnchorBottom, {0, kConsentY}, {kConsentWidth + kTickGap + kTickSize + 60, 150});
    backing->AddComponent<eng::UIImage>()->color = kConsentBacking;
    eng::GameObject* row = Element("ConsentRow", object, kAnchorBottom, {0, kConsentY}, {kConsentWidth + kTickGap + kTickSize, 130});
    auto* group = row->AddComponent<eng::HorizontalLayoutGroup>();
    group->spacing = kTickGap;
    group->childAlignment = eng::TextAnchor::MiddleCenter;
    group->childForceExpandWidth = group->childForceExpandHeight = false;

    // Ticked at start, as the player's agreement is assumed until the box is cleared.
    eng::GameObject* tick = Element("PrivacyTick", row, kAnchorCentre, {0, 0}, {kTickSize, kTickSize});
    loading->privatySelectImage = {CoreSprite("tick_box_off", 1.f), CoreSprite("tick_box_on", 1.f)};
    AddImage(tick, "tick_box_on", PointerTarget::Catches);
    tick->AddComponent<eng::Button>()->AddListener([loading] { loading->agreeBut(); });
    loading->privatySelectBut = tick;
    row->AddComponent<ConsentRow>()->tick = tick;

    eng::GameObject* consent = Element("Consent", row, kAnchorCentre, {0, 0}, {kConsentWidth, 130});
    auto* line = consent->AddComponent<Textlink>();
    line->fontSize = kConsentSize;
    line->alignment = eng::TextAnchor::MiddleCenter;
    line->color = kConsentColor;
    loading->privatyLabel = line;

    loading->policyView = BuildQuestion(object, loading);
    return loading;
}
