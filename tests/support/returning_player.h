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

// The same with the score bar filled to `fillTimer` (0..1): a full bar opens the reward popup.
inline std::string ReturningPlayerSetting(float fillTimer) {
    GameSetting setting = GameSetting::FirstLaunch();
    setting.tutorialClassic = false;
    setting.fillTimer = fillTimer;
    return ToJson(setting);
}
