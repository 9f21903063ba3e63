#pragma once
// Where a player would touch a named interface object: the middle of its rectangle, in screen pixels.
#include "platform/scene.h"
#include "platform/ui.h"

#include <optional>
#include <string>

inline std::optional<eng::Vec2> ScreenCentreOf(const std::string& objectName) {
    eng::GameObject* object = eng::Scene::Current().Find(objectName);
    if (!object) return std::nullopt;
    auto* rect = object->GetComponent<eng::RectTransform>();
    eng::Canvas* canvas = eng::Canvas::RootOf(object);
    if (!rect || !canvas) return std::nullopt;
    return canvas->CanvasToScreen(rect->WorldRect().center());
}
