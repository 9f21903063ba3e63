#pragma once
// A picture behind the whole world that always fills the main camera's view, however the camera is framed.
// Put it on a sprite renderer drawn before everything else.
#include "platform/render.h"
#include "platform/scene.h"

class CameraBackdrop : public eng::ComponentOf<CameraBackdrop> {
public:
    void LateUpdate() override;
};
