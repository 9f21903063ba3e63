#pragma once
// The block sprites of the board and the pieces: the two looks of the current game, picked from the
// flat (board) and shaded (piece) containers, and the cell looks of the single-fit hint.
#include "platform/render.h"
#include "platform/scene.h"
#include "core/singleton_component.h"

#include <vector>

class SpriteManager : public SingletonComponent<SpriteManager> {
public:
    std::vector<eng::SpritePtr> blocksContainer2D, blocksContainer3D;
    std::vector<eng::SpritePtr> blockShow2D, blockShow3D;  // 0: the normal look, 1: the grey look
    // The blocks' colours: a piece shows one (by its shape), and its blocks keep it on the board.
    std::vector<eng::SpritePtr> blockColours;
    eng::SpritePtr block_3d_selectBg;
    eng::SpritePtr block_3d_empty;
    // The flying money of the reward popup: a banknote per currency index while the cash layer is on, and
    // the gold coin while it is off.
    std::vector<eng::SpritePtr> CountryMoney;
    eng::SpritePtr IconMoney;

    const std::vector<eng::SpritePtr>& GetBlockShow2D() const { return blockShow2D; }
    const std::vector<eng::SpritePtr>& GetBlocksShow3D() const { return blockShow3D; }
    // Takes the first two sprites of each container as the looks of the game about to start.
    void SetupImage();

    // Entry of the scene's board (2D) or piece (3D) looks; none when there is no such sprite.
    static eng::SpritePtr Show2D(int entry);
    static eng::SpritePtr Show3D(int entry);
    // The look of a block of that colour; the normal look (Show3D(0)) for -1 or a colour of no sprite.
    static eng::SpritePtr ColourLook(int colour);
};
