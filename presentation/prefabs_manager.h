#pragma once
// The templates the game copies at run time.
#include "core/piece.h"
#include "platform/scene.h"
#include "core/singleton_component.h"

#include <vector>

class PrefabsManager : public SingletonComponent<PrefabsManager> {
public:
    eng::Ref<eng::GameObject> effDestroyBlockPrefab;   // the block-destroy effect (an EffectObj)
    eng::Ref<eng::GameObject> suspendedText;           // the floating score (a SuspendedScript)
    std::vector<eng::Ref<Piece>> piecesClassicPrefab;  // the piece templates, index = identifier
};
