#pragma once
// The time mode's score bar: the bar with its progress label, the two gift boxes, the cash reward icon at
// its end and the coin that flies to the gold counter; and the TimeMode component that drives them.
//
// Call after BuildHudContent (the coins fly to its gold icon; a full bar's reward popup waits for its clear
// celebration) and before the first frame: TimeMode registers as the game mode in its start step, before
// the menu starts play.
#include "platform/scene.h"

class TimeMode;

// worldRoot: where the always-active TimeMode object goes. gameScreen: the screen the bar is shown on.
TimeMode* BuildTimeModeContent(eng::GameObject* worldRoot, eng::GameObject* gameScreen);
