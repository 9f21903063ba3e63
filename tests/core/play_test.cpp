// Pointer play: the rotation tap window, the price of a placed rotation, the mode registry and a whole game
// from the first deal to game over.
#include "core_fixture.h"

#include "scene/piece_dump.h"
#include "tests/support/counting_store.h"
#include "platform/json.h"

#include <map>
#include <random>

// Mostly plays through the pointer: a test presses, moves or releases, then ticks frames so the
// game can react before its state is read. Covered are tap-to-turn, the gold a turned piece costs,
// the calls a mode receives, and the templates with their JSON dump. The long test applies every
// move both to GridModel and to the real board and compares them after each one. Gold and the
// rotation flag outlive a single case, so the rotation tests set them themselves.
class PlayTest : public CoreFixture {};

TEST_F(PlayTest, InRotationModeAReleaseWithin14FramesTurnsAndOn15PicksUp) {
    Public::Instance().localStorage.SetGold(500);
    StartGame();
    game->btn_Rotate();
    for (auto [frames, turns] : {std::pair{14, true}, std::pair{15, false}}) {
        SCOPED_TRACE(frames);
        Deal({1, 0, 0});
        Piece* piece = tray->piecesInGame[0].get();
        const eng::Vec2 at = piece->gameObject()->position().xy();
        eng::Audio::Reset();
        Press(at);
        // Press is followed by this frame and frames - 1 more, so the pointer is down for exactly
        // 14 or 15 ticks; the release is seen on the tick after that.
        Frame();
        Frames(frames - 1);
        Lift(at);
        Frame();
        Seconds(0.5f);
        EXPECT_EQ(piece->pieceID, turns ? 2 : 1);
        // A hold of 15 frames picks the piece up, and letting go over the tray then counts as a
        // miss, so both sounds play once. A turn plays neither.
        EXPECT_EQ(Played("block_selected"), turns ? 0 : 1);
        EXPECT_EQ(Played("block_miss"), turns ? 0 : 1);
        EXPECT_TRUE(FilledCells().empty());
    }
}

// A press taken away mid-drag (the window lost focus) lets go of the piece as a miss, wherever it is: over a
// placement that fits, over the hold slot, or while a rotation tap is still undecided.
TEST_F(PlayTest, ACancelledPressReturnsThePieceWithoutPlacingHoldingOrTurningIt) {
    Public::Instance().localStorage.SetGold(500);
    StartGame();
    struct Case {
        const char* name;
        bool rotationMode;
        bool overHold;
        int framesHeld;
    };
    const Case cases[] = {
        {"over a fitting placement", false, false, 8},
        {"over the empty hold slot", false, true, 8},
        {"a rotation tap not yet decided", true, false, 5},
        {"a rotation-mode drag over a placement", true, false, 20},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.rotationMode != playing->isRotating) game->btn_Rotate();
        ASSERT_EQ(playing->isRotating, c.rotationMode);
        Deal({1, 0, 0});
        Piece* piece = tray->piecesInGame[0].get();
        const eng::Vec2 home = piece->gameObject()->position().xy();
        const eng::Vec2 over = c.overHold ? playing->tempPieceGO->position().xy() : PivotFor(*piece, 4, 4) - eng::Vec2{0, Piece::kLift};
        Press(home);
        Frame();
        for (int i = 1; i < c.framesHeld; ++i) {
            MoveTo(home + (over - home) * std::min(1.f, static_cast<float>(i) / 6));
            Frame();
        }
        eng::Input::CancelPointer();
        Frame();
        // The bare pointer wanders on over the board afterwards.
        MoveTo(PivotFor(*piece, 2, 2));
        Seconds(0.5f);
        EXPECT_TRUE(FilledCells().empty());
        EXPECT_FALSE(tray->tempPiecesInGame);
        EXPECT_EQ(piece->pieceID, 1);
        EXPECT_FALSE(playing->IsDrag);
        EXPECT_NEAR(eng::Distance(piece->gameObject()->position().xy(), home), 0.f, 1e-3f);
    }
}

