#pragma once
// The interface's screens, the popup root with its manager, and the wait overlay, on the root canvas.
//
// Call BuildScreensContent after the manager objects (GameManager, SpriteManager, ...) exist: the screen
// manager shows the home screen (the menu) as it is created, and the menu picks the game's mode at once and
// starts play 0.03 s later, by which time the rest of the scene must be built. Build the HUD under the
// returned game screen, and popups under the returned popup root with AddPopup.
//
// Adding a popup:
//     auto* popup = AddPopup<GameOverPopup>(screens.popupRoot, "gameOver", {900, 1100});
//     // ...fill popup->animContainer (the dialog panel) with its labels and buttons...
// The popup is built closed and opened by PopupManager::instance->Show("gameOver", ...).
#include "platform/math.h"
#include "platform/scene.h"
#include "ui/popup.h"
#include "ui/popup_manager.h"

#include <string>

class UIWait;
class VideoNotice;

struct ScreensContent {
    eng::GameObject* gameScreen = nullptr;  // the HUD goes under it
    eng::GameObject* popupRoot = nullptr;   // carries the PopupManager; popups go under it
    UIWait* wait = nullptr;                 // the wait overlay, above the popups
    VideoNotice* videoNotice = nullptr;     // says that no video came, above the wait overlay
};

// boardPlaying: the board the menu switches on when play starts.
ScreensContent BuildScreensContent(eng::GameObject* canvas, eng::GameObject* boardPlaying);

// The zoom easing of the dialogs: a slight overshoot before settling.
float PopupZoomCurve(float t);

// A closed dialog under the popup root: a dimmed backdrop over the whole screen that catches the pointer,
// and a centred panel of panelSize (the part that zooms in). Returns the popup object and its panel.
struct PopupFrame {
    eng::GameObject* object = nullptr;
    eng::RectTransform* panel = nullptr;
};
PopupFrame BuildPopupFrame(eng::GameObject* popupRoot, const std::string& name, eng::Vec2 panelSize);

// Builds the frame, adds the popup component P with its zoom settings and registers it under `id` with the
// popup root's manager. The popup's panel is popup->animContainer.
template <class P>
P* AddPopup(eng::GameObject* popupRoot, const std::string& id, eng::Vec2 panelSize,
            Popup::AnimType animType = Popup::AnimType::Zoom) {
    PopupFrame frame = BuildPopupFrame(popupRoot, id, panelSize);
    P* popup = frame.object->AddComponent<P>();
    popup->animType = animType;
    popup->animCurve = PopupZoomCurve;
    popup->animContainer = frame.panel;
    if (PopupManager* manager = popupRoot->GetComponent<PopupManager>()) manager->Register(id, popup);
    return popup;
}
