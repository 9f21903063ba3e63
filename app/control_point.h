#pragma once
// Where a press reaches an interface control: scripts and window tests press there rather than at the
// control's middle, which another control drawn over it may cover.
#include "platform/math.h"
#include "platform/scene.h"

#include <optional>

// A screen point inside the control where the top-most element under the pointer is the control or one of
// its children: the middle when it is free, else the free point nearest to it on a grid over the control.
// None when the control is hidden, is not on a canvas, or is covered wholly.
std::optional<eng::Vec2> ReachablePoint(eng::GameObject* control);
