#pragma once
// One square of a piece: its normal look and the look it takes while the line under it is about to clear.
#include "platform/render.h"
#include "platform/scene.h"

class BlockObj : public eng::ComponentOf<BlockObj> {
public:
    eng::Ref<eng::SpriteRenderer> block;             // the normal look
    eng::Ref<eng::SpriteRenderer> blockDestroyLine;  // shown instead while the square's line is about to clear
    int sortingOrder = 0;                            // the base draw order, read from block at set-up

    void Setup();
    void SetBlockImage(const eng::SpritePtr& sprite);
    // A dragged piece draws above the board: its squares' draw order goes up by 20, and back down after.
    void SetSelected(bool selected);
    void VisibleBlockDestroyLine(bool visible);

    void OnCloned(const eng::CloneMap& map) override {
        map.Remap(block);
        map.Remap(blockDestroyLine);
    }
};
