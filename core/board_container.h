#pragma once
// A board: its cells, the reset at game start and the grey sweep at game over.
#include "core/block_board.h"
#include "core/cell_finder.h"
#include "platform/render.h"
#include "platform/routine.h"
#include "platform/scene.h"

#include <vector>

class BoardContainer : public eng::ComponentOf<BoardContainer> {
public:
    static constexpr float kMeasureDelaySeconds = 0.04f;
    static constexpr float kSweepStepSeconds = 0.02f;   // between two greyed cells of the game-over sweep
    static constexpr float kPopupDelaySeconds = 0.2f;   // from the end of the sweep to the game-over popup

    std::vector<eng::Ref<BlockBoard>> blocks;            // every cell, in a fixed order
    std::vector<eng::Ref<BlockBoard>> allBlocksInBoard;  // every cell at the place given by its blockIndex
    float blockScale = 1.f;                              // world scale of one board block, measured at reset
    eng::Ref<eng::GameObject> placeBlockPoint;           // parent under which the measuring block is placed
    eng::Ref<eng::GameObject> blockPrefab;               // one board block, used only for measuring
    eng::Ref<eng::ClipAnimator> shake;                   // optional

    const std::vector<eng::Ref<BlockBoard>>& GetBlocks() const { return blocks; }
    const std::vector<eng::Ref<BlockBoard>>& GetAllBlocks() const { return allBlocksInBoard; }
    float GetBlockScale() const { return blockScale; }
    // The cells near a point, for the preview and the fit test. The cells keep their places on the board, so
    // their centres are read once after a reset and again only when the board itself has moved.
    const CellFinder& Cells();
    // The cells form a plain width × height grid: blocks and allBlocksInBoard both list cell (x, y) at
    // y * width + x. Then a placement read from bits names its cells by index.
    bool IsPlainGrid(int width, int height);

    void Reset();
    // Shows or hides the cell with this blockIndex; none when the index is not a cell of the board.
    BlockBoard* VisibleBlock(int index, bool visible);
    eng::Routine GameOver();
    void ShakeBoard();
    eng::Routine SetBlockScale();

    void OnCloned(const eng::CloneMap& map) override {
        map.Remap(blocks);
        map.Remap(allBlocksInBoard);
        map.Remap(placeBlockPoint);
        map.Remap(blockPrefab);
        map.Remap(shake);
    }

private:
    CellFinder cells_;
    struct GridCheck {
        const void* cells = nullptr;
        std::size_t count = 0;
        int width = 0, height = 0;
        bool plain = false;
    };
    GridCheck grid_;
};
