#pragma once
// A fresh interface scene (tests/ui's canvas on a 1080 x 1920 screen) with helpers to lay out screens and
// popups, advanced on a fixed 1/60 s step.
#include "tests/ui/ui_fixture.h"
#include "ui/popup_manager.h"
#include "ui/screen_manager.h"

#include <initializer_list>
#include <string>
#include <vector>

class ScreensTest : public UiTest {
protected:
    void Frames(int n) {
        for (int i = 0; i < n; ++i) Frame();
    }
    // Enough frames for `seconds` of game time to pass, and one more.
    void Seconds(float seconds) { Frames(static_cast<int>(seconds / kStep + 0.5f) + 1); }

    template <class S = Screen>
    S* MakeScreen(const std::string& id) {
        eng::GameObject* object = eng::CreateObject("Screen " + id, canvas->gameObject());
        object->AddComponent<eng::RectTransform>()->Stretch();
        S* screen = object->AddComponent<S>();
        screen->id = id;
        return screen;
    }

    static void Animate(Screen::TransitionInfo& info, Screen::TransitionInfo::Type type, float seconds) {
        info.animate = true;
        info.animationType = type;
        info.animationDuration = seconds;
    }

    // The manager is switched on only once its screens are listed, as the scene does it.
    ScreenManager* MakeScreenManager(const std::string& home, std::initializer_list<Screen*> list) {
        eng::GameObject* object = eng::CreateObject("ScreenManager");
        object->SetActive(false);
        auto* manager = object->AddComponent<ScreenManager>();
        manager->homeScreenId = home;
        for (Screen* s : list) manager->screens.emplace_back(s);
        object->SetActive(true);
        return manager;
    }

    static float Alpha(Screen* s) { return s->CG()->alpha; }
    static bool IsVisible(Screen* s) {
        const eng::CanvasGroup* g = s->CG();
        return g->alpha == 1.f && g->interactable && g->blocksRaycasts;
    }
    static bool IsInvisible(Screen* s) {
        const eng::CanvasGroup* g = s->CG();
        return g->alpha == 0.f && !g->interactable && !g->blocksRaycasts;
    }
};
