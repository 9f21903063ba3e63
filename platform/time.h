#pragma once
// Game time. Every delay of the game (routines, named calls, tweens) runs on scaled time, which stands
// still while the time scale is 0 (the host paused the game).
namespace eng::Time {
float deltaTime();          // scaled seconds of the current frame
float unscaledDeltaTime();  // real seconds of the current frame
double time();              // scaled seconds since the scene started
double unscaledTime();
long long frameCount();
float timeScale();
void SetTimeScale(float scale);  // negative values are taken as 0
float fixedDeltaTime();          // 0.02 s
int targetFrameRate();
void SetTargetFrameRate(int fps);

// Engine internals: the scene advances the clock once per frame.
void BeginFrame(float realDt);
void Reset();
}  // namespace eng::Time
