#pragma once
// Sprites of the generated art, registered once under their art names, and the managers content fills.
#include "platform/log.h"
#include "platform/render.h"
#include "platform/scene.h"

#include <string>

// The art picture `name` as a sprite whose width is worldWidth units at scale 1 (pivot at the centre).
// An unknown name logs a warning and gives a sprite without picture, which draws nothing.
eng::SpritePtr CoreSprite(const std::string& name, float worldWidth);
// A nine-sliced picture at a fixed density, so its borders keep their size however large it is drawn.
eng::SpritePtr CoreSlicedSprite(const std::string& name, float pixelsPerUnit);

// Finds a manager the content fills; logs an error naming it when the scene has none.
template <class T>
T* ContentManager(const char* name) {
    T* found = eng::Scene::Current().FindFirstIncludingInactive<T>();
    if (!found) eng::Log::Error(std::string("Scene content: no ") + name + " in the scene to fill");
    return found;
}
