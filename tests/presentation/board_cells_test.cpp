/*
 * Checks who draws the look of a board cell: the panel picture behind the whole board or the
 * cell's own background. The board fixture builds the board under a camera, with or without a
 * renderer as Drawing() says. The tests then change a cell's state or the screen's size, run a
 * frame where the panel has to follow, and read the background's enabled flag or the panel's
 * sprite. The last test needs no scene and makes a panel picture directly from small images whose
 * result can be worked out by hand.
 */
#include "board_fixture.h"

#include "core/board_container.h"
#include "core/playing_manager.h"
#include "platform/draw.h"
#include "platform/render.h"
#include "presentation/sprite_manager.h"
#include "scene/board_underlay.h"
#include "scene/core_scene.h"

#include <cstdlib>
#include <memory>
#include <string>
#include <utility>

namespace {

// The 10x10 board's panel picture has the empty cells drawn in: a cell draws its own background only when
// that shows something the picture does not.
class BoardCellsTest : public BoardSceneTest {
protected:
    // The base SetUp asks this before it builds the board, so the renderer is already installed
    // when the panel is made.
    bool Drawing() const override { return true; }
};

// The same board with no renderer installed at the start, so that a test can install one later and
// watch the panel change.
class BoardCellsUndrawnTest : public BoardCellsTest {
protected:
    bool Drawing() const override { return false; }
};

// One cell is taken through its states in a row, and each check relies on what the steps before it
// left. The background is needed when its look differs from the empty one and no solid block hides
// it, so both the look and the block's state have to switch it.
TEST_F(BoardCellsTest, ACellDrawsItsBackgroundOnlyWhenThePanelDoesNotShowIt) {
    BlockBoard* cell = board->blocks[34].get();
    auto drawn = [cell] { return cell->background->enabled(); };
    EXPECT_FALSE(drawn()) << "empty: the panel shows the empty cell";
    cell->SetBackgroundLook(sprites->block_3d_selectBg);
    EXPECT_TRUE(drawn()) << "the single-fit hint is not in the panel";
    cell->VisibleBlock(true);
    cell->ShowPlaceBlock(false);
    EXPECT_TRUE(drawn()) << "a see-through preview over the hint shows it";
    cell->ShowPlaceBlock(true);
    EXPECT_FALSE(drawn()) << "a placed block covers it";
    cell->VisibleBlock(false);
    EXPECT_TRUE(drawn()) << "cleared, the hint shows again";
    cell->SetBackgroundLook(sprites->block_3d_empty);
    EXPECT_FALSE(drawn());
    cell->VisibleBlock(true);
    cell->ShowPlaceBlock(false);
    EXPECT_FALSE(drawn()) << "a see-through preview over the empty look lets the panel show through";
}

// The 8x8 board's panel has no cells drawn in, so an empty cell there must show its own
// background, where the same cell on the 10x10 board would leave it off.
TEST_F(BoardCellsTest, APanelWithoutCellsLeavesTheCellsToDrawTheirOwn) {
    BoardContainer* small = PlayingManager::Instance()->boardClassic8x8.get();
    ASSERT_NE(small, nullptr);
    BlockBoard* cell = small->blocks[10].get();
    EXPECT_TRUE(cell->background->enabled());
    cell->VisibleBlock(true);
    cell->ShowPlaceBlock(true);
    EXPECT_FALSE(cell->background->enabled()) << "a placed block still covers it";
    // The 10x10 panel picture is the board's size at the screen's density.
    auto* frame = board->gameObject()->FindChild("Frame")->GetComponent<eng::SpriteRenderer>();
    ASSERT_TRUE(frame->sprite);
    // Pixels divided by pixels per unit give the width in world units. A picture of another
    // resolution must still cover the same area, or its drawn cells would no longer lie under the
    // real ones.
    EXPECT_NEAR(frame->sprite->width() / frame->sprite->pixelsPerUnit, core_scene::BoardFrameSize(10), 1e-3f);
    EXPECT_NEAR(frame->sprite->pixelsPerUnit, eng::Camera::Main()->PixelsPerUnit(), 0.5f);
}

TEST_F(BoardCellsTest, AResizedScreenGetsThePanelPictureMadeAgainAtItsDensity) {
    auto* frame = board->gameObject()->FindChild("Frame")->GetComponent<eng::SpriteRenderer>();
    const eng::SpritePtr before = frame->sprite;
    Frame();
    EXPECT_EQ(frame->sprite, before) << "the same screen keeps the picture";
    // Both sizes have the same shape and the camera keeps its size of 13.5, so only the density
    // changes: 1170 / 27 is about 43 pixels per unit and 3120 / 27 about 116. A picture kept from
    // the earlier screen fails the density check.
    for (auto [w, h] : {std::pair{540, 1170}, std::pair{1440, 3120}}) {
        SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
        SetScreen(w, h);
        Frame();
        ASSERT_TRUE(frame->sprite);
        EXPECT_NEAR(frame->sprite->pixelsPerUnit, eng::Camera::Main()->PixelsPerUnit(), 0.5f);
        EXPECT_NEAR(frame->sprite->width() / frame->sprite->pixelsPerUnit, core_scene::BoardFrameSize(10), 1e-3f);
    }
    EXPECT_FALSE(board->blocks[34]->background->enabled()) << "the cells still leave their look to the panel";
}

TEST_F(BoardCellsUndrawnTest, ARunThatDrawsNothingMakesThePanelPictureOnlyOnceARendererComes) {
    eng::SpriteRenderer* frame = Panel();
    // Holding the pointer keeps the first sprite alive, so a later sprite cannot reuse its address
    // and compare equal by chance.
    const eng::SpritePtr plain = frame->sprite;
    ASSERT_TRUE(plain);
    Frame();
    EXPECT_EQ(frame->sprite, plain) << "no picture of 4 MB for a run that never draws";
    EXPECT_FALSE(board->blocks[34]->background->enabled()) << "the cells behave as over the picture all the same";
    // Installed after the board was built and had already run a frame, so the picture has to be
    // made by a later frame and not only at the start.
    eng::Draw::InstallRenderer(std::make_unique<DiscardingRenderer>());
    Frame();
    ASSERT_NE(frame->sprite, plain);
    EXPECT_NEAR(frame->sprite->pixelsPerUnit, eng::Camera::Main()->PixelsPerUnit(), 0.5f);
    EXPECT_NEAR(frame->sprite->width() / frame->sprite->pixelsPerUnit, core_scene::BoardFrameSize(10), 1e-3f);
    const eng::SpritePtr made = frame->sprite;
    Frame();
    EXPECT_EQ(frame->sprite, made) << "made once";
}

TEST(BoardUnderlay, ACellShrunkIntoThePanelAveragesItsPicture) {
    // A cell picture of thin lines, one column in three lit, drawn at a third of its size: averaged, as the
    // renderer shrinks a picture, every pixel is a third lit. Picking texels instead drops or doubles the
    // thin lines of the cell's rim.
    auto panel = std::make_shared<eng::Image>(4, 4, eng::Rgba8{0, 0, 0, 255});
    eng::Image lines(60, 60, eng::Rgba8{0, 0, 0, 255});
    for (int y = 0; y < 60; ++y)
        for (int x = 0; x < 60; x += 3) lines.At(x, y) = {255, 255, 255, 255};
    eng::Sprite frame, cell;
    frame.image = panel;
    cell.image = std::make_shared<eng::Image>(std::move(lines));
    cell.pixelsPerUnit = 60;
    BoardUnderlayLayout layout;
    layout.cellsPerSide = 1;
    layout.pitch = 1;
    layout.frameSize = 1;
    // One cell of one unit at 20 pixels per unit gives a picture 20 pixels wide. The cell's 60
    // pixels at 60 per unit cover that same unit, so three source columns fall on each pixel.
    layout.pixelsPerUnit = 20;
    const eng::SpritePtr underlay = MakeBoardUnderlay(frame, cell, layout);
    ASSERT_TRUE(underlay && underlay->image);
    ASSERT_EQ(underlay->width(), 20);
    int off = 0;
    // One lit column in three gives 255 / 3 = 85. The channel is widened to int before the
    // subtraction, so a darker pixel gives a negative difference and not a wrapped one. A
    // difference of up to 3 is allowed for rounding.
    for (const eng::Rgba8& p : underlay->image->pixels) off += std::abs(p.r - 85) > 3 ? 1 : 0;
    EXPECT_EQ(off, 0) << "pixels not a third lit";
}

}  // namespace
