#pragma once
// A label alone on a fresh canvas, centred, for checks of how its words are laid out and read.
#include "platform/scene.h"
#include "platform/ui.h"
#include "scene/ui_elements.h"

#include <string>

inline eng::Text* LabelOnFreshCanvas(eng::Vec2 box, float size, const std::string& text) {
    eng::Scene::Current().Clear();
    eng::GameObject* canvas = eng::CreateObject("Canvas");
    canvas->AddComponent<eng::Canvas>();
    canvas->AddComponent<eng::RectTransform>();
    return AddText(Child("Label", canvas, {0, 0}, box), size, eng::TextAnchor::MiddleCenter, text);
}
