#pragma once
// The content around the end of a game and the lucky wheel: the game-over popup ("gameOver") with its
// rating view, the floating score template, the lucky-wheel view the play controller opens at zero steps,
// the language popup ("Language"), and the settings popup ("Setting") with the button on the game screen
// that opens it (the language popup is reached from the settings popup).
//
// Call BuildEndgameContent after the screens, the HUD and the manager objects exist.
#include "platform/scene.h"
#include "scene/screens_content.h"

void BuildEndgameContent(eng::GameObject* root, const ScreensContent& screens);

// The parts, each built closed. Fill PrefabsManager::suspendedText, PlayingManager::turntableView.
eng::GameObject* BuildFloatingScoreTemplate(eng::GameObject* root);
eng::GameObject* BuildLuckyWheelView(eng::GameObject* popupRoot);
void BuildGameOverPopup(eng::GameObject* popupRoot);
void BuildLanguagePopup(eng::GameObject* popupRoot);
// The settings popup, and the settings button on the game screen that opens it.
void BuildSettingPopup(eng::GameObject* popupRoot, eng::GameObject* gameScreen);
