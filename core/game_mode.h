#pragma once
// A game mode adds its own rules to the shared puzzle: the core tells it about game start, placements,
// clearings, score changes and leaving, and asks whether the tray slides. Modes register with the play
// controller (PlayingManager::AddGameMode) in their start step.
#include "save/game_enums.h"

class IGameMode {
public:
    virtual ~IGameMode() = default;
    virtual GameMode GetGameMode() = 0;
    // True: the pieces behind a freed slot move down and a new one enters the last slot.
    virtual bool NextPiece() = 0;
    virtual void Setup() = 0;
    virtual void ActionPlacePiece() = 0;
    virtual void ActionDestroyBlock() = 0;
    virtual void Reset() = 0;
    virtual void ReturnHome() = 0;
    virtual void UpdateScoreProcess(int value) = 0;
    virtual void ShowIcon2() = 0;
};
