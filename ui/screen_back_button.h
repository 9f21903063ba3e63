#pragma once
// A back button over the screens: it goes back to its screen when clicked, and fades out (and stops taking
// clicks) whenever the home screen comes in, fading in again when the player leaves home.
#include "platform/event.h"
#include "platform/scene.h"
#include "ui/ui_mono_behaviour.h"

#include <string>

class ScreenBackButton : public eng::ComponentOf<ScreenBackButton, UIMonoBehaviour> {
public:
    // Scene settings.
    float fadeDuration = 0.5f;
    std::string scene;      // the screen to go back to
    float alphaStart = 0;   // the button's group alpha at start

    void Start() override;
    void OnDestroy() override;

private:
    void OnSwitchingScreens(const std::string& fromId, const std::string& toId);
    void Fade(float from, float to, bool interactable);
    eng::Event<std::string, std::string>::Id subscription_ = 0;
};