// Blocks take their piece's colour in the tray, in the drag preview and on the board, and a resumed game
// shows each filled cell in the colour of the block placed there.
TEST_F(PlayTest, PlacedBlocksKeepTheirPieceColourThroughAResume) {
    StartGame();
    Deal({1, 11, 17});  // a domino, a line of five, a square: three families, three colours
    std::map<int, eng::SpritePtr> looks;
    for (int slot = 0; slot < 3; ++slot) {
        Piece* piece = tray->piecesInGame[static_cast<std::size_t>(slot)].get();
        SCOPED_TRACE(piece->pieceID);
        ASSERT_GE(piece->colour, 0);
        looks[piece->pieceID] = SpriteManager::ColourLook(piece->colour);
        EXPECT_EQ(piece->blockObjs[0]->block->sprite, looks[piece->pieceID]);
    }
    EXPECT_NE(looks[1], looks[11]);
    EXPECT_NE(looks[11], looks[17]);

    // The preview under the dragged domino shows its colour.
    Piece* domino = tray->piecesInGame[0].get();
    Press(domino->gameObject()->position().xy());
    Frame();
    MoveTo(PivotFor(*domino, 0, 0) - eng::Vec2{0, Piece::kLift});
    Frames(8);
    ASSERT_TRUE(domino->CanPlacePiece());
    EXPECT_EQ(Cell(0, 0)->block->sprite, looks[1]);
    Lift(PivotFor(*domino, 0, 0) - eng::Vec2{0, Piece::kLift});
    Seconds(0.5f);
    Piece* square = tray->piecesInGame[2].get();
    Drag(square, PivotFor(*square, 4, 4));
    Seconds(0.5f);
    const std::map<int, int> placed = {{0, 1}, {1, 1}, {44, 17}, {45, 17}, {54, 17}, {55, 17}};
    ASSERT_EQ(FilledCells().size(), placed.size());

    game->GoHome();
    board->Reset();  // every cell back to the normal look, as a fresh start has them
    game->PlayGame(false);
    Seconds(0.5f);
    for (auto [cell, id] : placed) {
        SCOPED_TRACE(cell);
        EXPECT_EQ(board->allBlocksInBoard[static_cast<std::size_t>(cell)]->block->sprite, looks[id]);
    }
}

TEST_F(PlayTest, APlacedRotationCostsItsPriceAndRotationNeedsThePriceInGold) {
    struct Case {
        int gold;
        bool entersRotation;
        int goldAfterPlacing;
        bool asksForGold;  // "AddProp" requested
    };
    // The price is 120. With 119 rotation is refused at once; with 120 the placement takes
    // everything and the next turn can no longer be paid; with 400 there is 280 left, so rotation
    // stays on.
    for (const Case c : {Case{119, false, 119, true}, Case{120, true, 0, true}, Case{400, true, 280, false}}) {
        SCOPED_TRACE(c.gold);
        Public::Instance().localStorage.SetGold(c.gold);
        game->ReplayGame(true);
        Seconds(0.5f);
        Deal({3, 0, 0});
        eng::LogCapture log;
        game->btn_Rotate();
        EXPECT_EQ(playing->isRotating, c.entersRotation);
        Piece* piece = tray->piecesInGame[0].get();
        if (c.entersRotation) {
            Press(piece->gameObject()->position().xy());
            Frame();
            // Released after one frame, well inside the 14-frame window, so this turns piece 3
            // into 4.
            Lift(piece->gameObject()->position().xy());
            Seconds(0.5f);
            ASSERT_EQ(piece->pieceID, 4);
            // Touching the turned piece plays its vertical replacement.
            Press(piece->gameObject()->position().xy());
            Frames(16);
            // Picking up a turned piece swaps the object in its slot, so the slot is read again
            // and the old pointer is only compared, not used, from here on.
            Piece* turned = tray->piecesInGame[0].get();
            ASSERT_NE(turned, piece);
            ASSERT_EQ(turned->pieceID, 4);
            MoveTo(PivotFor(*turned, 0, 0) - eng::Vec2{0, Piece::kLift});
            Frames(3);
            Lift(PivotFor(*turned, 0, 0) - eng::Vec2{0, Piece::kLift});
            Frame();
            Seconds(0.3f);
            EXPECT_EQ(FilledCells(), (std::set<int>{0, 10, 20}));
            EXPECT_EQ(game->currentDataMode->dataPlacePieces.back().pieces, (std::array<int, 3>{4, 0, 0}));
        }
        EXPECT_EQ(Public::Instance().localStorage.Gold(), c.goldAfterPlacing);
        EXPECT_EQ(log.Contains("Popup with id AddProp"), c.asksForGold);
        if (c.entersRotation) {
            EXPECT_EQ(playing->isRotating, !c.asksForGold);
        }
        playing->isRotating = false;
    }
}

TEST_F(PlayTest, TheModeMatchingTheGameIsSetUpAtEveryStartAndHearsEveryScoreChange) {
    StartGame();
    StartGame();
    EXPECT_EQ(mode->setups, 2);
    ASSERT_GE(mode->scores.size(), 2u);
    // Starting a game already reports a score of 0, before anything is placed.
    EXPECT_EQ(mode->scores[0], 0);
    Deal({0, -1, -1});
    Piece* piece = tray->piecesInGame[0].get();
    Drag(piece, PivotFor(*piece, 0, 0));
    Seconds(0.3f);
    EXPECT_EQ(mode->scores.back(), 1);
    EXPECT_EQ(mode->placements, 1);
    game->GoHome();
    EXPECT_EQ(mode->returns, 1);
}

