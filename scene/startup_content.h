#pragma once
// The loading screen and its consent question, laid over the whole game.
#include "platform/scene.h"

class Loading;

Loading* BuildLoadingContent(eng::GameObject* root);
