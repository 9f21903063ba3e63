#pragma once
// A small scene for the presentation components: a game manager reading its settings from a memory store,
// ticked on a fixed 1/60 s step.
#include "core/game_manager.h"
#include "platform/audio.h"
#include "platform/frame.h"
#include "platform/input.h"
#include "platform/log.h"
#include "platform/prefs.h"
#include "platform/scene.h"
#include "platform/screen.h"
#include "save/public.h"
#include "scene/play_event_links.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

class PresentationTest : public ::testing::Test {
protected:
    static constexpr float kStep = 1.f / 60.f;

    void SetUp() override {
        eng::Log::SetConsoleEnabled(false);
        eng::Scene::Current().Clear();
        eng::Input::Reset();
        eng::Audio::Reset();
        eng::Prefs::Install(eng::MakeMemoryPrefStore());
        Public::Reset();
        SetScreen(1080, 2340);
        root = eng::CreateObject("Game");
    }
    // The next case of a table starts afresh inside one test, as between two tests.
    void ResetWorld() {
        TearDown();
        SetUp();
    }
    void TearDown() override {
        eng::Scene::Current().Clear();
        eng::Input::Reset();
    }

    static void SetScreen(int w, int h) { eng::Screen::Set(w, h, eng::Rect{0, 0, float(w), float(h)}); }

    // The stored settings the game manager reads when it is created.
    static void StoreSettings(bool muteMusic, bool muteSound) {
        eng::Prefs::Get().SetString("GameSetting", std::string(R"({"muteMusic":)") + (muteMusic ? "true" : "false") +
                                                       R"(,"muteSound":)" + (muteSound ? "true" : "false") +
                                                       R"(,"machineShock":true,"tutorialClassic":false,"tutorialHexa":true,"fillTimer":0})");
    }
    GameManager* AddGameManager() {
        LinkPlayEvents();
        return eng::CreateObject("GameManager", root)->AddComponent<GameManager>();
    }

    // The samples are silence: the tests tell clips apart by name in the play log.
    static eng::AudioClipPtr Clip(const std::string& name, int samples = 441) {
        auto clip = std::make_shared<eng::AudioClip>();
        clip->name = name;
        clip->samples.assign(static_cast<std::size_t>(samples), 0);
        return clip;
    }
    // Counts exact clip names, not sound ids. Muted plays are not logged, so 0 means not heard
    // rather than not started.
    static int TimesPlayed(const std::string& name) {
        const auto& log = eng::Audio::PlayedLog();
        return static_cast<int>(std::count(log.begin(), log.end(), name));
    }

    void Frame() {
        eng::Input::BeginFrame();
        eng::RunFrame(kStep);
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) Frame();
    }
    // Rounds to the nearest whole frame: 0.45 s is 27 frames even if the float product falls just
    // short of 27.
    void Seconds(float s) { Frames(static_cast<int>(s * 60.f + 0.5f)); }

    eng::GameObject* root = nullptr;
};
