// Placing, scoring, clearing and undoing, all through dragged pieces.
#include "core_fixture.h"
#include "save/saved_json.h"
#include "tests/support/temp_dir.h"
#include "tests/support/counting_store.h"

#include <filesystem>

// Plays moves on a running game and compares the views it keeps of them: the filled cells on the
// board, the mode's saved record and the steps kept for undo. A test prepares the board with the
// fixture's fill helpers, fixes the tray with Deal and then calls Place, which waits out the
// clearing so that the results can be read at once. Records number a cell x + 10 * y, so (0, 9) is
// 90. Tests that loop over cases replay the game first, because score and history carry over from
// move to move.
class ScoringTest : public CoreFixture {
protected:
    void SetUp() override {
        CoreFixture::SetUp();
        StartGame();
    }
    // Drags the piece of a slot onto the placement with top-left corner (gx, gy) and waits for the clearing.
    void Place(int slot, int gx, int gy) {
        Piece* piece = tray->piecesInGame[static_cast<std::size_t>(slot)].get();
        // An empty slot ends Place here, before the pointer is used. The fatal failure returns
        // from this helper only, so the calling test still runs its own checks.
        ASSERT_NE(piece, nullptr);
        Drag(piece, PivotFor(*piece, gx, gy));
        Seconds(0.4f);
    }
    const DataPlacePiece& LastStep() const { return game->currentDataMode->dataPlacePieces.back(); }
};

TEST_F(ScoringTest, SquaresScoreOneEachAndEveryClearedCellOnce) {
    struct Case {
        const char* name;
        int piece;
        int gx, gy;
        std::function<void()> prepare;
        int squares, cleared;
    };
    // The last two arguments of FillRow and FillColumn bound the gap left open, end excluded:
    // FillRow(9, 0, 3) leaves x 0 to 2 for the three squares. The single at (0, 9) clears 10 + 10
    // - 1 = 19 cells, as its cell lies in both lines. The vertical three at (9, 7) closes rows 8
    // and 9 but keeps its square in row 7, so 18 + 3 - 20 = 1 cell remains.
    const Case cases[] = {
        {"five squares, no line", 11, 0, 5, [] {}, 5, 0},
        {"three squares close a row", 3, 0, 9, [this] { FillRow(9, 0, 3); }, 3, 10},
        {"a single closes a row and a column through one cell", 0, 0, 9,
         [this] {
             FillRow(9, 0, 1);
             FillColumn(0, 9, 10);
         },
         1, 19},
        {"a vertical three closes two rows", 4, 9, 7,
         [this] {
             FillRow(8, 9, 10);
             FillRow(9, 9, 10);
         },
         3, 20},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The score is checked as a total, not as a difference, so each case needs a new game that
        // starts from 0 points.
        game->ReplayGame(true);
        Seconds(0.5f);
        c.prepare();
        const std::set<int> before = FilledCells();
        Deal({c.piece, -1, -1});
        eng::Audio::Reset();
        const int clearingsBefore = mode->clearings;
        Place(0, c.gx, c.gy);
        EXPECT_EQ(game->currentScore, c.squares + c.cleared);
        EXPECT_EQ(Played("block_place"), 1);
        EXPECT_EQ(Played("destroy_square"), c.cleared > 0 ? 1 : 0);
        EXPECT_EQ(mode->clearings - clearingsBefore, c.cleared > 0 ? 1 : 0);
        EXPECT_EQ(static_cast<int>(FilledCells().size()), static_cast<int>(before.size()) + c.squares - c.cleared);
        EXPECT_EQ(static_cast<int>(game->currentDataMode->blocksModeIndex.size()), static_cast<int>(FilledCells().size()));
        const DataPlacePiece& step = LastStep();
        EXPECT_EQ(static_cast<int>(step.blocksHideIndex.size()), c.squares);
        EXPECT_EQ(step.DestroyLine, c.cleared > 0);
        // In each clearing case all the prepared cells lie in the closed lines, so the cells to
        // show again on undo are the whole board before the move. The placed squares are not among
        // them; they are counted in blocksHideIndex.
        EXPECT_EQ(std::set<int>(step.blocksShowIndex.begin(), step.blocksShowIndex.end()), c.cleared > 0 ? before : std::set<int>{});
        // The step holds the tray from before the placement, with the placed piece still in slot
        // 0, which is what lets an undo hand it back.
        EXPECT_EQ(step.pieces, (std::array<int, 3>{c.piece, -1, -1}));
        for (auto& cell : board->blocks) EXPECT_FALSE(cell->HighLight());
    }
}

