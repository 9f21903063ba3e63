#pragma once
// The menu screen. It is never displayed: the game is always played in the time mode on the 10×10 board,
// so when the menu is shown it picks that mode and, a moment later, starts play on the game screen.
#include "platform/routine.h"
#include "platform/scene.h"
#include "ui/screen.h"

class MenuScreen : public eng::ComponentOf<MenuScreen, Screen> {
public:
    static constexpr float kStartPlayDelay = 0.03f;  // seconds

    eng::Ref<eng::GameObject> boardPlaying;  // the game board, activated when play starts

    void Show(Navigation navigation, Immediacy immediacy) override;

    void OnCloned(const eng::CloneMap& map) override {
        Screen::OnCloned(map);
        map.Remap(boardPlaying);
    }

private:
    // The one place where the game's mode and board are chosen.
    static void SetGameMode();
    void StartPlay();
};
