#pragma once
#include "platform/scene.h"
#include "platform/time.h"
#include "tests/support/fixed_step.h"

#include <gtest/gtest.h>

// A fresh scene for every test, advanced on a fixed 1/60 s step.
class EngineTest : public ::testing::Test {
protected:
    static constexpr float kStep = fixed_step::kStep;
    void SetUp() override { eng::Scene::Current().Clear(); }
    void TearDown() override { eng::Scene::Current().Clear(); }
    void Frames(int n) { fixed_step::SceneTicks(n); }
    // Ticks until at least `seconds` of game time have passed at scale 1.
    void Seconds(float seconds) { Frames(fixed_step::FramesIn(seconds) + 1); }
};