TEST_F(ScoringTest, UndoRestoresTheBoardAndTrayOfTheStepButNotItsPoints) {
    for (bool clearsLine : {false, true}) {
        SCOPED_TRACE(clearsLine ? "with a cleared line" : "without lines");
        game->ReplayGame(true);
        Seconds(0.5f);
        if (clearsLine) FillRow(9, 0, 3);
        // Two loose cells outside row 9, which neither the clearing nor the undo may touch.
        Fill({{5, 5}, {6, 6}});
        const std::set<int> before = FilledCells();
        Deal({3, 17, 1});
        Place(0, 0, 9);
        const int score = game->currentScore;
        ASSERT_EQ(FilledCells().size(), before.size() + 3 - (clearsLine ? 10 : 0));
        ASSERT_TRUE(playing->CanUndo());
        playing->Undo();
        Seconds(0.5f);
        EXPECT_EQ(FilledCells(), before);
        EXPECT_EQ(std::set<int>(game->currentDataMode->blocksModeIndex.begin(), game->currentDataMode->blocksModeIndex.end()), before);
        // The grid is compared cell by cell as well, so a square that is back in the record but
        // missing from gridInGame is caught, and so is one left behind there.
        for (int i = 0; i < 100; ++i) {
            BlockBoard* cell = board->allBlocksInBoard[static_cast<std::size_t>(i)].get();
            EXPECT_EQ(playing->gridInGame.Get(cell->x, cell->y) != nullptr, before.count(i) > 0) << i;
        }
        EXPECT_EQ(game->currentScore, score);
        ASSERT_TRUE(tray->piecesInGame[0] && tray->piecesInGame[1] && tray->piecesInGame[2]);
        EXPECT_EQ(tray->TrayPieceIDs(), (std::array<int, 3>{3, 17, 1}));
        EXPECT_FALSE(playing->CanUndo());
    }
}

TEST_F(ScoringTest, HistoryKeepsTheLastFourSteps) {
    for (int move = 0; move < 5; ++move) {
        // Three singles last three moves, so a known tray is dealt before moves 0 and 3. Without
        // the second deal, move 3 would drag whatever piece the game had dealt itself.
        if (move % 3 == 0) Deal({0, 0, 0});
        Place(move % 3, move, 0);
    }
    const auto& history = game->currentDataMode->dataPlacePieces;
    ASSERT_EQ(history.size(), 4u);
    // Move n fills cell n of row 0. After five moves the oldest step, for cell 0, has been dropped
    // and the steps for cells 1 to 4 remain, oldest first. That is why cell 0 is still filled
    // after four undos.
    for (int i = 0; i < 4; ++i) EXPECT_EQ(history[static_cast<std::size_t>(i)].blocksHideIndex, std::vector<int>{i + 1});
    for (int i = 0; i < 4; ++i) {
        ASSERT_TRUE(playing->CanUndo());
        playing->Undo();
        Frames(2);
    }
    EXPECT_FALSE(playing->CanUndo());
    EXPECT_EQ(FilledCells(), std::set<int>{0});
}

TEST_F(ScoringTest, ResumeShowsTheSavedCellsOneFrameLate) {
    std::vector<int> saved;
    // 7 and 100 share no factor, so these are 37 different cells in scattered order: 0, 7, 14 and
    // so on to 98, then 5.
    for (int i = 0; i < 37; ++i) saved.push_back((i * 7) % 100);
    game->GoHome();
    game->currentDataMode->blocksModeIndex = saved;
    game->PlayGame(false);
    EXPECT_TRUE(FilledCells().empty());
    Frame();
    EXPECT_EQ(FilledCells(), std::set<int>(saved.begin(), saved.end()));
    EXPECT_EQ(mode->scores.back(), 0);  // the mode hears the start with 0 points
}

