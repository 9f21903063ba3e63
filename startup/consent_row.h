#pragma once
// Keeps the loading screen's tick box where a reader of the consent line starts: before the line for
// left-to-right keys, after it (at the right) for right-to-left keys. The row's layout group does the rest.
#include "platform/scene.h"

class ConsentRow : public eng::ComponentOf<ConsentRow> {
public:
    eng::Ref<eng::GameObject> tick;  // a child of this row

    void LateUpdate() override;
    void OnCloned(const eng::CloneMap& map) override { map.Remap(tick); }
};
