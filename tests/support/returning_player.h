#pragma once
// The stored settings of a player who has played before: the first launch's settings with the first-game
// tutorial done, so that a game starts straight away.
#include "save/saved_json.h"
#include "save/saved_records.h"

#include <string>

inline std::string ReturningPlayerSetting() {
    GameSetting setting = GameSetting::FirstLaunch();
    setting.tutorialClassic = false;
    return ToJson(setting);
}
