// The distance rules of the preview and the fit test against a plain grid model, on the scene's geometry.
#include "core_fixture.h"

#include <random>

namespace {
// Checks the scene's float-distance placement rules against a plain 10×10 integer model.
// GridPlacements lists where a shape fits for a given set of filled blockIndex values, and the
// tests compare that list with what the pieces report, either from the fit test directly or after
// a pointer drag. CellsOf turns a piece's squares into the model's offsets, and PivotFor turns a
// model corner back into a world position. The last two tests cover square sizes during a drag and
// releases over the hold zone.
struct Placement {
    int gx, gy;
    std::set<int> cells;  // blockIndex of the covered cells
};

// Every placement of the shape on the 10×10 grid where all its cells are empty, in row-major order.
std::vector<Placement> GridPlacements(const Cells& shape, const std::set<int>& filled) {
    std::vector<Placement> out;
    for (int gy = 0; gy < 10; ++gy)
        for (int gx = 0; gx < 10; ++gx) {
            Placement p{gx, gy, {}};
            bool ok = true;
            for (auto [dx, dy] : shape) {
                const int x = gx + dx, y = gy + dy;
                // Offsets from CellsOf start at 0, so the upper bounds are enough. They must be
                // tested before the index is used: a domino at gx 9, gy 2 would reach x 10, and 2
                // * 10 + 10 is 30, the first cell of the next row.
                if (x >= 10 || y >= 10 || filled.count(y * 10 + x)) {
                    ok = false;
                    break;
                }
                p.cells.insert(y * 10 + x);
            }
            if (ok) out.push_back(p);
        }
    // Row-major order matters to callers: the last entry is the lowest fitting row and, within it,
    // the rightmost column.
    return out;
}

// Reduces cells to their indices so that comparisons ignore order. Each entry is dereferenced, so
// the list must hold no empty reference.
std::set<int> Indices(const std::vector<eng::Ref<BlockBoard>>& cells) {
    std::set<int> out;
    for (auto& c : cells) out.insert(c->blockIndex);
    return out;
}
}  // namespace

class GeometryTest : public CoreFixture {
protected:
    void SetUp() override {
        CoreFixture::SetUp();
        StartGame();
        tray->VisiblePiecesInGame(false);
    }

    // Fills each cell with probability density. A cell's fill lives both in its own look and in
    // the play grid, so both are reset and then written together. The saved filled-cells list is
    // left alone, unlike in Fill.
    void RandomBoard(std::mt19937& rng, float density) {
        board->Reset();
        playing->gridInGame.Reset(10, 10);
        std::bernoulli_distribution filled(density);
        for (int i = 0; i < 100; ++i)
            if (filled(rng)) playing->gridInGame.Put(board->VisibleBlock(i, true));
    }
};

TEST_F(GeometryTest, FitTestCountsExactlyTheGridPlacementsOfEveryTemplate) {
    std::vector<Piece*> pieces;
    // The pieces are set up once and reused for all rounds, so each check must also replace the
    // count and tips left by the previous board.
    for (int id = 0; id < 31; ++id) {
        Piece* piece = tray->RegisterPiece(Template(id), tray->pointsPlaceBlock[0].get(), false);
        piece->SetupPieceClone(tray->RegisterPiece(Template(id), nullptr, true));
        pieces.push_back(piece);
    }
    std::mt19937 rng(7);
    int fitsSeen = 0, stuckSeen = 0;
    for (int round = 0; round < 60; ++round) {
        // Density climbs from 0.05 to 0.90 over twelve rounds, then starts again: round 0 gives
        // 0.05, round 11 gives 0.05 + 0.85. Sixty rounds make five such sweeps, from nearly empty
        // to nearly full.
        RandomBoard(rng, 0.05f + 0.85f * (round % 12) / 11.f);
        // Read back from the cells, so the model starts from what the board holds, not from the
        // random draws.
        const std::set<int> filled = FilledCells();
        for (Piece* piece : pieces) {
            SCOPED_TRACE("round " + std::to_string(round) + ", piece " + std::to_string(piece->pieceID));
            const std::vector<Placement> grid = GridPlacements(CellsOf(*piece), filled);
            piece->CheckPieceCanPlaceBoard();
            ASSERT_EQ(piece->canPlaceCount, static_cast<int>(grid.size()));
            EXPECT_EQ(piece->CanSeleted, !grid.empty());
            if (!grid.empty()) {
                // The tips are expected to show the last fitting placement in row-major order, not
                // the first.
                EXPECT_EQ(Indices(piece->pieceCheckPlaceBoard->tipsOnBoard), grid.back().cells);
            }
            (grid.empty() ? stuckSeen : fitsSeen)++;
        }
    }
    // Of the 1860 checks, both outcomes must turn up often; otherwise the comparison could pass
    // without having tried one of them.
    EXPECT_GT(fitsSeen, 100);
    EXPECT_GT(stuckSeen, 100);
}

