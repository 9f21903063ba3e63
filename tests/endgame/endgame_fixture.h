#pragma once
// The whole game over the host simulator (or no host), with its analytics log in a folder of the test's
// own, and the gestures a player makes on the dialogs: presses through the pointer.
#include "economy/game_over_popup.h"
#include "economy/turntable_script.h"
#include "host/analytics_log.h"
#include "host/cross_android_object.h"
#include "host/host_transports.h"
#include "platform/clock.h"
#include "platform/json.h"
#include "platform/time.h"
#include "save/saved_json.h"
#include "tests/endgame/stuck_game.h"
#include "tests/game/game_fixture.h"
#include "tests/support/temp_dir.h"
#include "tests/support/screen_point.h"
#include "ui/popup_manager.h"

#include <fstream>
#include <sstream>

class EndgameTest : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        eng::Log::SetConsoleEnabled(false);
        eng::Time::SetTimeScale(1);
        SkipTutorial();
    }
    void TearDown() override {
        GameFixture::TearDown();
        CrossAndroidObject::InstallTransport(nullptr);
        AnalyticsLog::SetDataFolder("");
        eng::Time::SetTimeScale(1);
        eng::Clock::ClearFixed();
    }

    // The host simulator of this scenario (docs/host-simulator.md), for the next launch.
    void UseSimulator(const std::string& scenario = "") {
        const std::string path = dir.File("scenario.txt");
        std::ofstream(path, std::ios::binary) << scenario;
        std::string error;
        std::unique_ptr<eng::HostTransport> simulator = MakeHostSimulator(path, error);
        ASSERT_TRUE(simulator) << error;
        CrossAndroidObject::InstallTransport(std::move(simulator));
        // A case run again in the same test starts a fresh log.
        std::filesystem::remove(dir.File(AnalyticsLog::kFileName));
        AnalyticsLog::SetDataFolder(dir.Path().string());
    }

    void SaveStuckGame(int score, int best) { eng::Prefs::Get().SetString("DataInGame", StuckGameJson(score, best)); }

    // Runs the game until the condition holds; false after `limit` seconds.
    template <class F>
    bool RunUntil(F condition, float limit) {
        for (int frame = 0; frame < static_cast<int>(limit * 60.f); ++frame) {
            if (condition()) return true;
            Frames(1);
        }
        return condition();
    }

    GameOverPopup* GameOverDialog() const {
        return PopupManager::instance ? dynamic_cast<GameOverPopup*>(PopupManager::instance->GetPopupById("gameOver")) : nullptr;
    }
    TurntableScript* Wheel() const {
        eng::GameObject* view = playing ? playing->turntableView.get() : nullptr;
        return view ? view->GetComponent<TurntableScript>() : nullptr;
    }

    // Launches on the stuck game and runs until the game-over popup is open and the interstitial it asked
    // for has ended.
    GameOverPopup* PlayToGameOver(int score, int best) {
        SaveStuckGame(score, best);
        Launch();
        GameOverPopup* popup = GameOverDialog();
        if (!popup || !RunUntil([&] { return popup->isShowing; }, 5)) return nullptr;
        RunUntil([] { return eng::Time::timeScale() > 0; }, 5);
        Seconds(0.5f);
        return popup;
    }

    // Presses and releases the pointer on the middle of the named interface object, a frame apart.
    void Press(const std::string& objectName) {
        const std::optional<eng::Vec2> point = ScreenCentreOf(objectName);
        ASSERT_TRUE(point) << objectName;
        const eng::Vec2 at = *point;
        eng::Input::PointerDown(at);
        Frames(1);
        eng::Input::PointerUp(at);
        Frames(1);
    }

    // The analytics events written so far, by name (with the "coral_" prefix).
    int EventCount(const std::string& event) const {
        std::ifstream in(dir.File(AnalyticsLog::kFileName));
        int count = 0;
        for (std::string line; std::getline(in, line);) {
            eng::Json j = eng::Json::parse(line, nullptr, false);
            if (j.is_object() && j.value("event", "") == event) ++count;
        }
        return count;
    }

    TempDir dir;
};
