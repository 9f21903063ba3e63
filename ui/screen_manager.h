#pragma once
// Switches between the full-screen panels by id, one current at a time, and keeps a back stack of the ids
// left behind by forward navigation.
#include "platform/event.h"
#include "platform/scene.h"
#include "ui/screen.h"
#include "core/singleton_component.h"

#include <string>
#include <vector>

class ScreenManager : public SingletonComponent<ScreenManager> {
public:
    // Scene settings.
    std::string homeScreenId = "main";  // shown at start and by Home()
    std::vector<eng::Ref<Screen>> screens;

    std::vector<std::string> backStack;  // oldest first
    eng::Ref<Screen> currentScreen;
    eng::Event<std::string, std::string> OnSwitchingScreens;  // (from id, to id) when a current screen is replaced
    eng::Event<std::string> OnShowingScreen;                  // (id) after a screen is shown

    std::string CurrentScreenId() const;
    const std::string& HomeScreenId() const { return homeScreenId; }
    // Whether the menu screen is the current one.
    bool MainScreen() const { return CurrentScreenId() == "menu"; }

    // Hides every screen at once, then shows the home screen without animation.
    void Awake() override;

    // Forward to screen `id`, animated; nothing when it is already current.
    void Show(const std::string& id);
    // The full change: hides the current screen (remembering its id when going forward) and shows `id`.
    // False (with an error line, nothing changed) when there is no such screen.
    bool Show(const std::string& id, Navigation navigation, Immediacy immediacy);
    // Back to screen `scene` (the argument, not necessarily the stack's top), dropping one stack entry.
    void Back(const std::string& scene);
    // Back to the home screen; the stack is emptied.
    void Home();
    void ClearBackStack() { backStack.clear(); }
    Screen* GetScreenById(const std::string& id) const;

    void OnCloned(const eng::CloneMap& map) override {
        map.Remap(screens);
        map.Remap(currentScreen);
    }
};
