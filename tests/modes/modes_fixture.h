#pragma once
// The whole scene on a memory store, as the game builds it, with a returning player's settings, and helpers
// for the score bar and the boosters.
#include "ui/popup_ids.h"
#include "tests/game/game_fixture.h"
#include "tests/support/saved_tray.h"

#include "core/board_container.h"
#include "core/piece_manager.h"
#include "modes/booster_manager.h"
#include "modes/time_mode.h"
#include "platform/render.h"
#include "save/saved_json.h"
#include "ui/popup_manager.h"

#include <algorithm>
#include <functional>
#include <string>

class ModesFixture : public GameFixture {
protected:
    // A returning player whose score bar stands at `fill`; `rewardsCount` < 0 leaves "RewardsCount" unstored.
    void ReturningPlayer(float fill, int rewardsCount = -1) {
        GameSetting setting;
        setting.machineShock = true;
        setting.fillTimer = fill;
        eng::Prefs::Get().SetString("GameSetting", ToJson(setting));
        if (rewardsCount >= 0) eng::Prefs::Get().SetInt(TimeMode::kRewardsCountKey, rewardsCount);
    }

    // Launches and lets the start-of-game bar animation end.
    void LaunchAndSettle(const std::function<void()>& beforeStart = nullptr) {
        Launch(beforeStart);
        Seconds(0.5f);
    }

    // The app stops and starts again on the same store.
    void Relaunch() {
        eng::Scene::Current().Clear();
        Public::Reset();
        LaunchAndSettle();
    }

    TimeMode* Bar() const { return dynamic_cast<TimeMode*>(playing->CurrentGameMode()); }
    BoosterManager* Boosters() const { return BoosterManager::Instance(); }
    BoardContainer* Board() const { return playing->GetCurrentBoard(); }
    BlockBoard* Cell(int index) const { return Board()->GetAllBlocks()[static_cast<std::size_t>(index)].get(); }

    // Fills cells as a resumed game does: shown, in the play grid and in the saved filled-cells list.
    void Fill(std::initializer_list<int> cells) {
        for (int index : cells) {
            playing->gridInGame.Put(Board()->VisibleBlock(index, true));
            game->currentDataMode->blocksModeIndex.push_back(index);
        }
    }
    // Launches with a single square first in the tray, the bar at `fill`, and the row and/or the column
    // through `cell` full but for it; returns the cell, where the square completes them.
    const BlockBoard* LaunchWithLinesThrough(int cell, float fill, bool row, bool column) {
        ReturningPlayer(fill, 0);
        StoreTray({0, -1, -1, -1});
        LaunchAndSettle();
        const BlockBoard* landing = Cell(cell);
        for (int i = 0; i < 100; ++i)
            if (i != cell && ((row && Cell(i)->y == landing->y) || (column && Cell(i)->x == landing->x))) Fill({i});
        return landing;
    }
    // An undo step as a placement of one square on `cell` records it: undoing it empties the cell.
    void PlacedOneSquareOn(int cell) {
        Fill({cell});
        DataPlacePiece step;
        step.blocksHideIndex = {cell};
        step.pieces = PieceManager::Instance()->TrayPieceIDs();
        game->currentDataMode->AddDataPlacePiece(step);
    }

    int Gold() const { return Public::Instance().localStorage.Gold(); }
    int Stored(const std::string& key) const { return eng::Prefs::Get().GetInt(key, -1); }
    float StoredFill() const {
        GameSetting setting;
        std::string error;
        EXPECT_TRUE(ParseGameSetting(eng::Prefs::Get().GetString("GameSetting", ""), setting, error)) << error;
        return setting.fillTimer;
    }
    static int Played(const std::string& id) {
        return static_cast<int>(std::count(eng::Audio::PlayedLog().begin(), eng::Audio::PlayedLog().end(), id));
    }
    // How often the reward popup was asked for: opened when the scene has it, else refused by the manager.
    static int RewardPopupRequests(const eng::LogCapture& log) {
        int opened = 0;
        if (PopupManager* popups = PopupManager::instance.get()) {
            Popup* reward = popups->GetPopupById(popup_id::kReward);
            for (const auto& open : popups->activePopups) opened += reward && open.get() == reward;
        }
        return opened + log.Count("Popup with id Wangzhuan does not exist");
    }

    // A tap on the screen: pressed in one frame, released in the next.
    void TapScreen(eng::Vec2 at) {
        eng::Input::PointerDown(at);
        Frames(1);
        eng::Input::PointerUp(at);
        Frames(1);
    }
    void TapWorld(eng::Vec2 world) { TapScreen(eng::Camera::Main()->WorldToScreen(world)); }
    void TapCell(int index) { TapWorld(Cell(index)->gameObject()->position().xy()); }
    // A tap on an interface element, found by name.
    void TapControl(const std::string& name) {
        eng::GameObject* object = eng::Scene::Current().Find(name);
        ASSERT_NE(object, nullptr) << name;
        TapScreen(eng::Canvas::RootOf(object)->CanvasToScreen(object->GetComponent<eng::RectTransform>()->WorldRect().center()));
    }
};
