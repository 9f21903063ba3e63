/*
 * Keeps the game clock in file-wide state: BeginFrame advances it, and the getters return the same
 * values until the next call.
 */
#include "platform/time.h"

#include <algorithm>

namespace eng::Time {
namespace {
float g_dt = 0, g_unscaledDt = 0, g_scale = 1;
double g_time = 0, g_unscaledTime = 0;
long long g_frame = 0;
int g_targetFps = 60;
}  // namespace

float deltaTime() { return g_dt; }
float unscaledDeltaTime() { return g_unscaledDt; }
double time() { return g_time; }
double unscaledTime() { return g_unscaledTime; }
long long frameCount() { return g_frame; }
float timeScale() { return g_scale; }
// The current frame's delta stays as it was; a new scale counts from the next BeginFrame.
void SetTimeScale(float scale) { g_scale = std::max(0.f, scale); }
float fixedDeltaTime() { return 0.02f; }
int targetFrameRate() { return g_targetFps; }
void SetTargetFrameRate(int fps) { g_targetFps = fps; }

void BeginFrame(float realDt) {
    // A negative step becomes 0, so neither clock runs backwards, though the frame still counts.
    realDt = std::max(0.f, realDt);
    ++g_frame;
    g_unscaledDt = realDt;
    g_dt = realDt * g_scale;
    g_unscaledTime += realDt;
    g_time += g_dt;
}

void Reset() {
    g_dt = g_unscaledDt = 0;
    g_scale = 1;
    g_time = g_unscaledTime = 0;
    g_frame = 0;
    g_targetFps = 60;
}
}  // namespace eng::Time
