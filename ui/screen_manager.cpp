/*
 * All navigation here ends in the three-argument Show, which finds the target, hides the current
 * screen, announces the switch, shows the new screen and records it as current. Back and Home call
 * it with backward navigation and touch the stack only when it succeeds.
 */
#include "ui/screen_manager.h"

#include "platform/log.h"

#include <algorithm>

std::string ScreenManager::CurrentScreenId() const {
    const Screen* current = currentScreen.get();
    return current ? current->id : std::string();
}

void ScreenManager::Awake() {
    SetInstance();
    backStack.clear();
    for (const eng::Ref<Screen>& ref : screens) {
        Screen* screen = ref.get();
        if (!screen) continue;
        // Called for its side effect: the canvas group exists before Initialize runs.
        screen->CG();
        screen->Initialize();
        screen->gameObject()->SetActive(true);
        screen->Hide(Navigation::Forward, Immediacy::Immediate);
    }
    Show(homeScreenId, Navigation::Forward, Immediacy::Immediate);
}

Screen* ScreenManager::GetScreenById(const std::string& id) const {
    for (const eng::Ref<Screen>& ref : screens)
        if (Screen* screen = ref.get(); screen && screen->id == id) return screen;
    eng::Log::Error("[ScreenTransitionController] No Screen exists with the id " + id);
    return nullptr;
}

void ScreenManager::Show(const std::string& id) {
    if (CurrentScreenId() == id) return;
    Show(id, Navigation::Forward, Immediacy::Animated);
}

bool ScreenManager::Show(const std::string& id, Navigation navigation, Immediacy immediacy) {
    // Looked up before anything is hidden, so an unknown id leaves the current screen up.
    Screen* next = GetScreenById(id);
    if (!next) {
        eng::Log::Error("[ScreenController] Could not find screen with the given screenId: " + id);
        return false;
    }
    if (Screen* current = currentScreen.get()) {
        current->Hide(navigation, immediacy);
        // An id is stacked once: leaving "main" forward with main, map on the stack keeps it main,
        // map.
        if (navigation == Navigation::Forward &&
            std::find(backStack.begin(), backStack.end(), current->id) == backStack.end())
            backStack.push_back(current->id);
        // Listeners still find the old screen in currentScreen here; those of OnShowingScreen find
        // the new one.
        OnSwitchingScreens.Raise(current->id, id);
    }
    next->Show(navigation, immediacy);
    currentScreen = next;
    OnShowingScreen.Raise(id);
    return true;
}

void ScreenManager::Back(const std::string& scene) {
    if (backStack.empty()) {
        eng::Log::Warning("[ScreenController] There is no screen on the back stack to go back to.");
        return;
    }
    if (scene.empty()) return;
    // A target that does not exist changes nothing, the stack included.
    if (Show(scene, Navigation::Back, Immediacy::Animated)) backStack.pop_back();
}

void ScreenManager::Home() {
    if (CurrentScreenId() == homeScreenId) return;
    if (Show(homeScreenId, Navigation::Back, Immediacy::Animated)) backStack.clear();
}