// A placement used to be written twice at once (its record, then its score) with the placed piece still in
// its tray slot, so a game killed before the clearing's save came back with that piece to place again. Now
// the whole step, its clearing and its points included, is written once at the release; the clearing shown
// a moment later writes nothing more.
TEST_F(ScoringTest, APlacementReachesTheStoreOnceWithItsSlotFreedAndItsClearing) {
    struct Case {
        const char* name;
        bool closesRow;
        int writesAtRelease, writesAfterClearing;
    };
    const Case cases[] = {
        {"no line", false, 1, 1},
        {"a closed row", true, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        game->ReplayGame(true);
        Seconds(0.5f);
        if (c.closesRow) FillRow(9, 0, 1);
        Deal({0, 3, 17});
        auto counting = std::make_unique<CountingStore>(eng::MakeMemoryPrefStore());
        CountingStore* store = counting.get();
        eng::Prefs::Install(std::move(counting));

        Piece* single = tray->piecesInGame[0].get();
        ASSERT_NE(single, nullptr);
        Drag(single, PivotFor(*single, 0, 9));  // the last frame of the drag releases and places
        EXPECT_EQ(store->WritesOf("DataInGame"), c.writesAtRelease);
        auto stored = [&] {
            DataInGame read;
            std::string error;
            EXPECT_TRUE(ParseDataInGame(store->GetString("DataInGame", ""), read, error)) << error;
            read.Load();
            const DataMode* record = read.FindDataMode(DataGameMode::TIME_10X10);
            return record ? *record : DataMode{};
        };
        const DataMode atRelease = stored();
        EXPECT_EQ(atRelease.List_ChoosePieces, (std::array<int, 4>{-1, 3, 17, -1}));
        EXPECT_EQ(atRelease.currentScore, game->currentScore);
        EXPECT_EQ(atRelease.currentScore, c.closesRow ? 11 : 1);
        EXPECT_EQ(atRelease.blocksModeIndex, c.closesRow ? std::vector<int>{} : std::vector<int>{90});

        Seconds(0.4f);  // the clearing is shown
        EXPECT_EQ(store->WritesOf("DataInGame"), c.writesAfterClearing);
        const DataMode afterClearing = stored();
        EXPECT_EQ(afterClearing.currentScore, c.closesRow ? 11 : 1);
        EXPECT_EQ(afterClearing.blocksModeIndex.size(), c.closesRow ? 0u : 1u);
    }
}

// The store on disk holds a placement only together with its clearing: read by another connection at the
// release, it holds the whole step already, never a board with a full line that nothing would clear.
TEST_F(ScoringTest, APlacementReachesTheDiskInOneTransactionWithItsClearing) {
    struct Case {
        const char* name;
        bool closesRow;
    };
    const Case cases[] = {{"no line", false}, {"a closed row", true}};
    TempDir dir;
    const std::string path = dir.File("prefs.sqlite");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        eng::Prefs::Install(eng::MakeMemoryPrefStore());
        game->ReplayGame(true);
        Seconds(0.5f);
        if (c.closesRow) FillRow(9, 0, 1);
        Deal({0, 3, 17});
        std::filesystem::remove(path);
        auto disk = eng::OpenSqlitePrefStore(path, eng::Checkpoints::OnlyWhenAsked);
        ASSERT_NE(disk, nullptr);
        eng::Prefs::Install(std::move(disk));
        game->SaveDataMode();
        auto onDisk = [&] {
            auto reader = eng::OpenSqlitePrefStore(path, eng::Checkpoints::OnlyWhenAsked, eng::StoreAccess::ReadOnly);
            DataInGame read;
            std::string error;
            EXPECT_TRUE(reader && ParseDataInGame(reader->GetString("DataInGame", ""), read, error)) << error;
            read.Load();
            const DataMode* record = read.FindDataMode(DataGameMode::TIME_10X10);
            return record ? *record : DataMode{};
        };
        const DataMode before = onDisk();

        Piece* single = tray->piecesInGame[0].get();
        ASSERT_NE(single, nullptr);
        Drag(single, PivotFor(*single, 0, 9));  // the last frame of the drag releases and places
        const DataMode atRelease = onDisk();
        EXPECT_EQ(atRelease.List_ChoosePieces, (std::array<int, 4>{-1, 3, 17, -1}));
        EXPECT_EQ(atRelease.currentScore, c.closesRow ? 11 : 1);
        EXPECT_EQ(atRelease.blocksModeIndex.size(), c.closesRow ? 0u : 1u) << "the placement reached the disk without its clearing";
        EXPECT_EQ(atRelease.dataPlacePieces.size(), before.dataPlacePieces.size() + 1);

        Seconds(0.4f);
        EXPECT_EQ(ToJson(onDisk()), ToJson(atRelease)) << "the clearing shown later changed what was stored";
    }
    eng::Prefs::Install(eng::MakeMemoryPrefStore());
}