TEST_F(PlayTest, TemplatesTurnIntoTheirSuccessorsAndDumpAsJson) {
    const auto dumped = eng::ParseJson(DumpPiecesJson());
    ASSERT_TRUE(dumped);
    ASSERT_EQ(dumped->size(), 31u);
    for (int id = 0; id < 31; ++id) {
        SCOPED_TRACE(id);
        Piece* t = Template(id);
        const eng::Json& entry = (*dumped)[static_cast<std::size_t>(id)];
        EXPECT_EQ(entry["id"], id);
        EXPECT_EQ(entry["next"], PieceManager::NextPieceID(id));
        EXPECT_EQ(entry["weight"], t->poidsNumber);
        Cells shape = CellsOf(*t);
        // Sorts by row, then column, and measures from the first square found, not from the box
        // corner. Squares at (1,0) and (0,1) become (0,0) and (-1,1).
        std::sort(shape.begin(), shape.end(), [](auto a, auto b) { return std::pair{a.second, a.first} < std::pair{b.second, b.first}; });
        eng::Json cells = eng::Json::array();
        for (auto [dx, dy] : shape) cells.push_back({dx - shape[0].first, dy - shape[0].second});
        EXPECT_EQ(entry["cells"], cells);
        const int next = PieceManager::NextPieceID(id);
        EXPECT_EQ(static_cast<bool>(t->Spr_Rotate), next != 0);
        if (next == 0) continue;
        // The turned copy, a quarter turn clockwise about the pivot, covers the successor's squares.
        std::set<std::pair<long, long>> turned, successor;
        for (BlockObj* s : t->RotateCenter->GetComponentsInChildren<BlockObj>(eng::IncludeInactive::Yes)) {
            const eng::Vec3 p = s->gameObject()->localPosition();
            // A clockwise quarter turn sends (x, y) to (y, -x), so (1, 0) lands on (0, -1).
            // Scaling by 100 and rounding makes whole numbers, which lets the sets match despite
            // small float error.
            turned.insert({std::lround(p.y * 100), std::lround(-p.x * 100)});
        }
        for (auto& s : Template(next)->blockObjs) {
            const eng::Vec3 p = s->gameObject()->localPosition();
            successor.insert({std::lround(p.x * 100), std::lround(p.y * 100)});
        }
        EXPECT_EQ(turned, successor);
    }
}

// The test's own model of the board: a placement fills cells, then full rows and columns clear.
struct GridModel {
    std::set<int> filled;
    bool Fits(const Cells& shape, int gx, int gy) const {
        for (auto [dx, dy] : shape)
            if (gx + dx >= 10 || gy + dy >= 10 || filled.count((gy + dy) * 10 + gx + dx)) return false;
        return true;
    }
    int Place(const Cells& shape, int gx, int gy) {
        for (auto [dx, dy] : shape) filled.insert((gy + dy) * 10 + gx + dx);
        // Full lines are collected before any cell is erased, so a row and a column that cross
        // both clear. The set counts the shared cell once: 10 + 10 - 1 = 19 cells.
        std::set<int> cleared;
        for (int i = 0; i < 10; ++i) {
            bool row = true, column = true;
            for (int j = 0; j < 10; ++j) {
                row = row && filled.count(i * 10 + j);
                column = column && filled.count(j * 10 + i);
            }
            for (int j = 0; j < 10 && row; ++j) cleared.insert(i * 10 + j);
            for (int j = 0; j < 10 && column; ++j) cleared.insert(j * 10 + i);
        }
        for (int c : cleared) filled.erase(c);
        // The score is one point per square placed and per cell cleared: three squares that fill a
        // row give 3 + 10 = 13.
        return static_cast<int>(shape.size() + cleared.size());
    }
};

