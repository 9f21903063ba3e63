#pragma once
// The game-play suites start where a launch's loading screen has already gone: it is taken away before
// its first frame, so it neither starts its bar nor holds piece input off.
#include "platform/scene.h"
#include "startup/loading.h"

// Frames a run without a host spends under the loading screen before play can start: its bar fills 15.5 s
// after launch and the screen goes 1 s later. Runs of the whole program add them to their play budget.
inline constexpr int kLoadingScreenFrames = 1000;

inline void RemoveLoadingScreen() {
    Loading* loading = eng::Scene::Current().FindFirstIncludingInactive<Loading>();
    if (!loading) return;
    eng::GameObject* object = loading->gameObject();
    eng::GameObject* top = object->parent() ? object->parent() : object;
    top->SetActive(false);
    eng::Destroy(top);
}
