// Dealing, restoring, the hold slot, the game-over test and rotations.
#include "core_fixture.h"

// Checks the tray from the weighted draw of its pieces to their restoring, turning, sliding and
// the test for game over. StartGame fills the tray from the mode's saved record, so a test that
// wants a certain restore edits that record first; the others replace the tray with Deal
// afterwards. Records and deals list slots 0 to 2 and then the hold slot, with -1 for empty.
// Dragging, turning and the game-over test take time to play out, so their results are read after
// a wait.
class TrayTest : public CoreFixture {
protected:
    // A board on which only single squares fit: everything filled but three scattered cells.
    void OnlySinglesFit() {
        std::vector<std::pair<int, int>> cells;
        for (int y = 0; y < 10; ++y)
            for (int x = 0; x < 10; ++x)
                if (!((x == 0 && y == 0) || (x == 5 && y == 5) || (x == 9 && y == 9))) cells.push_back({x, y});
        Fill(cells);
    }
};

TEST_F(TrayTest, EachActiveTemplateIsDealtForTheDrawsOfItsRunOfTheWeights) {
    StartGame();
    std::vector<eng::Ref<Piece>> templates;
    const int weights[3] = {10, 20, 30};
    for (int i = 0; i < 3; ++i) {
        Piece* t = Template(i + 3);
        t->poidsNumber = weights[i];
        templates.push_back(t);
    }
    Template(9)->isActiver = false;  // inactive: left out whatever its weight
    templates.push_back(Template(9));
    Template(11)->poidsNumber = 0;  // active without weight: left out, with a warning
    templates.push_back(Template(11));
    tray->piecesContainer = templates;
    tray->BuildWeightTable();
    EXPECT_EQ(tray->poidsNumber, 61);
    EXPECT_EQ(tray->TemplateForDraw(0), nullptr);
    EXPECT_EQ(tray->TemplateForDraw(61), nullptr);
    for (int b = 1; b < 61; ++b) {
        SCOPED_TRACE(b);
        const int expected = b < 11 ? 3 : b < 31 ? 4 : 5;
        ASSERT_NE(tray->TemplateForDraw(b), nullptr);
        EXPECT_EQ(tray->TemplateForDraw(b)->pieceID, expected);
    }
}

TEST_F(TrayTest, SavedTrayRecordRestoresSlotsAndHoldAndCountsEmptySlotsAsUsed) {
    // Must be set before StartGame, which reads the record to build the tray.
    game->dataInGame.FindDataMode(DataGameMode::TIME_10X10)->List_ChoosePieces = {-1, 5, -1, 7};
    StartGame();
    EXPECT_FALSE(tray->piecesInGame[0]);
    ASSERT_TRUE(tray->piecesInGame[1]);
    EXPECT_EQ(tray->piecesInGame[1]->pieceID, 5);
    EXPECT_FALSE(tray->piecesInGame[2]);
    ASSERT_TRUE(tray->tempPiecesInGame);
    EXPECT_EQ(tray->tempPiecesInGame->pieceID, 7);
    EXPECT_TRUE(tray->tempPiecesInGame->isTemp);
    // Slots 0 and 2 count as already played. Placing piece 5 makes the count three, which brings a
    // new deal into all three slots below; without this the player would be left with an empty
    // tray.
    EXPECT_EQ(tray->countPieceOnBoard, 2);

    Piece* piece = tray->piecesInGame[1].get();
    Drag(piece, PivotFor(*piece, 0, 0));
    Seconds(0.4f);
    for (int slot = 0; slot < 3; ++slot) EXPECT_TRUE(tray->piecesInGame[static_cast<std::size_t>(slot)]) << slot;
    EXPECT_EQ(tray->tempPiecesInGame->pieceID, 7);
}

