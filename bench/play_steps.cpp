// The steps of play that run while a player waits on the screen, each on its own: the fit check of a full
// tray after a placement, one frame of a dragged piece's preview, and the clearing of completed lines.
// The boards are laid out the way that makes each step work hardest.
#include "call_timing.h"
#include "play_scene.h"

#include "platform/render.h"

#include <algorithm>
#include <array>
#include <random>
#include <string>

namespace {

// The biggest shapes the tray deals: the square of nine, the line of five and the big corner, and the ell
// in the hold slot. Every one of them is tried at every cell.
constexpr std::array<int, 4> kFullTray{18, 11, 27, 19};

// Fills about `percent` of the board's cells, the same cells every run, never a whole line (a game never
// leaves one standing).
void FillBoard(PlayScene& scene, int percent) {
    std::mt19937 draw(20261223);
    std::uniform_int_distribution<int> pct(0, 99);
    for (int y = 0; y < PlayScene::kSide; ++y) {
        const int gap = (y * 3) % PlayScene::kSide;
        for (int x = 0; x < PlayScene::kSide; ++x)
            if (x != gap && x != (PlayScene::kSide - 1 - y) && pct(draw) < percent) scene.Fill(x, y);
    }
}

bool SkipUnlessReady(benchmark::State& state, const PlayScene& scene) {
    if (scene.Ready()) return false;
    state.SkipWithError("the game scene was not built");
    return true;
}

// Fills the board to `percent`, deals the full tray and answers the piece in `slot`; none (and the benchmark
// skipped) when the game could not be set up.
Piece* DealFullTray(benchmark::State& state, PlayScene& scene, int percent, int slot) {
    if (SkipUnlessReady(state, scene)) return nullptr;
    FillBoard(scene, percent);
    scene.Deal(kFullTray);
    Piece* piece = scene.tray->piecesInGame[static_cast<std::size_t>(slot)].get();
    if (!piece || piece->pieceID != kFullTray[static_cast<std::size_t>(slot)]) {
        state.SkipWithError("the tray was not dealt");
        return nullptr;
    }
    return piece;
}

// Arg: how much of the board is filled, in percent. The check takes a few tens of nanoseconds, about what
// reading the clock does, so calls are not timed one by one: the loop is timed, as the all-anchors floor
// it is compared with is.
void BM_FitCheckFullTray(benchmark::State& state) {
    PlayScene scene;
    Piece* square = DealFullTray(state, scene, static_cast<int>(state.range(0)), 0);
    if (!square) return;
    for (auto _ : state) scene.tray->RefreshFitFlags();
    // On the empty board the square of nine fits at every 3x3 window: the check measured what it should.
    if (state.range(0) == 0 && square->canPlaceCount != 8 * 8)
        state.SkipWithError(("the square of nine fits " + std::to_string(square->canPlaceCount) + " times on an empty board").c_str());
    state.SetLabel(std::to_string(scene.game->currentDataMode->blocksModeIndex.size()) + " cells filled");
}
BENCHMARK(BM_FitCheckFullTray)->Arg(0)->Arg(50)->Arg(80);

// The pivot positions a dragged piece passes through: the centre of every cell, in turn.
eng::Vec3 DragPoint(const PlayScene& scene, int i) {
    const int cell = i % (PlayScene::kSide * PlayScene::kSide);
    const eng::Vec3 at = scene.Cell(cell % PlayScene::kSide, cell / PlayScene::kSide)->gameObject()->position();
    return {at.x, at.y, 0};
}

// One frame's preview of the big corner dragged across the board: it forgets the last frame's preview, snaps
// its squares to the nearest empty cells and highlights the lines it would complete. Arg: how much of the
// board is filled, in percent; the "previews" counter is the share of frames in which the piece fitted.
void BM_DragPreview(benchmark::State& state) {
    PlayScene scene;
    Piece* piece = DealFullTray(state, scene, static_cast<int>(state.range(0)), 2);
    if (!piece) return;
    scene.playing->ResetSelectedPiece(piece);
    scene.Seconds(Piece::kTweenSeconds * 2);  // the pick-up grows the piece to the board's block size
    int i = 0, previews = 0;
    {
        CallTimes times(state);
        for (auto _ : state) {
            const eng::Vec3 to = DragPoint(scene, i++);
            times.Time([&] {
                piece->SetSelectPosition(to);
                piece->Update();
            });
            previews += piece->CanPlacePiece() ? 1 : 0;
        }
    }
    if (state.iterations() >= PlayScene::kSide * PlayScene::kSide && previews == 0)
        state.SkipWithError("the piece never showed a preview");
    state.counters["previews"] = benchmark::Counter(previews, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_DragPreview)->Arg(0)->Arg(30)->Arg(50)->UseManualTime()->Unit(benchmark::kMicrosecond);

// A whole frame while the player drags: the pointer moves, the piece follows it, previews and highlights,
// and everything else on the game screen runs its frame too.
void BM_DragFrame(benchmark::State& state) {
    PlayScene scene;
    Piece* piece = DealFullTray(state, scene, 50, 2);
    eng::Camera* camera = eng::Camera::Main();
    if (!piece) return;
    if (!camera) {
        state.SkipWithError("the camera is missing");
        return;
    }
    eng::Input::PointerDown(camera->WorldToScreen(piece->gameObject()->position().xy()));
    scene.Frames(1);
    scene.Seconds(Piece::kTweenSeconds * 2);
    if (scene.playing->selectedPiece.get() != piece) {
        state.SkipWithError("the press did not pick the piece up");
        return;
    }
    int i = 0;
    {
        CallTimes times(state);
        for (auto _ : state) {
            const eng::Vec3 to = DragPoint(scene, i++);
            eng::Input::SetPointerPosition(camera->WorldToScreen({to.x, to.y - Piece::kLift}));
            times.Time([&] {
                eng::RunFrame(PlayScene::kStep);
                eng::Input::BeginFrame();
            });
        }
    }
    eng::Input::PointerUp(camera->WorldToScreen(piece->gameObject()->position().xy()));
}
BENCHMARK(BM_DragFrame)->UseManualTime()->Unit(benchmark::kMicrosecond);

// Arg: completed lines cleared at once, rows and columns alternating (2 is a row and the column that
// crosses it). Each clearing empties the cells with their effect, scores, starts the fit check and saves
// the game; between two clearings the game runs until the clearing's effects and follow-ups are over.
void BM_ClearLines(benchmark::State& state) {
    PlayScene scene;
    if (SkipUnlessReady(state, scene)) return;
    scene.Deal(std::array<int, 3>{0, 0, 0});
    const int lines = static_cast<int>(state.range(0));
    std::vector<eng::Ref<BlockBoard>> cells;
    {
        CallTimes times(state);
        for (auto _ : state) {
            scene.EmptyBoard();
            cells.clear();
            for (int line = 0; line < lines; ++line) {
                for (int k = 0; k < PlayScene::kSide; ++k) {
                    const int across = 2 + line / 2 * 3;
                    const int x = line % 2 == 0 ? k : across, y = line % 2 == 0 ? across : k;
                    BlockBoard* cell = scene.Cell(x, y);
                    if (!cell->CanPlace()) continue;  // a crossing cell is cleared once
                    scene.Fill(x, y);
                    cells.push_back(cell);
                }
            }
            times.Time([&] { scene.playing->ClearCells(cells, false, true); });
            scene.Seconds(1.5f);
        }
    }
    if (std::any_of(cells.begin(), cells.end(), [](const eng::Ref<BlockBoard>& c) { return c && !c->CanPlace(); }))
        state.SkipWithError("a cleared cell is still filled");
    state.SetLabel(std::to_string(cells.size()) + " cells");
}
BENCHMARK(BM_ClearLines)->Arg(1)->Arg(2)->Arg(4)->UseManualTime()->Iterations(1500)->Unit(benchmark::kMicrosecond);

}  // namespace
