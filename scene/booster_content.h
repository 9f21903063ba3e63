#pragma once
// The boosters' scene set-up: their stocks, the hammer that swings at a struck cell, and on the game
// screen's HUD the count on each booster button, the glow of an armed hammer and the buttons' actions.
//
// Call after BuildHudContent, with the BoosterManager already in the scene.
#include "platform/scene.h"

class BoosterManager;

// worldRoot: where the hammer goes. hud: the HUD built by BuildHudContent, with "BtnHammer" and "BtnBack".
BoosterManager* BuildBoosterContent(eng::GameObject* worldRoot, eng::GameObject* hud);
