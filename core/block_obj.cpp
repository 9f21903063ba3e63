#include "core/block_obj.h"

void BlockObj::Setup() {
    if (block) sortingOrder = block->sortingOrder;
}

void BlockObj::SetBlockImage(const eng::SpritePtr& sprite) {
    // The fit check sets every square's look after each placement; most already show it.
    eng::SpriteRenderer* look = block.get();
    if (look && look->sprite != sprite) look->sprite = sprite;
}

void BlockObj::SetSelected(bool selected) {
    const int step = selected ? 20 : -20;
    // Both looks move together so that a highlighted square of a dragged piece stays above the board too.
    if (block) block->sortingOrder += step;
    if (blockDestroyLine) blockDestroyLine->sortingOrder += step;
}

void BlockObj::VisibleBlockDestroyLine(bool visible) {
    if (blockDestroyLine) blockDestroyLine->gameObject()->SetActive(visible);
    if (block) block->gameObject()->SetActive(!visible);
}
