#pragma once
// An icon that points a way: the undo arrow points back, towards where a line of text starts. A player who
// reads right to left starts at the right, so for such a key the icon is drawn mirrored and points back
// there. It follows the country key as the player changes it.
#include "platform/scene.h"

#include <string>

class DirectionIcon : public eng::ComponentOf<DirectionIcon> {
public:
    void OnEnable() override;
    // The key changes in the language popup, with no word to the icons: each frame compares it (one short
    // string) with the key last applied.
    void Update() override;

private:
    void Apply();
    std::string appliedKey_;
};
