#pragma once
// Keeps an interface panel clear of a notch and rounded corners: its edges come in by the screen's unsafe
// length (AdjustRectTransformForSafeArea), converted to canvas units with the canvas's scale.
#include "platform/scene.h"

// The panel must be a stretched rectangle below a canvas.
void KeepInSafeArea(eng::GameObject* panel);
