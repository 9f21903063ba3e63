/*
 * Ties a button to the screen manager: a click asks it to go back to the configured screen, and
 * its switching event decides when the button's canvas group fades.
 */
#include "ui/screen_back_button.h"

#include "platform/ui.h"
#include "ui/screen_manager.h"
#include "ui/ui_animation.h"

void ScreenBackButton::Start() {
    if (auto* button = GetComponent<eng::Button>()) {
        button->AddListener([self = eng::Ref<ScreenBackButton>(this)] {
            if (self)
                if (ScreenManager* screens = ScreenManager::Instance()) screens->Back(self->scene);
        });
    }
    CG()->alpha = alphaStart;
    if (ScreenManager* screens = ScreenManager::Instance())
        subscription_ = screens->OnSwitchingScreens.Add(
            [this](const std::string& from, const std::string& to) { OnSwitchingScreens(from, to); });
}

void ScreenBackButton::OnDestroy() {
    // Exists() is asked first because Instance() would search the scene for a manager, and warn
    // when it finds none.
    if (subscription_ && ScreenManager::Exists()) ScreenManager::Instance()->OnSwitchingScreens.Remove(subscription_);
    subscription_ = 0;
}

void ScreenBackButton::OnSwitchingScreens(const std::string& fromId, const std::string& toId) {
    const std::string& home = ScreenManager::Instance()->HomeScreenId();
    // A switch where neither side is home matches no branch and leaves the button as it is.
    if (toId == home) Fade(1, 0, false);
    else if (fromId == home) Fade(0, 1, true);
}

void ScreenBackButton::Fade(float from, float to, bool interactable) {
    // Set before the fade, so clicks change at once, even if no animation could be made.
    CG()->interactable = interactable;
    UIAnimation* fade = UIAnimation::Alpha(gameObject(), from, to, fadeDuration);
    if (!fade) return;
    fade->style = UIAnimation::Style::EaseOut;
    fade->startOnFirstFrame = true;
    fade->Play();
}
