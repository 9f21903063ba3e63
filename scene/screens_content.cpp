// The menu and game screens, the popup root and the wait overlay, stacked on the root canvas in that order
// so that popups cover the screens and the overlay covers everything.
#include "scene/screens_content.h"

#include "platform/ui.h"
#include "presentation/ui_wait.h"
#include "presentation/video_notice.h"
#include "scene/core_sprites.h"
#include "scene/safe_area.h"
#include "scene/ui_elements.h"
#include "ui/menu_screen.h"
#include "ui/screen_manager.h"

#include <cmath>

namespace {
constexpr float kGameScreenFadeIn = 0.35f, kGameScreenFadeOut = 0.2f;
constexpr eng::Color kBackdrop{0.02f, 0.04f, 0.12f, 0.6f};
constexpr float kSpinnerSize = 160;
constexpr float kNoticeY = 420;  // from the bottom: over the tray, clear of the dialogs' buttons
constexpr float kCancelY = 300;  // from the safe area's bottom

eng::GameObject* FullScreen(const std::string& name, eng::GameObject* parent) {
    eng::GameObject* object = eng::CreateObject(name, parent);
    object->AddComponent<eng::RectTransform>()->Stretch();
    return object;
}

// A dimmed layer over the whole screen that keeps touches from what lies below.
void AddBackdrop(eng::GameObject* object) {
    auto* dim = object->AddComponent<eng::UIImage>();
    dim->color = kBackdrop;
    dim->raycastTarget = true;
}

eng::GameObject* Centred(const std::string& name, eng::GameObject* parent, eng::Vec2 size) {
    eng::GameObject* object = eng::CreateObject(name, parent);
    auto* rect = object->AddComponent<eng::RectTransform>();
    rect->sizeDelta = size;
    return object;
}

template <class S>
S* AddScreen(eng::GameObject* canvas, const std::string& name, const std::string& id) {
    S* screen = FullScreen(name, canvas)->AddComponent<S>();
    screen->id = id;
    return screen;
}

void Fade(Screen::TransitionInfo& info, float seconds, UIAnimation::Style style) {
    info.animate = true;
    info.animationType = Screen::TransitionInfo::Type::Fade;
    info.animationDuration = seconds;
    info.animationStyle = style;
}

UIWait* BuildWaitOverlay(eng::GameObject* canvas) {
    eng::GameObject* object = FullScreen("Wait", canvas);
    object->SetActive(false);
    AddBackdrop(object);
    auto* wait = object->AddComponent<UIWait>();
    auto* spinner = Centred("Spinner", object, {kSpinnerSize, kSpinnerSize})->AddComponent<eng::UIImage>();
    spinner->sprite = CoreSprite("spinner", 1.f);
    spinner->raycastTarget = false;
    wait->loading = spinner;
    // Low on the screen, shown once the wait has gone on for a while: clear of the dialog's own buttons,
    // which the overlay covers.
    eng::GameObject* safe = FullScreen("SafeArea", object);
    KeepInSafeArea(safe);
    eng::GameObject* holder = Element("Cancel", safe, kAnchorBottom, {0, kCancelY}, {360, 120});
    LabelButton cancel = AddLabelButton(holder, "BtnVideoCancel", {0, 0}, {360, 120}, "button_blue", "",
                                        [wait] { wait->btn_Cancel(); });
    cancel.button->gameObject()->SetActive(false);
    wait->cancelButton = cancel.button->gameObject();
    wait->cancelLabel = cancel.label;
    return wait;
}

// A dark plate near the bottom with the line on it, over everything but taking no touch.
VideoNotice* BuildVideoNotice(eng::GameObject* canvas) {
    eng::GameObject* object = Element("VideoNotice", canvas, kAnchorBottom, {0, kNoticeY}, {920, 150});
    object->SetActive(false);
    auto* notice = object->AddComponent<VideoNotice>();
    notice->group = object->AddComponent<eng::CanvasGroup>();
    notice->group->blocksRaycasts = false;
    AddImage(object, "progress_track")->color = eng::Color(0.02f, 0.04f, 0.12f, 0.92f);
    eng::Text* label = AddText(Child("Label", object, {0, 0}, {860, 130}), 38, eng::TextAnchor::MiddleCenter, "");
    label->bestFit = true;
    label->bestFitMinSize = 24;
    notice->label = label;
    return notice;
}
}  // namespace

float PopupZoomCurve(float t) {
    // Back-out easing: past full size by about a tenth, then settling.
    constexpr float kOvershoot = 1.70158f;
    const float u = t - 1;
    return 1 + (kOvershoot + 1) * u * u * u + kOvershoot * u * u;
}

PopupFrame BuildPopupFrame(eng::GameObject* popupRoot, const std::string& name, eng::Vec2 panelSize) {
    eng::GameObject* object = FullScreen(name, popupRoot);
    object->SetActive(false);
    AddBackdrop(object);
    // The backdrop dims the whole screen; the panel stays centred in the part clear of a notch.
    eng::GameObject* safe = FullScreen("SafeArea", object);
    KeepInSafeArea(safe);
    eng::GameObject* panel = Centred("Panel", safe, panelSize);
    auto* face = panel->AddComponent<eng::UIImage>();
    face->sprite = CoreSprite("board_frame", 1.f);
    if (face->sprite && face->sprite->HasBorder()) face->type = eng::UIImage::Type::Sliced;
    return {object, panel->GetComponent<eng::RectTransform>()};
}

ScreensContent BuildScreensContent(eng::GameObject* canvas, eng::GameObject* boardPlaying) {
    ScreensContent out;

    auto* menu = AddScreen<MenuScreen>(canvas, "MenuScreen", "menu");
    menu->boardPlaying = boardPlaying;
    auto* game = AddScreen<GameScreen>(canvas, "GameScreen", "game");
    Fade(game->showTransition, kGameScreenFadeIn, UIAnimation::Style::EaseOut);
    Fade(game->hideTransition, kGameScreenFadeOut, UIAnimation::Style::EaseIn);
    out.gameScreen = game->gameObject();

    out.popupRoot = FullScreen("Popups", canvas);
    out.popupRoot->AddComponent<PopupManager>();
    out.wait = BuildWaitOverlay(canvas);
    out.videoNotice = BuildVideoNotice(canvas);

    // Created last and switched on once its screens are listed: its creation step shows the home screen.
    eng::GameObject* managerObject = eng::CreateObject("ScreenManager", canvas);
    managerObject->SetActive(false);
    auto* screens = managerObject->AddComponent<ScreenManager>();
    screens->homeScreenId = "menu";
    screens->screens = {menu, game};
    managerObject->SetActive(true);
    return out;
}
