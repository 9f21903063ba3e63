#include "scene/scene.h"

#include "platform/render.h"
#include "platform/scene.h"
#include "platform/time.h"

void BuildScene() {
    eng::GameObject* cameraObject = eng::CreateObject("Main Camera");
    cameraObject->SetLocalPosition({0, 0, -10});
    cameraObject->AddComponent<eng::Camera>();
}

void OnFocusChanged(bool focused) { eng::Time::SetTimeScale(focused ? 1.f : 0.f); }
