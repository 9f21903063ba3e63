#include "ui/menu_screen.h"

#include "core/game_manager.h"
#include "platform/timer.h"
#include "presentation/sprite_manager.h"
#include "ui/screen_manager.h"

void MenuScreen::Show(Navigation, Immediacy) {
    SetGameMode();
    // The task is dropped if the menu goes away first, so it may refer to the menu directly.
    Timer::Schedule(this, kStartPlayDelay, [this] { StartPlay(); });
}

void MenuScreen::SetGameMode() {
    GameManager* game = GameManager::Instance();
    if (!game) return;
    game->SetBoardType(BoardType::Classic_10x10);
    game->SetGameMode(GameMode::TIME);
    if (SpriteManager* sprites = SpriteManager::Instance()) sprites->SetupImage();
    game->CurrentDataGameMode = DataGameMode::TIME_10X10;
}

void MenuScreen::StartPlay() {
    if (eng::GameObject* board = boardPlaying.get()) board->SetActive(true);
    if (ScreenManager* screens = ScreenManager::Instance()) screens->Show("game");
    if (GameManager* game = GameManager::Instance()) game->PlayGame(false);
}