// A board stored with complete lines (saved by an older version between a placement and its clearing) is
// cleared and scored when it is played again, as that step would have done.
TEST_F(ScoringTest, ALoadedBoardWithCompleteLinesClearsThem) {
    struct Case {
        const char* name;
        std::vector<int> saved;
        int cleared;
    };
    std::vector<int> row9, column0AndRow9;
    for (int x = 0; x < 10; ++x) row9.push_back(90 + x);
    column0AndRow9 = row9;
    for (int y = 0; y < 9; ++y) column0AndRow9.push_back(y * 10);
    std::vector<int> partial = {1, 2, 3, 55};
    const Case cases[] = {
        {"one full row", row9, 10},
        {"a row and a column through one cell", column0AndRow9, 19},
        {"no full line", partial, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        game->ReplayGame(true);
        Seconds(0.5f);
        game->GoHome();
        std::vector<int> saved = c.saved;
        saved.push_back(34);  // a cell in no full line stays
        game->currentDataMode->blocksModeIndex = saved;
        game->currentDataMode->currentScore = 0;
        Public::Instance().localStorage.SetPhysicalNumber(150);
        eng::LogCapture log;
        game->PlayGame(false);
        Frame();  // the saved board is shown, and its full lines cleared as a step, at the end of the frame
        // The step is stored whole before its clearing is shown: the board, the score and its step of
        // stamina (no stamina panel is in this scene to spend it).
        EXPECT_EQ(static_cast<int>(game->currentDataMode->blocksModeIndex.size()), static_cast<int>(saved.size()) - c.cleared);
        EXPECT_EQ(game->currentDataMode->currentScore, c.cleared);
        EXPECT_EQ(Public::Instance().localStorage.PhysicalNumber(), c.cleared > 0 ? 149 : 150);
        Seconds(0.5f);
        EXPECT_EQ(static_cast<int>(FilledCells().size()), static_cast<int>(saved.size()) - c.cleared);
        EXPECT_EQ(game->currentDataMode->blocksModeIndex.size(), FilledCells().size());
        EXPECT_EQ(game->currentScore, c.cleared);
        EXPECT_EQ(log.Count("cells in complete lines"), c.cleared > 0 ? 1 : 0);
        EXPECT_TRUE(FilledCells().count(34));
    }
}

// A drop that misses leaves no preview behind: picking the piece up again once other pieces filled the
// cells its partial preview had snapped to must not hide them, on the board, in the play grid or in the
// stored list.
TEST_F(ScoringTest, AMissedDropForgetsItsPartialPreview) {
    Deal({9, 3, 1});
    Piece* four = tray->piecesInGame[0].get();
    ASSERT_NE(four, nullptr);
    const eng::Vec3 home = four->gameObject()->position();
    // Its last square hangs past the right edge; the other three snap to cells 97, 98 and 99.
    const eng::Vec2 overEdge = PivotFor(*four, 6, 9) + eng::Vec2{core_scene::kCellPitch, 0};
    Drag(four, overEdge);
    Seconds(0.4f);
    EXPECT_TRUE(FilledCells().empty()) << "the missed drop placed something";

    Piece* three = tray->piecesInGame[1].get();
    ASSERT_NE(three, nullptr);
    Drag(three, PivotFor(*three, 7, 9));
    Seconds(0.4f);
    const std::set<int> placed = {97, 98, 99};
    ASSERT_EQ(FilledCells(), placed);

    // Picked up again and carried about over the tray, then let go where it fits nowhere.
    Press(home.xy());
    Frames(4);
    MoveTo(home.xy() + eng::Vec2{0, 0.5f});
    Frames(4);
    Lift(home.xy());
    Seconds(0.4f);
    EXPECT_EQ(FilledCells(), placed) << "filled cells vanished";
    for (int index : placed) {
        SCOPED_TRACE(index);
        EXPECT_NE(playing->gridInGame.Get(index % 10, index / 10), nullptr) << "the play grid lost the cell";
        EXPECT_EQ(std::count(game->currentDataMode->blocksModeIndex.begin(), game->currentDataMode->blocksModeIndex.end(), index), 1);
    }
}

TEST_F(ScoringTest, ALoadedListOfFilledCellsIsRepairedOnce) {
    struct Case {
        const char* name;
        std::vector<int> saved;
        std::set<int> shown;
        bool logged;
    };
    const Case cases[] = {
        {"each cell once", {3, 14, 25}, {3, 14, 25}, false},
        {"a cell twice", {3, 14, 3, 25, 3}, {3, 14, 25}, true},
        {"cells off the board", {-1, 3, 100, 14, 2147483647}, {3, 14}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        game->GoHome();
        game->currentDataMode->blocksModeIndex = c.saved;
        eng::LogCapture log;
        game->PlayGame(false);
        Seconds(0.5f);
        EXPECT_EQ(FilledCells(), c.shown);
        const std::vector<int>& kept = game->currentDataMode->blocksModeIndex;
        EXPECT_EQ(std::set<int>(kept.begin(), kept.end()), c.shown);
        EXPECT_EQ(kept.size(), c.shown.size());
        EXPECT_EQ(log.Count("lists cells twice or outside the board"), c.logged ? 1 : 0);
    }
}
