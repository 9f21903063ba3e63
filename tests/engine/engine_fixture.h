#pragma once
#include "platform/scene.h"
#include "platform/time.h"

#include <gtest/gtest.h>

// A fresh scene for every test, advanced on a fixed 1/60 s step.
class EngineTest : public ::testing::Test {
protected:
    static constexpr float kStep = 1.f / 60.f;
    void SetUp() override { eng::Scene::Current().Clear(); }
    void TearDown() override { eng::Scene::Current().Clear(); }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) eng::Scene::Current().Tick(kStep);
    }
    // Ticks until at least `seconds` of game time have passed at scale 1.
    void Seconds(float seconds) { Frames(static_cast<int>(seconds / kStep + 0.5f) + 1); }
};