TEST_F(TrayTest, ARecordWithOnlyTheHeldPieceLeftDealsAFreshTrayAndKeepsTheHold) {
    game->dataInGame.FindDataMode(DataGameMode::TIME_10X10)->List_ChoosePieces = {-1, -1, -1, 5};
    StartGame();
    for (int slot = 0; slot < 3; ++slot) {
        SCOPED_TRACE(slot);
        EXPECT_TRUE(tray->piecesInGame[static_cast<std::size_t>(slot)]) << "the tray stayed empty";
    }
    ASSERT_TRUE(tray->tempPiecesInGame);
    EXPECT_EQ(tray->tempPiecesInGame->pieceID, 5);
    EXPECT_EQ(tray->countPieceOnBoard, 0);
}

TEST_F(TrayTest, AllEmptyRecordDealsThreeAndTheSavedRecordFollowsTheTray) {
    StartGame();
    for (int slot = 0; slot < 3; ++slot) ASSERT_TRUE(tray->piecesInGame[static_cast<std::size_t>(slot)]);
    EXPECT_FALSE(tray->tempPiecesInGame);
    // Replaces the random deal, so the identifiers in the record can be predicted.
    Deal({3, 4, 17});
    // Slot 1 to the hold, slot 0 onto the board: the record then has an empty slot and the held piece.
    Drag(tray->piecesInGame[1].get(), playing->tempPieceGO->position().xy());
    Seconds(0.3f);
    Piece* first = tray->piecesInGame[0].get();
    Drag(first, PivotFor(*first, 0, 0));
    Seconds(0.4f);
    EXPECT_EQ(game->currentDataMode->List_ChoosePieces, (std::array<int, 4>{-1, -1, 17, 4}));
    // Leaving and coming back restores exactly that.
    game->GoHome();
    // The tray is empty at home, so the pieces found after the next start come from the record and
    // are not leftovers.
    EXPECT_FALSE(tray->piecesInGame[2]);
    EXPECT_FALSE(tray->tempPiecesInGame);
    StartGame();
    EXPECT_FALSE(tray->piecesInGame[0]);
    EXPECT_FALSE(tray->piecesInGame[1]);
    ASSERT_TRUE(tray->piecesInGame[2]);
    EXPECT_EQ(tray->piecesInGame[2]->pieceID, 17);
    ASSERT_TRUE(tray->tempPiecesInGame);
    EXPECT_EQ(tray->tempPiecesInGame->pieceID, 4);
    // The slot emptied into the hold counts as used just like the one played onto the board.
    EXPECT_EQ(tray->countPieceOnBoard, 2);
}

