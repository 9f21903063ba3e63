#pragma once
// Where interface objects are: the rectangles of parents and canvases, and the map from an object's space
// into its root canvas. Shared by the toolkit's components; game code uses RectTransform and Canvas.
#include "platform/ui.h"

#include <cstdint>

namespace eng::detail {

// The rectangle of an object in its own space: a root canvas spans its canvas size around its origin, a
// rectangle transform its rect(), anything else is a point at the origin.
Rect OwnRect(const GameObject* object);
Rect ParentRect(const GameObject* object);
// The element's rectangle in its own space, and the point of the parent's rectangle its anchored position is
// measured from, for a given parent rectangle.
Rect RectIn(const RectTransform& rt, const Rect& parentRect);
Vec2 AnchorPoint(const RectTransform& rt, const Rect& parentRect);
// Maps the object's own space into its root canvas's units (the world when it is under no canvas).
Affine2 ToCanvasSpace(const GameObject* object);
// Whether the rectangle, mapped into canvas space, covers the point. Scaled to nothing (a popup zooming in
// from zero) it covers none.
bool Covers(const Affine2& toCanvas, const Rect& rect, Vec2 canvasPoint);
// Brings the anchored positions of the object and everything above it up to date.
void KeepAnchoredPositions(const GameObject* object);
// Counts the times an element took a new parent rectangle to keep its anchored position against (the first
// look, a new parent, a parent resized): the layout's own state, which no field of the scene shows.
std::uint64_t AnchorLooksChanged();

}  // namespace eng::detail
