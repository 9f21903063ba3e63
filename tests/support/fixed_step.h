#pragma once
// The fixed 1/60 s step every suite advances its scene on: no test ever reads the wall clock, so a loaded
// machine runs the same frames, only slower.
#include "platform/frame.h"
#include "platform/input.h"
#include "platform/scene.h"

namespace fixed_step {

inline constexpr float kStep = 1.f / 60.f;

// The whole frames nearest to `seconds` of game time.
inline int FramesIn(float seconds) { return static_cast<int>(seconds / kStep + 0.5f); }

// Frames of the whole game in the order its own loop runs them: the frame, then the input's next frame.
inline void GameFrames(int n) {
    for (int i = 0; i < n; ++i) {
        eng::RunFrame(kStep);
        eng::Input::BeginFrame();
    }
}

// Ticks of the bare scene, for suites that build their own objects without the game's frame order.
inline void SceneTicks(int n) {
    for (int i = 0; i < n; ++i) eng::Scene::Current().Tick(kStep);
}

}  // namespace fixed_step