TEST_F(TrayTest, GameOverTestJudgesTheTrayWithTheHoldSlot) {
    struct Case {
        const char* name;
        std::vector<int> tray;  // three slots and the hold slot; 18 fits nowhere, 0 fits
        bool gameOver;
        int hintSlot;  // -1: no hand hint
    };
    // A lone stuck piece with an empty hold is not the end, since it can be moved there, and the
    // hand shows that move. With two or three stuck pieces and none that fits in the slots, the
    // game is over, even if the hold is empty or its piece fits. One stuck piece beside an
    // occupied hold depends on the held piece: the game goes on if that fits and ends if it is
    // stuck too.
    const Case cases[] = {
        {"one stuck piece, hold empty", {18, -1, -1, -1}, false, 0},
        {"one stuck piece in slot 2, hold empty", {-1, -1, 18, -1}, false, 2},
        {"two stuck pieces, held piece fits", {18, 18, -1, 0}, true, -1},
        {"three stuck pieces", {18, 18, 18, -1}, true, -1},
        {"a fitting piece among stuck ones", {18, 0, 18, 18}, false, -1},
        {"empty tray, held piece stuck", {-1, -1, -1, 18}, false, -1},
        {"one stuck piece and a stuck held piece", {-1, 18, -1, 18}, true, -1},
        {"one stuck piece and a fitting held piece", {-1, 18, -1, 0}, false, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        game->ReplayGame(true);
        Seconds(0.5f);
        // The board is filled before the deal, so that the dealt pieces are judged against it.
        OnlySinglesFit();
        eng::Audio::Reset();
        // Created before the deal to catch the popup's log line, which is how the test learns that
        // the popup was asked for.
        eng::LogCapture log;
        Deal(c.tray);
        Seconds(2.5f);
        EXPECT_EQ(Played("gameOver"), c.gameOver ? 1 : 0);
        EXPECT_EQ(log.Contains("Popup with id gameOver"), c.gameOver);
        eng::GameObject* hand = playing->TipsHand.get();
        EXPECT_EQ(hand->activeSelf(), c.hintSlot >= 0);
        if (c.hintSlot >= 0) {
            // The hint slides from the stuck slot towards the hold slot.
            const float from = tray->pointsPlaceBlock[static_cast<std::size_t>(c.hintSlot)]->parent()->localPosition().x;
            // The hand is in motion when it is read, so only the range of its path can be checked,
            // with a little room for rounding.
            EXPECT_GE(hand->localPosition().x, from - 1e-3f);
            EXPECT_LE(hand->localPosition().x, PlayingManager::kHandTravelX + 1e-3f);
        }
    }
}

// The verdict is the move's: setting the one fitting piece aside leaves two that fit nowhere, and the game
// is over there (it used to wait, with nothing left to play, as a hold that deals nothing ran no check). A
// hold that leaves a piece to play goes on. The sweep starts from the delayed test, as after a placement.
TEST_F(TrayTest, AHoldThatLeavesNothingToPlayEndsTheGame) {
    struct Case {
        const char* name;
        std::vector<int> tray;  // 18 fits nowhere on the crowded board, 0 fits
        bool gameOver;
    };
    const Case cases[] = {
        {"two stuck pieces stay behind", {0, 18, 18}, true},
        {"a fitting piece stays behind", {0, 18, 0}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        game->ReplayGame(true);
        Seconds(0.5f);
        OnlySinglesFit();
        Deal(c.tray);
        ASSERT_EQ(playing->StoredVerdict(), rules::Verdict::Playing);
        eng::Audio::Reset();
        eng::LogCapture log;
        Drag(tray->piecesInGame[0].get(), playing->tempPieceGO->position().xy());
        ASSERT_TRUE(tray->tempPiecesInGame) << "the piece was set aside";
        EXPECT_EQ(playing->StoredVerdict(), c.gameOver ? rules::Verdict::GameOver : rules::Verdict::Playing);
        Frames(fixed_step::FramesIn(PieceManager::kFitCheckDelay + PieceManager::kGameOverTestDelay) - 3);
        EXPECT_EQ(Played("gameOver"), 0) << "the test shows the verdict only after its delays";
        Seconds(2.5f);
        EXPECT_EQ(Played("gameOver"), c.gameOver ? 1 : 0);
        EXPECT_EQ(log.Contains("Popup with id gameOver"), c.gameOver);
    }
}

TEST_F(TrayTest, TurningAPieceWalksItsRotationGroupAndLeavingRotationModeUndoesIt) {
    Public::Instance().localStorage.SetGold(500);
    StartGame();
    Deal({13, 0, 0});
    game->btn_Rotate();
    ASSERT_TRUE(playing->isRotating);
    Piece* piece = tray->piecesInGame[0].get();
    ASSERT_TRUE(piece->Spr_Rotate->activeSelf());
    ASSERT_FALSE(tray->piecesInGame[1]->Spr_Rotate);  // a single square has no icon
    std::vector<int> seen;
    for (int turn = 0; turn < 4; ++turn) {
        // Pressing and lifting at the same point is a tap, which turns the piece; the position is
        // read anew for each turn.
        const eng::Vec2 at = piece->gameObject()->position().xy();
        Press(at);
        Frame();
        Lift(at);
        Frame();
        Seconds(0.5f);
        seen.push_back(piece->pieceID);
        EXPECT_EQ(piece->initPieceID, 13);
    }
    // Four turns visit the whole group and come back to 13, while initPieceID stays at the dealt
    // 13 throughout.
    EXPECT_EQ(seen, (std::vector<int>{15, 14, 16, 13}));
    EXPECT_EQ(Public::Instance().localStorage.Gold(), 500);

    // A full circle shows the turned copy under the dealt identifier; leaving rotation mode puts the plain
    // dealt piece back, at no cost, and it can be played.
    game->btn_Rotate();
    EXPECT_FALSE(playing->isRotating);
    Seconds(0.3f);
    // The slot is read again because leaving rotation mode puts another piece object there; the
    // earlier pointer must not be used from here on.
    Piece* restored = tray->piecesInGame[0].get();
    ASSERT_NE(restored, nullptr);
    EXPECT_EQ(restored->pieceID, 13);
    EXPECT_FALSE(restored->RotateCenter->activeSelf());
    Drag(restored, PivotFor(*restored, 0, 0));
    Seconds(0.4f);
    EXPECT_EQ(FilledCells().size(), 4u);
    EXPECT_EQ(Public::Instance().localStorage.Gold(), 500);
}

TEST_F(TrayTest, ASlidingModeMovesThePiecesBehindTheFreedSlotDownAndFeedsTheLastSlot) {
    StartGame();
    Deal({3, 4, 17});
    mode->slides = true;
    // The pointers are taken before the drag, so the checks below can tell that the same piece
    // objects moved down, and that slot 2 received a new one.
    Piece* second = tray->piecesInGame[1].get();
    Piece* third = tray->piecesInGame[2].get();
    Piece* first = tray->piecesInGame[0].get();
    Drag(first, PivotFor(*first, 0, 0));
    Seconds(0.4f);
    EXPECT_EQ(tray->piecesInGame[0].get(), second);
    EXPECT_EQ(tray->piecesInGame[1].get(), third);
    ASSERT_TRUE(tray->piecesInGame[2]);
    EXPECT_NE(tray->piecesInGame[2].get(), third);
    for (int slot = 0; slot < 3; ++slot) {
        Piece* piece = tray->piecesInGame[static_cast<std::size_t>(slot)].get();
        EXPECT_EQ(piece->PieceIndex, slot);
        // Index, parent and position must agree: a piece that changed slots hangs under the new
        // slot's point and has finished sliding to its centre.
        EXPECT_EQ(piece->gameObject()->parent(), tray->pointsPlaceBlock[static_cast<std::size_t>(slot)].get());
        EXPECT_NEAR(piece->gameObject()->localPosition().Length(), 0.f, 1e-3f);
    }
}

// A tray piece that fits nowhere shows the grey look on every square, its turned copy's included, and takes
// the normal look again once the board lets it fit; the look follows every check, not only the first.
TEST_F(TrayTest, EverySquareOfATrayPieceShowsWhetherItFitsAfterEachCheck) {
    StartGame();
    auto looks = [](Piece* piece) {
        std::vector<eng::SpritePtr> out;
        for (BlockObj* square : piece->gameObject()->GetComponentsInChildren<BlockObj>(eng::IncludeInactive::Yes))
            out.push_back(square->block ? square->block->sprite : nullptr);
        return out;
    };
    auto expectLook = [&](Piece* piece, int look) {
        const std::vector<eng::SpritePtr> all = looks(piece);
        ASSERT_FALSE(all.empty());
        // The normal look is the piece's own colour; the grey one is the same for every piece.
        const eng::SpritePtr want = look == 0 ? SpriteManager::ColourLook(piece->colour) : SpriteManager::Show3D(1);
        for (std::size_t i = 0; i < all.size(); ++i) EXPECT_EQ(all[i], want) << "square " << i;
    };
    OnlySinglesFit();
    Deal({18, 0, 18});
    Seconds(0.5f);
    Piece* stuck = tray->piecesInGame[0].get();
    Piece* fits = tray->piecesInGame[1].get();
    ASSERT_TRUE(stuck && fits);
    {
        SCOPED_TRACE("crowded board");
        expectLook(stuck, 1);
        expectLook(fits, 0);
    }
    for (const int look : {0, 1, 0}) {
        SCOPED_TRACE("board " + std::string(look == 0 ? "emptied" : "crowded again"));
        if (look == 0) {
            board->Reset();
            playing->gridInGame.Reset(10, 10);
        } else {
            OnlySinglesFit();
        }
        tray->RefreshFitFlags();
        expectLook(stuck, look);
        expectLook(fits, 0);
    }
}

// In rotation mode every turnable piece shows its icon: the icon stays inside the slot's frame and covers
// none of the piece's squares, whatever the shape.
TEST_F(TrayTest, TheRotateIconNeverCoversItsPiecesSquares) {
    const float slotHalf = core_scene::kSlotFrameSize / 2 / core_scene::kPieceScale;
    const float half = core_scene::kCellPitch / 2;
    int icons = 0;
    for (int id = 0; id < 31; ++id) {
        SCOPED_TRACE("template " + std::to_string(id));
        Piece* piece = Template(id);
        ASSERT_NE(piece, nullptr);
        eng::GameObject* icon = piece->Spr_Rotate.get();
        if (!icon) continue;
        ++icons;
        const auto* renderer = icon->GetComponent<eng::SpriteRenderer>();
        ASSERT_TRUE(renderer && renderer->sprite);
        const float size = renderer->sprite->width() / renderer->sprite->pixelsPerUnit * icon->localScale().x;
        const eng::Vec2 at = icon->localPosition().xy();
        const eng::Rect iconRect{at.x - size / 2, at.y - size / 2, size, size};
        EXPECT_LE(iconRect.xMax(), slotHalf + 1e-4f);
        EXPECT_LE(iconRect.yMax(), slotHalf + 1e-4f);
        for (const auto& square : piece->GetBlockObjs()) {
            const eng::Vec2 c = square->gameObject()->localPosition().xy();
            EXPECT_FALSE(iconRect.Overlaps(eng::Rect{c.x - half, c.y - half, 2 * half, 2 * half}))
                << "square at " << c.x << ", " << c.y;
        }
    }
    EXPECT_GT(icons, 20) << "most shapes turn";
}

// Every shape sits inside its slot's frame with a margin on each side, in each of the three slots (the long
// lines used to touch the frame), and none is shown much smaller than the default tray size to get there.
TEST_F(TrayTest, EveryPieceSitsInsideItsSlotFrameWithAMargin) {
    StartGame();
    const float margin = 0.05f * core_scene::kSlotFrameSize * core_scene::kTrayScale;
    const float defaultSquare = core_scene::kPieceScale * core_scene::kTrayScale * core_scene::kCellPitch;
    auto worldRect = [](const eng::GameObject& object, eng::Vec2 size) {
        const eng::Vec2 at = object.position().xy();
        const eng::Vec2 s{size.x * std::abs(object.lossyScale().x), size.y * std::abs(object.lossyScale().y)};
        return eng::Rect{at.x - s.x / 2, at.y - s.y / 2, s.x, s.y};
    };
    for (int id = 0; id < 31; ++id) {
        Deal({id, id, id});
        for (int slot = 0; slot < 3; ++slot) {
            SCOPED_TRACE("template " + std::to_string(id) + ", slot " + std::to_string(slot));
            Piece* piece = tray->piecesInGame[static_cast<std::size_t>(slot)].get();
            ASSERT_NE(piece, nullptr);
            const eng::GameObject* frame = piece->gameObject()->parent()->parent()->FindChild("Frame");
            ASSERT_NE(frame, nullptr);
            const auto* frameLook = frame->GetComponent<eng::SpriteRenderer>();
            ASSERT_TRUE(frameLook && frameLook->useSize);
            const eng::Rect box = worldRect(*frame, frameLook->size);
            for (const auto& square : piece->GetBlockObjs()) {
                const auto& look = *square->block.get();
                const float side = look.sprite->width() / look.sprite->pixelsPerUnit;
                const eng::Rect r = worldRect(*look.gameObject(), {side, side});
                EXPECT_GE(r.x, box.x + margin);
                EXPECT_LE(r.xMax(), box.xMax() - margin);
                EXPECT_GE(r.y, box.y + margin);
                EXPECT_LE(r.yMax(), box.yMax() - margin);
                EXPECT_GE(r.width, 0.85f * defaultSquare) << "shrunk to a speck";
            }
        }
    }
}
