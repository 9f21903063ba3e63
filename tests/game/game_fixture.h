#pragma once
// The whole scene as the game builds it, on a memory store, ticked at a fixed 1/60 s.
#include "core/game_manager.h"
#include "core/playing_manager.h"
#include "platform/audio.h"
#include "platform/frame.h"
#include "platform/input.h"
#include "platform/log.h"
#include "platform/prefs.h"
#include "platform/random.h"
#include "platform/scene.h"
#include "platform/screen.h"
#include "save/public.h"
#include "scene/scene.h"
#include "tests/support/counting_store.h"
#include "tests/support/loading_screen.h"
#include "tests/support/fixed_step.h"
#include "tests/support/returning_player.h"
#include "ui/menu_screen.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

class GameFixture : public ::testing::Test {
protected:
    static constexpr float kStep = fixed_step::kStep;

    void SetUp() override {
        eng::Scene::Current().Clear();
        eng::Input::Reset();
        eng::Audio::Reset();
        eng::Random::Seed(42);
        eng::Screen::Set(1080, 2340, {0, 0, 1080, 2340});
        auto counting = std::make_unique<CountingStore>(eng::MakeMemoryPrefStore());
        store = counting.get();
        eng::Prefs::Install(std::move(counting));
        Public::Reset();
    }
    // The next case of a table starts afresh inside one test, as between two tests.
    void ResetWorld() {
        TearDown();
        SetUp();
    }
    void TearDown() override { eng::Scene::Current().Clear(); }

    // A returning player who finished the tutorial.
    void SkipTutorial() {
        eng::Prefs::Get().SetString("GameSetting", ReturningPlayerSetting());
    }
    // Builds the scene and runs it until the menu screen has handed over to the game screen, which starts
    // play a moment after launch. beforeStart may change scene settings before the start steps run. The
    // loading screen is taken away at once unless the test keeps it.
    enum class LoadingScreen { Removed, Kept };
    void Launch(const std::function<void()>& beforeStart = nullptr, LoadingScreen loadingScreen = LoadingScreen::Removed) {
        BuildScene();
        if (loadingScreen == LoadingScreen::Removed) RemoveLoadingScreen();
        if (beforeStart) beforeStart();
        Frames(1);
        Seconds(MenuScreen::kStartPlayDelay);
        game = GameManager::Instance();
        playing = PlayingManager::Instance();
        ASSERT_NE(game, nullptr);
        ASSERT_NE(playing, nullptr);
    }
    void Frames(int n) { fixed_step::GameFrames(n); }
    void Seconds(float s) { Frames(fixed_step::FramesIn(s)); }

    CountingStore* store = nullptr;
    GameManager* game = nullptr;
    PlayingManager* playing = nullptr;
};
