#pragma once
#include "platform/scene.h"

// The tutorial's steps and hand; call after the boards and the tray.
eng::GameObject* BuildTutorialContent(eng::GameObject* parent);