TEST_F(GeometryTest, DraggedPiecePreviewsTheGridPlacementUnderItsPivot) {
    Fill({{4, 4}});
    const std::set<int> filled = FilledCells();
    for (int id = 0; id < 31; ++id) {
        Deal({id, -1, -1});
        Piece* piece = tray->piecesInGame[0].get();
        const auto [w, h] = Extent(CellsOf(*piece));
        // Three corners put the shape flush against the edges: a domino, 2 wide and 1 high, goes
        // to (8, 9) and covers cells 98 and 99. At (3, 3) a shape with a square at offset (1, 1)
        // meets the filled cell 44, while a domino covers 33 and 34 and still fits.
        const std::vector<std::pair<int, int>> corners = {{0, 0}, {10 - w, 10 - h}, {10 - w, 0}, {3, 3}};
        for (auto [gx, gy] : corners) {
            SCOPED_TRACE("piece " + std::to_string(id) + " at " + std::to_string(gx) + "," + std::to_string(gy));
            // Listed for an empty board so that the placement is found even when cell 44 blocks
            // it; blocking is worked out separately below.
            const std::vector<Placement> all = GridPlacements(CellsOf(*piece), {});
            const auto here = std::find_if(all.begin(), all.end(), [&](const Placement& p) { return p.gx == gx && p.gy == gy; });
            ASSERT_NE(here, all.end());
            const bool blocked = std::any_of(here->cells.begin(), here->cells.end(), [&](int c) { return filled.count(c) > 0; });

            const eng::Vec2 from = piece->gameObject()->position().xy();
            Press(from);
            Frame();
            // A dragged piece rides kLift above the pointer, so the pointer aims that much below
            // the wanted pivot.
            MoveTo(PivotFor(*piece, gx, gy) - eng::Vec2{0, Piece::kLift});
            Frames(8);
            EXPECT_EQ(piece->CanPlacePiece(), !blocked);
            if (!blocked) {
                EXPECT_EQ(Indices(piece->blocksOnBoard), here->cells);
            }
            // Back to the tray: a miss, nothing placed.
            MoveTo(from);
            Frame();
            Lift(from);
            Frames(10);
            // The same piece and the same filled set serve the remaining corners, so a stray
            // placement has to stop the test here.
            ASSERT_EQ(FilledCells(), filled);
        }
    }
}

