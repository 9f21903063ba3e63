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
#include "ui/menu_screen.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

// Counts the writes that reach the store, per key.
class CountingStore : public eng::PrefStore {
public:
    explicit CountingStore(std::unique_ptr<eng::PrefStore> inner) : inner_(std::move(inner)) {}
    std::vector<std::string> writes;
    int WritesOf(const std::string& key) const {
        return static_cast<int>(std::count(writes.begin(), writes.end(), key));
    }
    bool HasKey(const std::string& k) override { return inner_->HasKey(k); }
    int GetInt(const std::string& k, int d) override { return inner_->GetInt(k, d); }
    float GetFloat(const std::string& k, float d) override { return inner_->GetFloat(k, d); }
    std::string GetString(const std::string& k, const std::string& d) override { return inner_->GetString(k, d); }
    bool SetInt(const std::string& k, int v) override { writes.push_back(k); return inner_->SetInt(k, v); }
    bool SetFloat(const std::string& k, float v) override { writes.push_back(k); return inner_->SetFloat(k, v); }
    bool SetString(const std::string& k, const std::string& v) override { writes.push_back(k); return inner_->SetString(k, v); }
    bool DeleteKey(const std::string& k) override { return inner_->DeleteKey(k); }
    std::vector<eng::PrefEntry> AllEntries() override { return inner_->AllEntries(); }

private:
    std::unique_ptr<eng::PrefStore> inner_;
};

class GameFixture : public ::testing::Test {
protected:
    static constexpr float kStep = 1.f / 60.f;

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
    void TearDown() override { eng::Scene::Current().Clear(); }

    // A returning player who finished the tutorial.
    void SkipTutorial() {
        eng::Prefs::Get().SetString("GameSetting",
                                    R"({"muteMusic":false,"muteSound":false,"machineShock":true,"tutorialClassic":false,"tutorialHexa":true,"fillTimer":0})");
    }
    // Builds the scene and runs it until the menu screen has handed over to the game screen, which starts
    // play a moment after launch. beforeStart may change scene settings before the start steps run.
    void Launch(const std::function<void()>& beforeStart = nullptr) {
        BuildScene();
        if (beforeStart) beforeStart();
        Frames(1);
        Seconds(MenuScreen::kStartPlayDelay);
        game = GameManager::Instance();
        playing = PlayingManager::Instance();
        ASSERT_NE(game, nullptr);
        ASSERT_NE(playing, nullptr);
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            eng::RunFrame(kStep);
            eng::Input::BeginFrame();
        }
    }
    void Seconds(float s) { Frames(static_cast<int>(s * 60.f + 0.5f)); }

    CountingStore* store = nullptr;
    GameManager* game = nullptr;
    PlayingManager* playing = nullptr;
};
