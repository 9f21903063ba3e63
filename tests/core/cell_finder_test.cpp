// The cell finder gives the same cells as a walk over every cell, and the fit test stays right when the
// board it remembered moves.
#include "core_fixture.h"

#include "core/cell_finder.h"

#include <random>

namespace {

// The cells a walk over every cell in order finds within radius of p.
std::vector<BlockBoard*> Walk(const std::vector<eng::Ref<BlockBoard>>& cells, eng::Vec2 p, float radius) {
    std::vector<BlockBoard*> out;
    for (const auto& c : cells)
        if (c && eng::Distance(p, c->gameObject()->position().xy()) <= radius) out.push_back(c.get());
    return out;
}

std::vector<BlockBoard*> Found(const CellFinder& finder, eng::Vec2 p, float radius) {
    std::vector<BlockBoard*> out;
    finder.ForEachWithin(p, radius, [&](BlockBoard* c) {
        out.push_back(c);
        return false;
    });
    return out;
}

class CellFinderTest : public ::testing::Test {
protected:
    void SetUp() override { eng::Scene::Current().Clear(); }
    void TearDown() override { eng::Scene::Current().Clear(); }
};

TEST_F(CellFinderTest, FindsWhatAWalkOverEveryCellFinds) {
    std::mt19937 rng(11);
    std::uniform_real_distribution<float> spread(-3.f, 3.f), radius(0.f, 1.3f);
    eng::GameObject* board = eng::CreateObject("Board");
    board->SetLocalPosition({0.7f, -1.2f, 0});
    board->SetLocalRotationZ(12);
    board->SetLocalScale(1.3f);
    std::vector<eng::Ref<BlockBoard>> cells;
    for (int i = 0; i < 60; ++i) {
        eng::GameObject* g = eng::CreateObject("Cell", board);
        // Some cells share a place, some sit on bucket edges, the rest anywhere.
        const float x = i % 7 == 0 ? 0.5f * static_cast<float>(i % 3) : spread(rng);
        const float y = i % 5 == 0 ? 1.f : spread(rng);
        g->SetLocalPosition({x, y, 0});
        cells.push_back(g->AddComponent<BlockBoard>());
    }
    cells.push_back(nullptr);  // a missing cell is passed over
    CellFinder finder;
    finder.Build(*board, cells);
    ASSERT_TRUE(finder.UpToDate(*board, cells));
    for (int i = 0; i < 2000; ++i) {
        const eng::Vec2 p = i % 4 == 0 ? cells[static_cast<std::size_t>(i % 60)]->gameObject()->position().xy()
                                       : eng::Vec2{spread(rng) * 1.6f, spread(rng) * 1.6f};
        const float r = i % 9 == 0 ? 0.f : radius(rng);
        SCOPED_TRACE("point " + std::to_string(i));
        ASSERT_EQ(Found(finder, p, r), Walk(cells, p, r));
    }
    // Stopping early: the first cell of the walk and nothing more.
    const eng::Vec2 p = cells[3]->gameObject()->position().xy();
    std::vector<BlockBoard*> first;
    finder.ForEachWithin(p, 1.f, [&](BlockBoard* c) {
        first.push_back(c);
        return true;
    });
    ASSERT_EQ(first.size(), 1u);
    EXPECT_EQ(first[0], Walk(cells, p, 1.f).front());

    board->SetLocalPosition({0.8f, -1.2f, 0});
    EXPECT_FALSE(finder.UpToDate(*board, cells));
}

class MovedBoardTest : public CoreFixture {};

TEST_F(MovedBoardTest, FitTestAndPreviewFollowABoardThatMoved) {
    StartGame();
    tray->VisiblePiecesInGame(false);
    Fill({{0, 0}, {1, 0}, {5, 5}, {9, 9}});
    Piece* piece = tray->RegisterPiece(Template(3), tray->pointsPlaceBlock[0].get(), false);
    piece->SetupPieceClone(tray->RegisterPiece(Template(3), nullptr, true));
    piece->CheckPieceCanPlaceBoard();
    const int before = piece->canPlaceCount;
    ASSERT_GT(before, 0);

    eng::GameObject* boardObject = board->gameObject();
    boardObject->SetLocalPosition(boardObject->localPosition() + eng::Vec3{0.37f, -0.61f, 0});
    piece->CheckPieceCanPlaceBoard();
    EXPECT_EQ(piece->canPlaceCount, before);

    // A dragged square right over a moved empty cell previews that cell.
    Deal({1, -1, -1});
    Piece* domino = tray->piecesInGame[0].get();
    const eng::Vec2 from = domino->gameObject()->position().xy();
    Press(from);
    Frame();
    MoveTo(PivotFor(*domino, 3, 3) - eng::Vec2{0, Piece::kLift});
    Frames(8);
    EXPECT_TRUE(domino->CanPlacePiece());
    ASSERT_FALSE(domino->blocksOnBoard.empty());
    const std::set<int> expected = {3 * 10 + 3, 3 * 10 + 4};
    std::set<int> previewed;
    for (auto& c : domino->blocksOnBoard) previewed.insert(c->blockIndex);
    EXPECT_EQ(previewed, expected);
}

}  // namespace
