// Board layout, cell looks and the game-over sweep.
#include "core_fixture.h"

// Checks the boards that CoreFixture builds at three levels: the layout and links of the cells,
// the look and highlight state of one cell, and whole-board behaviour during a drag and at game
// over. The layout test reads the boards as built, while the others start a game first. State set
// directly on a cell is checked at once, but drags and the game-over routine need frames ticked
// before their results can be read.
class BoardTest : public CoreFixture {};

TEST_F(BoardTest, SquareBoardsNumberCellsRowByRowFromTheTopLeftAndLinkTheirLines) {
    for (auto [b, size] : {std::pair{playing->boardClassic10x10.get(), 10}, std::pair{playing->boardClassic8x8.get(), 8}}) {
        SCOPED_TRACE(size);
        ASSERT_EQ(b->allBlocksInBoard.size(), static_cast<std::size_t>(size * size));
        std::set<std::pair<int, int>> seen;
        for (int i = 0; i < size * size; ++i) {
            BlockBoard* cell = b->allBlocksInBoard[static_cast<std::size_t>(i)].get();
            EXPECT_EQ(cell->blockIndex, i);
            // Index and coordinates must agree: on the 10-wide board cell 37 is x 7, y 3, since 3
            // * 10 + 7 = 37. The fixture's Cell and Fill rely on this when they turn x and y into
            // an index.
            EXPECT_EQ(cell->y * size + cell->x, i);
            seen.insert({cell->x, cell->y});
            ASSERT_EQ(cell->blocksBoardCross1.size(), static_cast<std::size_t>(size));
            ASSERT_EQ(cell->blocksBoardCross2.size(), static_cast<std::size_t>(size));
            for (auto& other : cell->blocksBoardCross1) EXPECT_EQ(other->y, cell->y);
            for (auto& other : cell->blocksBoardCross2) EXPECT_EQ(other->x, cell->x);
            if (cell->x > 0) {  // the left neighbour is one pitch to the left, the upper one one pitch up
                const eng::Vec2 left = b->allBlocksInBoard[static_cast<std::size_t>(i - 1)]->gameObject()->position().xy();
                EXPECT_NEAR(cell->gameObject()->position().x - left.x, core_scene::kCellPitch, 1e-4f);
            }
            if (cell->y > 0) {
                const eng::Vec2 up = b->allBlocksInBoard[static_cast<std::size_t>(i - size)]->gameObject()->position().xy();
                // World y grows upwards while the cell's y counts rows downwards, so the upper
                // cell comes first in the subtraction to give a positive pitch.
                EXPECT_NEAR(up.y - cell->gameObject()->position().y, core_scene::kCellPitch, 1e-4f);
            }
        }
        EXPECT_EQ(seen.size(), static_cast<std::size_t>(size * size));
    }
}

TEST_F(BoardTest, CellLooksFollowPlacePreviewAndHighlight) {
    StartGame();
    BlockBoard* cell = Cell(3, 3);
    cell->VisibleBlock(true);
    cell->ShowPlaceBlock(true);
    cell->ShowPlaceBlock(false);
    EXPECT_EQ(cell->block->color, eng::Color::White().WithAlpha(0.5f));
    cell->ShowPlaceBlock(true);
    EXPECT_EQ(cell->block->color, eng::Color::White());

    cell->VisibleHightLight(true);
    EXPECT_TRUE(cell->HighLight());
    // Hiding the block also drops the highlight and frees the cell for placing; showing it again
    // must not bring the old highlight back.
    cell->VisibleBlock(false);
    EXPECT_FALSE(cell->HighLight());
    EXPECT_TRUE(cell->CanPlace());
    cell->VisibleBlock(true);
    EXPECT_FALSE(cell->HighLight());

    // A remembered square that is gone is left alone.
    Deal({0, -1, -1});
    Piece* piece = tray->piecesInGame[0].get();
    cell->SetBlockObj(piece->blockObjs[0].get());
    tray->VisiblePiecesInGame(false);
    Frame();
    EXPECT_EQ(cell->BlockObj(), nullptr);
    cell->VisibleHightLight(true);
    EXPECT_TRUE(cell->HighLight());
}

TEST_F(BoardTest, HighlightingALineSwitchesTheDraggedSquaresLook) {
    StartGame();
    Deal({0, -1, -1});
    Piece* piece = tray->piecesInGame[0].get();
    // Leaves only x 4 open in row 0, so a single square held there would complete the line.
    FillRow(0, 4, 5);
    Press(piece->gameObject()->position().xy());
    Frame();
    MoveTo(PivotFor(*piece, 4, 0) - eng::Vec2{0, Piece::kLift});
    Frames(4);
    ASSERT_TRUE(piece->CanPlacePiece());
    // Nine filled cells plus the open one under the dragged square.
    EXPECT_EQ(piece->blocksOnBoardHightLight.size(), 10u);
    EXPECT_TRUE(piece->blockObjs[0]->blockDestroyLine->gameObject()->activeSelf());
    EXPECT_FALSE(piece->blockObjs[0]->block->gameObject()->activeSelf());
    // Moved off the line: the highlight and the look go back.
    MoveTo(PivotFor(*piece, 4, 5) - eng::Vec2{0, Piece::kLift});
    Frames(2);
    for (int x = 0; x < 10; ++x) EXPECT_FALSE(Cell(x, 0)->HighLight());
    EXPECT_FALSE(piece->blockObjs[0]->blockDestroyLine->gameObject()->activeSelf());
    EXPECT_TRUE(piece->blockObjs[0]->block->gameObject()->activeSelf());
}

TEST_F(BoardTest, GameOverSweepGreysEveryFilledCellThenOpensThePopup) {
    struct Case {
        int filled;
        float sweepSeconds;
    };
    // The sweep time grows with the filled cells, 0.02 s each: 60 cells take 1.2 s, and an empty
    // board goes straight to the popup delay.
    for (const Case c : {Case{0, 0.f}, Case{60, 1.2f}}) {
        SCOPED_TRACE(c.filled);
        StartGame();
        tray->VisiblePiecesInGame(false);
        for (int i = 0; i < c.filled; ++i) Fill({{i % 10, i / 10}});
        eng::LogCapture log;
        const double start = eng::Time::time();
        tray->StartRoutine(board->GameOver());
        double opened = -1;
        // The 240-frame limit is 4 s of game time; if the popup never opens, opened stays at -1
        // and the lower bound below fails instead of the loop hanging.
        for (int frame = 0; frame < 240 && opened < 0; ++frame) {
            Frame();
            if (log.Contains("Popup with id gameOver")) opened = eng::Time::time() - start;
        }
        const double expected = c.sweepSeconds + BoardContainer::kPopupDelaySeconds;
        EXPECT_GE(opened, expected - 1e-6);
        EXPECT_LE(opened, expected + 2 * kStep);
        for (auto& cell : board->blocks) {
            if (!cell->CanPlace()) {
                EXPECT_EQ(cell->block->sprite, SpriteManager::Show2D(1));
            }
        }
        // The next game starts with the normal look again.
        game->ReplayGame(true);
        Frames(2);
        for (auto& cell : board->blocks) EXPECT_EQ(cell->block->sprite, SpriteManager::Show2D(0));
    }
}
