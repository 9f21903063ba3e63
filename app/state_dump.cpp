#include "app/state_dump.h"

#include "app/play_driver.h"
#include "core/game_manager.h"
#include "platform/json.h"
#include "save/public.h"

std::string DumpStateJson(int placements) {
    eng::Json out = eng::Json::object();
    GameManager* game = eng::Scene::Current().FindFirst<GameManager>();
    PlaySnapshot s = TakeSnapshot();
    out["score"] = game ? game->currentScore : 0;
    out["best"] = game ? game->bestScore : 0;
    out["gold"] = Public::Instance().localStorage.Gold();
    out["steps"] = Public::Instance().localStorage.PhysicalNumber();
    eng::Json filled = eng::Json::array();
    for (int i = 0; i < 100; ++i)
        if (s.filled[static_cast<std::size_t>(i)]) filled.push_back(i);
    out["filled"] = filled;
    out["tray"] = {s.tray[0], s.tray[1], s.tray[2]};
    out["hold"] = s.hold;
    out["gameOver"] = s.gameOver;
    out["placements"] = placements;
    return eng::DumpJson(out);
}
