#pragma once
// The presentation's scene content: the sound manager with its two channels, its clips and the music; the
// block-destroy effect template; the camera's framing and the picture behind the world.
#include "platform/scene.h"
#include "platform/ui.h"

// The sound manager with every effect clip and the music loader. Call before the start of the first frame.
void BuildSoundContent(eng::GameObject* parent);
// The block-destroy effect template, put in PrefabsManager::effDestroyBlockPrefab. Call after the boards
// (the pop shows the board's block look).
void BuildEffectContent(eng::GameObject* parent);
// The framing of the board camera and the picture behind the world; hudCanvas is the canvas of the HUD
// whose bands the camera keeps clear.
void BuildCameraContent(eng::GameObject* cameraObject, eng::Canvas* hudCanvas);
