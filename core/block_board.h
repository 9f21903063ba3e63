#pragma once
// One cell of a board. The cell is filled exactly while its block is shown.
#include "core/block_obj.h"
#include "platform/render.h"
#include "platform/scene.h"

#include <vector>

class BlockBoard : public eng::ComponentOf<BlockBoard> {
public:
    eng::Ref<eng::SpriteRenderer> background;       // the empty cell; the single-fit hint recolours it
    // The look the board's own picture already shows under this cell (none: the picture shows no cells). A
    // background showing it is not drawn on its own.
    eng::SpritePtr underlayLook;
    eng::Ref<eng::SpriteRenderer> block;            // shown = the cell is filled
    eng::Ref<eng::SpriteRenderer> blockHightLight;  // drawn over the cell while its line is about to clear
    // The cells of the two lines through this cell: along x, then along y.
    std::vector<eng::Ref<BlockBoard>> blocksBoardCross1, blocksBoardCross2;
    int blockIndex = 0;  // place in the board's allBlocksInBoard; the saved lists hold these
    int x = 0, y = 0;    // play-grid coordinates, y = 0 the top row

    // The piece square that last snapped onto this cell while a piece was dragged; may be gone.
    ::BlockObj* BlockObj() const { return blockObj_.get(); }
    void SetBlockObj(::BlockObj* square) { blockObj_ = square; }

    bool CanPlace() const;   // empty: the block is not shown
    bool HighLight() const;  // the highlight is shown

    void VisibleBlock(bool visible);
    // The background's look (the empty cell, or the single-fit hint).
    void SetBackgroundLook(const eng::SpritePtr& look);
    // Opaque white for a placed block; half transparent (colour kept) for the preview of a dragged piece.
    void ShowPlaceBlock(bool place);
    void VisibleHightLight(bool visible);
    void DestroyAnimation(bool destroy);
    bool FullBlockCross1() const;
    bool FullBlockCross2() const;
    // Sets the highlight of both lines through this cell to whether that line is full, skipping the cells
    // of except; true when either line is full.
    bool ShowBlocksCrossCanDestroy(const std::vector<eng::Ref<BlockBoard>>& except);

    void OnCloned(const eng::CloneMap& map) override {
        map.Remap(background);
        map.Remap(block);
        map.Remap(blockHightLight);
        map.Remap(blocksBoardCross1);
        map.Remap(blocksBoardCross2);
    }

private:
    void RefreshBackground();
    eng::Ref<::BlockObj> blockObj_;
};
