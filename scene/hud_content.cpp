// The game screen's HUD: best score (left), score (centre) and gold with its get-gold button (right) along
// the top; the stamina panel under the best score; the rotate button and the two booster buttons along
// the bottom. Positions are canvas units from the top or bottom edge.
#include "core/game_manager.h"
#include "core/playing_manager.h"
#include "economy/physical_script.h"
#include "scene/core_scene.h"
#include "scene/core_sprites.h"
#include "scene/ui_elements.h"
#include "platform/ui.h"

#include <string>

namespace {
PhysicalScript* BuildStaminaPanel(eng::GameObject* hud) {
    eng::GameObject* panel = Element("Physical", hud, kAnchorTop, {-330, -250}, {300, 110});
    AddImage(Child("Icon", panel, {-105, 0}, {80, 80}), "icon_energy");
    auto* script = panel->AddComponent<PhysicalScript>();
    script->physicalNumberText = AddText(Child("Number", panel, {-5, 0}, {110, 50}), 44, eng::TextAnchor::MiddleLeft, "");
    script->physicalTitleText = AddText(Child("Title", panel, {100, 0}, {100, 40}), 28, eng::TextAnchor::MiddleLeft, "");
    eng::GameObject* bg = Child("ClockBg", panel, {40, -30}, {180, 40});
    AddImage(bg, "progress_track");
    script->physicalBg = bg;
    eng::GameObject* clock = Child("Clock", panel, {-30, -30}, {34, 34});
    AddImage(clock, "icon_energy");
    script->physicalClock = clock;
    script->physicalClockText = AddText(Child("ClockText", panel, {60, -30}, {140, 40}), 28, eng::TextAnchor::MiddleCenter, "00:00");
    return script;
}
}  // namespace

eng::GameObject* BuildHudContent(eng::GameObject* canvasParent) {
    eng::GameObject* hud = eng::CreateObject("Hud", canvasParent);
    hud->AddComponent<eng::RectTransform>()->Stretch();

    eng::GameObject* best = Element("BestScore", hud, kAnchorTop, {-330, -120}, {300, 90});
    AddImage(Child("Star", best, {-110, 0}, {70, 70}), "star");
    eng::Text* bestText = AddText(Child("Value", best, {40, 0}, {220, 80}), 48, eng::TextAnchor::MiddleLeft, "0");

    eng::GameObject* score = Element("Score", hud, kAnchorTop, {0, -150}, {360, 140});
    eng::Text* scoreText = AddText(score, 110, eng::TextAnchor::MiddleCenter, "0");

    eng::GameObject* gold = Element("Gold", hud, kAnchorTop, {330, -120}, {320, 90});
    AddImage(gold, "progress_track");
    AddImage(Child("Coin", gold, {-125, 0}, {76, 76}), "coin");
    eng::Text* goldText = AddText(Child("Value", gold, {-5, 0}, {170, 80}), 46, eng::TextAnchor::MiddleCenter, "0");
    auto* getGold = AddButton(gold, "BtnGetGold", kAnchorRight, {-40, 0}, 70, "button_round_green", "icon_plus",
                              [] { GameManager::Instance()->btn_GetGold(); });

    PhysicalScript* stamina = BuildStaminaPanel(hud);

    auto* rotate = AddButton(hud, "BtnRotate", kAnchorBottom, {-250, 150}, 150, "button_round_blue", "icon_rotate",
                             [] { GameManager::Instance()->btn_Rotate(); });
    // The boosters' own code gives these two their actions.
    auto* back = AddButton(hud, "BtnBack", kAnchorBottom, {0, 150}, 150, "button_round_orange", "icon_step_back", nullptr);
    auto* hammer = AddButton(hud, "BtnHammer", kAnchorBottom, {250, 150}, 150, "button_round_orange", "icon_hammer", nullptr);

    if (GameManager* game = ContentManager<GameManager>("GameManager")) {
        game->bestScoreText = bestText;
        game->currentScoreText = scoreText;
        game->lab_Gold = goldText;
        game->buttonsInGame = {rotate, getGold, back, hammer};
    }
    if (PlayingManager* playing = ContentManager<PlayingManager>("PlayingManager")) playing->physical = stamina;
    return hud;
}