// Whatever size a piece shows in the tray (a line of five sits smaller there to clear its slot's frame),
// picked up its squares are board-sized, and put back they return to their tray size.
TEST_F(GeometryTest, DraggedSquaresAre98PercentOfACell) {
    struct Case {
        const char* name;
        int id;
        bool trayDefault;  // shown at the default tray scale
    };
    const Case cases[] = {{"domino", 1, true}, {"line of five", 11, false}, {"upright line of five", 12, false}};
    const float pitch = core_scene::kCellPitch;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Deal({c.id, -1, -1});
        Piece* piece = tray->piecesInGame[0].get();
        ASSERT_NE(piece, nullptr);
        const float trayScale = piece->blockObjs[0]->gameObject()->lossyScale().x;
        // The 0.99 factor demands a clear shrink, so that float rounding alone cannot pass for a
        // smaller piece.
        if (c.trayDefault)
            EXPECT_NEAR(trayScale, core_scene::kPieceScale * core_scene::kTrayScale, 1e-4f);
        else
            EXPECT_LT(trayScale, core_scene::kPieceScale * core_scene::kTrayScale * 0.99f);
        Press(piece->gameObject()->position().xy());
        Frames(12);  // past the 0.1 s scale tween
        const eng::Vec2 a = piece->blockObjs[0]->gameObject()->position().xy();
        const eng::Vec2 b = piece->blockObjs[1]->gameObject()->position().xy();
        // Squares 0 and 1 are neighbours in these shapes, so the distance between their centres is
        // the pitch as drawn. The next check covers the square's own scale, which must lie between
        // 0.97 and 0.99.
        EXPECT_NEAR(eng::Distance(a, b), 0.98f * pitch, 0.01f * pitch);
        EXPECT_NEAR(piece->blockObjs[0]->gameObject()->lossyScale().x * pitch, 0.98f * pitch, 0.01f * pitch);
        // Released over the tray it goes back, at its tray size.
        Lift(piece->gameObject()->position().xy());
        Frames(12);
        EXPECT_NEAR(piece->blockObjs[0]->gameObject()->lossyScale().x, trayScale, 1e-4f);
    }
}

TEST_F(GeometryTest, ReleaseOverTheHoldZoneHoldsThePieceOnlyWhileTheHoldIsEmpty) {
    const eng::Vec2 hold = playing->tempPieceGO->position().xy();
    struct Case {
        const char* name;
        int slot;
        bool holdTaken;
        bool overHold;
        bool expectHeld;
    };
    const Case cases[] = {
        {"slot 0 over the empty hold", 0, false, true, true},
        {"slot 2 over the empty hold", 2, false, true, true},
        {"over the board", 1, false, false, false},
        {"over a taken hold", 1, true, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The fourth entry sets up the hold: template 0 occupies it, -1 leaves it empty.
        Deal({3, 3, 3, c.holdTaken ? 0 : -1});
        Piece* piece = tray->piecesInGame[static_cast<std::size_t>(c.slot)].get();
        Piece* heldBefore = tray->tempPiecesInGame.get();
        // Drag takes the pivot's target and subtracts the lift itself, so the hold position is
        // passed as it is.
        Drag(piece, c.overHold ? hold : PivotFor(*piece, 2, 5));
        Seconds(0.3f);
        if (c.expectHeld) {
            EXPECT_EQ(tray->tempPiecesInGame.get(), piece);
            EXPECT_TRUE(piece->isTemp);
            EXPECT_EQ(piece->PieceIndex, PieceManager::kHoldSlot);
            EXPECT_FALSE(tray->piecesInGame[static_cast<std::size_t>(c.slot)]);
            EXPECT_EQ(piece->gameObject()->parent(), playing->tempPieceGO.get());
            EXPECT_NEAR(eng::Distance(piece->gameObject()->position().xy(), hold), 0.f, 1e-3f);
            EXPECT_TRUE(FilledCells().empty());
        } else {
            // Holds for both misses: over the board the hold stays empty, and over a taken hold
            // the earlier piece stays there.
            EXPECT_EQ(tray->tempPiecesInGame.get(), heldBefore);
            EXPECT_FALSE(piece->isTemp);
            if (c.overHold) {
                EXPECT_EQ(tray->piecesInGame[static_cast<std::size_t>(c.slot)].get(), piece);  // back in its slot
            } else {
                EXPECT_EQ(FilledCells().size(), 3u);  // placed on the board
            }
        }
        // The case placed on the board leaves three filled cells, and held cases expect none.
        // Cells, play grid and saved list are cleared together so that they keep agreeing.
        board->Reset();
        playing->gridInGame.Reset(10, 10);
        game->currentDataMode->blocksModeIndex.clear();
    }
}