TEST_F(PlayTest, AWholeGamePlayedWithThePointerEndsInTheGameOverPopup) {
    eng::LogCapture log;
    StartGame();
    GridModel model;
    std::mt19937 rng(11);
    int expectedScore = 0, moves = 0;
    while (!log.Contains("Popup with id gameOver") && moves < 400) {
        // Every placement that fits, over the tray and the held piece; none: set one aside, or wait for the end.
        std::vector<std::tuple<Piece*, int, int>> options;
        std::vector<eng::Ref<Piece>> playable(tray->piecesInGame.begin(), tray->piecesInGame.end());
        playable.push_back(tray->tempPiecesInGame);
        for (auto& ref : playable) {
            if (!ref) continue;
            const Cells shape = CellsOf(*ref.get());
            for (int gy = 0; gy < 10; ++gy)
                for (int gx = 0; gx < 10; ++gx)
                    if (model.Fits(shape, gx, gy)) options.emplace_back(ref.get(), gx, gy);
        }
        if (options.empty()) {
            Piece* stuck = nullptr;
            for (auto& ref : tray->piecesInGame)
                if (ref) stuck = ref.get();
            if (stuck && !tray->tempPiecesInGame) {
                Drag(stuck, playing->tempPieceGO->position().xy());
                Seconds(0.5f);
                // Setting a piece aside does not count as a move, so without this stop a failed
                // drag could repeat without end.
                ASSERT_EQ(tray->tempPiecesInGame.get(), stuck);
                continue;
            }
            Seconds(3.f);
            break;
        }
        auto [piece, gx, gy] = options[std::uniform_int_distribution<std::size_t>(0, options.size() - 1)(rng)];
        // The shape is read before the drag, because placing may destroy the piece.
        expectedScore += model.Place(CellsOf(*piece), gx, gy);
        Drag(piece, PivotFor(*piece, gx, gy));
        Seconds(0.5f);
        ++moves;
        ASSERT_EQ(FilledCells(), model.filled) << "after move " << moves;
        ASSERT_EQ(game->currentScore, expectedScore) << "after move " << moves;
    }
    EXPECT_TRUE(log.Contains("Popup with id gameOver"));
    EXPECT_GT(moves, 5);
    EXPECT_EQ(Public::Instance().localStorage.PhysicalNumber(), 500 - moves);  // one stamina step per piece
    EXPECT_EQ(Played("gameOver"), 1);
}

// A placement's gold and stamina are the model's, stored with the move: here no stamina panel and no score
// bar are in the scene to write them, and each still changes by the move, in one write.
TEST_F(PlayTest, APlacementStoresTheModelsGoldAndStaminaWithTheMoveInOneWriteEach) {
    struct Case {
        const char* name;
        bool turned;  // a turned piece is placed: its price is paid
        int goldAfter;
    };
    for (const Case c : {Case{"a plain placement that closes a row", false, 400}, Case{"a turned piece", true, 280}}) {
        SCOPED_TRACE(c.name);
        auto counting = std::make_unique<CountingStore>(eng::MakeMemoryPrefStore());
        CountingStore* store = counting.get();
        eng::Prefs::Install(std::move(counting));
        Public::Instance().localStorage.SetGold(400);
        Public::Instance().localStorage.SetPhysicalNumber(150);
        game->ReplayGame(true);
        Seconds(0.5f);
        FillRow(9, 0, 1);
        Deal({c.turned ? 1 : 0, 0, 0});
        Piece* piece = tray->piecesInGame[0].get();
        ASSERT_NE(piece, nullptr);
        if (c.turned) {
            game->btn_Rotate();
            Press(piece->gameObject()->position().xy());
            Frame();
            Lift(piece->gameObject()->position().xy());
            Seconds(0.5f);
            ASSERT_EQ(piece->pieceID, 2);
            Press(piece->gameObject()->position().xy());
            Frames(16);  // picks the turned piece up
            piece = tray->piecesInGame[0].get();
        }
        const int staminaWrites = store->WritesOf("physicalNumber"), goldWrites = store->WritesOf("Gold");
        auto written = [&](const char* key, int before) { return store->WritesOf(key) - before; };
        if (c.turned) {
            MoveTo(PivotFor(*piece, 0, 8) - eng::Vec2{0, Piece::kLift});
            Frames(3);
            Lift(PivotFor(*piece, 0, 8) - eng::Vec2{0, Piece::kLift});
            Frame();
        } else {
            Drag(piece, PivotFor(*piece, 0, 9));
        }
        // Stored at the release, before anything is shown.
        EXPECT_EQ(written("physicalNumber", staminaWrites), 1);
        EXPECT_EQ(store->GetInt("physicalNumber", -1), 149);
        EXPECT_EQ(written("Gold", goldWrites), c.turned ? 1 : 0);
        EXPECT_EQ(Public::Instance().localStorage.Gold(), c.goldAfter);
        Seconds(0.5f);
        EXPECT_EQ(FilledCells().count(90), 0u) << "the row was closed and cleared";
        EXPECT_EQ(written("physicalNumber", staminaWrites), 1) << "showing the step writes nothing more";
        EXPECT_EQ(written("Gold", goldWrites), c.turned ? 1 : 0);
        playing->isRotating = false;
    }
}
