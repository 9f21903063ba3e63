#include "core/piece.h"

#include "core/board_container.h"
#include "core/game_manager.h"
#include "core/piece_manager.h"
#include "core/playing_manager.h"
#include "core/model_records.h"
#include "core/play_events.h"
#include "core/rules/piece_catalogue.h"
#include "platform/log.h"
#include "platform/tween.h"

#include <algorithm>
#include <bit>
#include <memory>
#include <string>
#include <tuple>

namespace {
BoardContainer* CurrentBoard() {
    PlayingManager* playing = PlayingManager::Instance();
    return playing ? playing->GetCurrentBoard() : nullptr;
}

// The placements of a drawn shape on a board of one size, made once per shape and size.
const ShapeMasks* MasksOf(const std::array<PieceShape, 5>& drawing, int width, int height) {
    struct Entry {
        std::uint32_t code;
        int width, height;
        ShapeMasks masks;
    };
    static std::vector<std::unique_ptr<Entry>> made;
    std::uint32_t code = 0;
    ShapeMasks::Cells cells;
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 5; ++x)
            if (drawing[static_cast<std::size_t>(y)].shapes[static_cast<std::size_t>(x)]) {
                code |= 1u << (y * 5 + x);
                cells.push_back({x, y});
            }
    if (cells.empty()) return nullptr;
    for (const auto& entry : made)
        if (entry->code == code && entry->width == width && entry->height == height) return &entry->masks;
    made.push_back(std::make_unique<Entry>(Entry{code, width, height, ShapeMasks(cells, width, height)}));
    return &made.back()->masks;
}

// The cells the board shows taken, apart from a preview's: the stored ones in their stored order, then any
// the store does not name.
std::vector<int> OnTheBoard(const PlayGrid& grid, const std::vector<int>& stored, const std::vector<eng::Ref<BlockBoard>>& preview) {
    auto onBoard = [](int index) { return index >= 0 && index < BoardBits::kMaxCells; };
    CellMask shown = grid.bits().cells();
    for (const auto& cell : preview)
        if (cell && onBoard(cell->blockIndex)) shown = shown.Without(CellMask::Bit(cell->blockIndex));
    std::vector<int> cells;
    cells.reserve(static_cast<std::size_t>(shown.Count()));
    CellMask taken;  // each cell once, as the stored list names it first
    for (int index : stored) {
        if (!onBoard(index) || !shown.Has(index) || taken.Has(index)) continue;
        cells.push_back(index);
        taken = taken | CellMask::Bit(index);
    }
    for (int index : shown.Without(taken).Indices()) cells.push_back(index);
    return cells;
}

bool InRotationMode() {
    PlayingManager* playing = PlayingManager::Instance();
    return playing && playing->isRotating;
}
}  // namespace

float Piece::SquaresSpan() const {
    float minX = 0, maxX = 0, minY = 0, maxY = 0;
    bool any = false;
    for (const auto& square : blockObjs) {
        if (!square || !square->block) continue;
        const eng::SpriteRenderer& look = *square->block.get();
        float size = 0;
        if (look.useSize)
            size = look.size.x;
        else if (look.sprite && look.sprite->pixelsPerUnit > 0)
            size = look.sprite->width() / look.sprite->pixelsPerUnit;
        const eng::GameObject* object = square->gameObject();
        size *= look.gameObject()->localScale().x * object->localScale().x;
        const eng::Vec2 c = object->localPosition().xy();
        const float half = size / 2;
        if (!any) {
            minX = c.x - half, maxX = c.x + half, minY = c.y - half, maxY = c.y + half;
            any = true;
        }
        minX = std::min(minX, c.x - half), maxX = std::max(maxX, c.x + half);
        minY = std::min(minY, c.y - half), maxY = std::max(maxY, c.y + half);
    }
    return std::max(maxX - minX, maxY - minY);
}

void Piece::Setup(bool blockVisible) {
    SetBlockImage(play_events::ColourLook(colour));
    CanSeleted = true;
    originScale = gameObject()->localScale().x;
    blocksOnBoard.clear();
    VisibleBlocks(blockVisible);
    if (collider2D) collider2D->SetEnabled(blockVisible);
    for (auto& square : blockObjs)
        if (square) square->Setup();
}

void Piece::SetupPieceClone(Piece* clone) {
    pieceCheckPlaceBoard = clone;
    if (!clone) return;
    // The fit check measures the copy's squares in world space, so the copy needs full scale and
    // not the smaller or larger scale of the tray.
    clone->gameObject()->SetLocalScale(1.f);
    clone->gameObject()->SetName(clone->gameObject()->name() + "_Clone");
}

namespace {
// Every square on and under the object, active or not, in the order of the hierarchy; walked in place, as
// the fit check runs it for each tray piece after every placement.
void SetLookBelow(const eng::GameObject& object, const eng::SpritePtr& sprite) {
    if (BlockObj* square = object.GetComponent<BlockObj>()) square->SetBlockImage(sprite);
    for (int i = 0; i < object.childCount(); ++i)
        if (const eng::GameObject* child = object.GetChild(i)) SetLookBelow(*child, sprite);
}

}  // namespace

void Piece::ShowLook(const eng::SpritePtr& sprite) {
    shownLook_ = sprite;
    for (auto& square : blockObjs)
        if (square) square->SetBlockImage(sprite);
    if (eng::GameObject* turned = RotateCenter.get()) SetLookBelow(*turned, sprite);
}

void Piece::VisibleBlocks(bool visible) {
    for (auto& square : blockObjs)
        if (square) square->gameObject()->SetActive(visible);
}

void Piece::SetSelectPosition(eng::Vec3 position) {
    gameObject()->SetPosition({position.x, position.y + kLift, position.z});
}

void Piece::SetSelected(bool selected) {
    if (selected && RotateCenter && RotateCenter->activeSelf()) {
        // A rotated piece is on show; its turned replacement waits in the slot's rotation holder.
        PieceManager::Instance()->SelectPiece(PieceIndex);
        return;
    }
    eng::GameObject* self = gameObject();
    // A return slide still running would fight the drag (or the next pick-up), so it ends here.
    eng::Tweens::Cancel(self);
    float target = originScale;
    if (selected) {
        BoardContainer* board = CurrentBoard();
        target = (board ? board->GetBlockScale() : originScale) * kSelectScale;
    }
    eng::Tweens::Scale(self, {target, target, target}, kTweenSeconds);
    for (auto& square : blockObjs)
        if (square) square->SetSelected(selected);

    const bool rotating = InRotationMode();
    if (selected) {
        if (rotating && Spr_Rotate) Spr_Rotate->SetActive(false);
    } else if (canPlacePiece_) {
        if (rotating && Spr_Rotate) UpdateRotate(true);
        PlacePiece();
    } else {
        if (rotating) UpdateRotate(false);
        // The preview ends here, whole or partial: its cells are forgotten now, or the next pick-up would
        // hide them again whatever they hold by then.
        ClearPreview();
        play_events::Sound.Raise("block_miss");
        eng::Tweens::LocalMove(self, {0, 0, 0}, kTweenSeconds);
    }
    isUpdate = selected;
}

void Piece::ReturnToTray() {
    ClearLineHighlight();
    ClearPreview();
    SetSelected(false);
}

void Piece::ClearLineHighlight() {
    for (auto& cell : blocksOnBoardHightLight)
        if (cell) cell->VisibleHightLight(false);
    blocksOnBoardHightLight.clear();
}

// Undoes one preview and leaves canPlacePiece_ false, so a release counts as a placement only if
// Update has since found a full match.
void Piece::ClearPreview() {
    PlayingManager* playing = PlayingManager::Instance();
    static const std::vector<eng::Ref<BlockBoard>> kNone;
    for (auto& square : blockObjs)
        if (square) square->VisibleBlockDestroyLine(false);
    for (auto& cell : blocksOnBoard) {
        if (!cell) continue;
        cell->VisibleBlock(false);
        cell->ShowBlocksCrossCanDestroy(kNone);
        playing->gridInGame.Remove(cell.get());
    }
    blocksOnBoard.clear();
    canPlacePiece_ = false;
}

void Piece::Update() {
    if (!isUpdate) return;
    BoardContainer* board = CurrentBoard();
    if (!board) return;
    ClearLineHighlight();
    ClearPreview();

    const CellFinder& cells = board->Cells();
    for (auto& square : blockObjs) {
        if (!square) continue;
        // The first empty cell (in the board's order) close enough to the square's centre.
        cells.ForEachWithin(square->gameObject()->position().xy(), kSnapDistance, [&](BlockBoard* cell) {
            if (!cell->CanPlace()) return false;
            cell->SetBlockObj(square.get());
            blocksOnBoard.push_back(cell);
            return true;
        });
    }
    if (blocksOnBoard.size() < blockObjs.size()) return;

    PlayingManager* playing = PlayingManager::Instance();
    const eng::SpritePtr look = play_events::ColourLook(colour);
    for (auto& cell : blocksOnBoard) {
        if (cell->block) cell->block->sprite = look;  // the preview shows the piece's colour
        cell->VisibleBlock(true);
        cell->ShowPlaceBlock(false);
        playing->gridInGame.Put(cell.get());
    }
    HighlightCompletedLines();
    canPlacePiece_ = true;
}

void Piece::HighlightCompletedLines() {
    const PlayGrid& grid = PlayingManager::Instance()->gridInGame;
    const BoardBits& bits = grid.bits();
    // The lines the preview completes: the full ones through its cells (the board holds no other full
    // line). The few lines through the preview are asked, as this runs in every frame of a drag.
    FullLines lines;
    for (const auto& cell : blocksOnBoard) {
        if (bits.RowFull(cell->y)) lines.rows |= 1u << cell->y;
        if (bits.ColumnFull(cell->x)) lines.columns |= 1u << cell->x;
    }
    if (!lines.Any()) return;
    for (int index : bits.CellsOf(lines).Indices()) {
        BlockBoard* cell = grid.Get(index % bits.width(), index / bits.width());
        if (!cell) continue;
        cell->VisibleHightLight(true);
        blocksOnBoardHightLight.push_back(cell);
    }
}

std::optional<rules::move::Place> Piece::PlacementMove() const {
    const PlayGrid& grid = PlayingManager::Instance()->gridInGame;
    const int width = grid.lengthX(), height = grid.lengthY();
    std::vector<int> cells;
    for (const auto& cell : blocksOnBoard)
        if (cell) cells.push_back(cell->blockIndex);
    if (cells.empty()) return std::nullopt;
    std::sort(cells.begin(), cells.end());
    // The preview's cells, as the squares snapped to them, name the move by the cell under the pivot; the
    // move's own cells are checked against them, so the board never takes squares other than those shown.
    const int anchor = rules::AnchorOfFirstSquare(pieceID, cells.front(), width, height);
    std::vector<int> modelCells = rules::CellsAt(pieceID, anchor, width, height);
    std::sort(modelCells.begin(), modelCells.end());
    if (anchor < 0 || modelCells != cells) return std::nullopt;
    return rules::move::Place{PieceIndex, anchor};
}

void Piece::PlacePiece() {
    GameManager* game = GameManager::Instance();
    PlayingManager* playing = PlayingManager::Instance();
    PieceManager* tray = PieceManager::Instance();
    BoardContainer* board = CurrentBoard();
    DataMode* mode = game->currentDataMode;
    const std::optional<rules::move::Place> move = PlacementMove();
    if (!mode || !board || !move) {
        eng::Log::Error("Piece " + std::to_string(pieceID) + " was released over cells it does not fit; it goes back to its slot");
        ReturnToTray();
        return;
    }
    // The model applies the whole move: the squares, the lines they complete, their points, the undo step,
    // the next deal, the bar with its boxes and rewards, the step of stamina and a turn's gold all come from
    // it, drawn from the game's one stream, and are stored together, once, in the frame of the release.
    GameManager::GroupedSave save(game);
    rules::GameState state = playing->ModelState(PlayingManager::WithHistory::No);
    // The move is played on the board as it shows: in a normal game that is the stored board, while the
    // tutorial's prepared boards are shown but never stored (and its stored list keeps its earlier steps).
    const std::vector<int> stored = mode->blocksModeIndex;
    state.filled = OnTheBoard(playing->gridInGame, stored, blocksOnBoard);
    rules::SlotPiece& slot = PieceIndex == rules::kHoldSlot ? state.hold : state.tray[static_cast<std::size_t>(PieceIndex)];
    slot = {pieceID, initPieceID};
    const rules::Events placed = playing->ApplyMove(state, *move);
    if (placed.refused != rules::Refusal::None) {
        eng::Log::Error("The stored board refuses piece " + std::to_string(pieceID) + " where it was shown; it goes back to its slot");
        ReturnToTray();
        return;
    }

    play_events::Sound.Raise("block_place");
    ClearLineHighlight();
    const std::vector<eng::Ref<BlockBoard>>& byIndex = board->allBlocksInBoard;
    auto cellAt = [&](int index) -> BlockBoard* {
        return index >= 0 && index < static_cast<int>(byIndex.size()) ? byIndex[static_cast<std::size_t>(index)].get() : nullptr;
    };
    for (int index : placed.placed) {
        BlockBoard* cell = cellAt(index);
        if (!cell) continue;
        cell->ShowPlaceBlock(true);
        playing->gridInGame.Put(cell);
        mode->SetCellColour(index, colour);
    }
    // The cleared lines light up until their clearing is shown, 0.02 s later; they are emptied now.
    for (int index : placed.cleared) {
        BlockBoard* cell = cellAt(index);
        if (!cell) continue;
        cell->VisibleHightLight(true);
        blocksOnBoardHightLight.push_back(cell);
        playing->gridInGame.Remove(cell);
    }
    // What is stored changes by what the move did, and the undo step gives back the board as stored.
    std::vector<int>& filled = mode->blocksModeIndex;
    for (int index : placed.placed)
        if (std::find(filled.begin(), filled.end(), index) == filled.end()) filled.push_back(index);
    for (int index : placed.cleared) std::erase(filled, index);
    DataPlacePiece record = model_records::RecordOf(state.history.back());
    if (record.DestroyLine) record.blocksShowIndex = stored;
    mode->AddDataPlacePiece(std::move(record));
    const bool completesLines = placed.lines.Any();

    if (pieceCheckPlaceBoard) pieceCheckPlaceBoard->gameObject()->SetActive(false);
    gameObject()->SetActive(false);
    // The used piece leaves its slot where it landed: a fresh deal's entry clip scales the slot up from
    // nothing, which would pull a piece still inside it back to the tray, and with it the floating score.
    if (eng::GameObject* slotObject = gameObject()->parent()) gameObject()->SetParent(slotObject->parent(), eng::WorldPositionStays::Yes);

    if (isTemp) {
        tray->tempPiecesInGame = nullptr;
    } else {
        const std::array<int, rules::kTraySlots> dealt = state.TrayIDs();
        tray->PlacePieceSuccess(this, completesLines, placed.dealt ? std::span<const int>(dealt) : std::span<const int>());
    }
    game->ScoreJudged(placed, state.bar, placed.squarePoints);
    // Gold (the boxes', the rewards', a turn's price) and stamina are stored as the model left them.
    playing->StoreCounters(state);
    if (placed.staminaSpent) playing->SpendStep();
    if (placed.rotationGold > 0) playing->ReduceProp();
    playing->StoreVerdict(state);
    game->SaveDataMode();
    playing->ShowClearing(blocksOnBoardHightLight, placed.clearPoints, false, true);
    if (isTemp && !completesLines) tray->StartRoutine(tray->CheckPieceCanPlaceBoard());
    playing->LastPiece = gameObject();
    if (!completesLines) playing->PlayEffetDestroyBlockVFX(placed.squarePoints);
    // The used piece and its check copy never come back: they go once the follow-ups that read the
    // piece's position are over, so that a long game does not pile up hidden pieces.
    tray->RetirePiece(this);
}

Piece::FitBoard Piece::FitBoard::Current() {
    PlayingManager* playing = PlayingManager::Instance();
    BoardContainer* board = playing ? playing->GetCurrentBoard() : nullptr;
    if (!board) return {};
    // On a plain grid the answer comes from the play grid's bits: the distance rule, with the pivot on each
    // cell in turn, covers exactly the cells of the shape's drawing placed about that cell.
    const PlayGrid& grid = playing->gridInGame;
    const bool plain = board->IsPlainGrid(grid.lengthX(), grid.lengthY()) && grid.bits().width() == grid.lengthX();
    if (!plain) return {board, nullptr, {}, play_events::PieceLooks::Current()};
    return {board, &grid.bits(), FreeRuns(grid.bits()), play_events::PieceLooks::Current()};
}

void Piece::CheckPieceCanPlaceBoard(const FitBoard& on) {
    Piece* copy = pieceCheckPlaceBoard.get();
    if (!on.board || !copy) return;
    const ShapeMasks* masks = on.bits ? copy->Masks(on.bits->width(), on.bits->height()) : nullptr;
    int count = 0;
    if (masks && masks->squares() == static_cast<int>(copy->blockObjs.size())) {
        int last = -1;
        std::tie(count, last) = masks->CountFits(on.free);
        copy->isUpdate = false;
        copy->blocksOnBoard.clear();
        if (last >= 0) copy->KeepTips(*masks, last, on.board->allBlocksInBoard);
        // The copy is not moved: its squares are hidden, and nothing reads where it rests.
    } else {
        count = copy->CountFitsByWalk(*on.board);
    }
    CanSeleted = count >= 1;
    SetBlockImage(CanSeleted ? on.looks.Colour(colour) : on.looks.Look(1));
    canPlaceCount = count;
}

int Piece::CountFitsByWalk(const BoardContainer& board) {
    // Moving the copy moves its squares by as much, so where they sit from its pivot is read once, not at
    // each of the hundred cells (reading a moved square's place walks its whole parent chain).
    const std::vector<eng::Vec2> offsets = SquareOffsets();
    int count = 0;
    BlockBoard* last = nullptr;
    for (auto& cell : board.blocks) {
        if (!cell) continue;
        last = cell.get();
        if (CanPlacePieceOnBoard(cell->gameObject()->position().xy(), offsets)) ++count;
    }
    // The copy is left on the last cell tried, where a walk that moved it would have left it.
    if (last) gameObject()->SetPosition(last->gameObject()->position());
    return count;
}

void Piece::ListTips(const TipsSource& source, const std::vector<eng::Ref<BlockBoard>>& byIndex) {
    tipsSource_ = source;
    tipsOnBoard.clear();
    for (int index : source.masks->At(source.anchor).Indices()) tipsOnBoard.push_back(byIndex[static_cast<std::size_t>(index)]);
}

const ShapeMasks* Piece::Masks(int width, int height) {
    if (!masks_ || masks_->width() != width || masks_->height() != height) masks_ = MasksOf(pieceShapes, width, height);
    return masks_;
}

std::vector<eng::Vec2> Piece::SquareOffsets() const {
    // World positions already include the scale and rotation of the parents, so the offsets stay
    // valid only while neither changes.
    const eng::Vec2 at = gameObject()->position().xy();
    std::vector<eng::Vec2> offsets;
    offsets.reserve(blockObjs.size());
    for (auto& square : blockObjs)
        if (square) offsets.push_back(square->gameObject()->position().xy() - at);
    return offsets;
}

bool Piece::CanPlacePieceOnBoard(eng::Vec2 pivot, std::span<const eng::Vec2> squareOffsets) {
    isUpdate = false;
    blocksOnBoard.clear();
    BoardContainer* board = CurrentBoard();
    if (!board) return false;
    const CellFinder& cells = board->Cells();
    const eng::Vec2 shift{offsetXY[0] * kFitScaleX, offsetXY[1] * kFitScaleY};
    for (const eng::Vec2 offset : squareOffsets) {
        // Every empty cell close enough to where the square would land.
        cells.ForEachWithin(pivot + offset + shift, kFitDistance, [&](BlockBoard* cell) {
            if (cell->CanPlace()) blocksOnBoard.push_back(cell);
            return false;
        });
    }
    if (blocksOnBoard.size() != blockObjs.size()) return false;
    tipsOnBoard = blocksOnBoard;
    tipsSource_ = {};
    return true;
}

void Piece::canPlaceShow(bool show) {
    if (!pieceCheckPlaceBoard) return;
    const eng::SpritePtr* look = play_events::FitHintLook(show);
    if (!look) return;
    for (auto& cell : pieceCheckPlaceBoard->tipsOnBoard)
        if (cell) cell->SetBackgroundLook(*look);
}

void Piece::UpdateRotate(bool isDestroy) {
    if (!Spr_Rotate) return;
    eng::GameObject* icon = Spr_Rotate.get();
    if (InRotationMode() && !isDestroy) {
        icon->SetActive(true);
        icon->SetLocalRotationZ(0);
        // A spin already running is cancelled first, so that two chains never turn the same icon.
        eng::Tweens::Cancel(icon);
        SpinRotateIcon();
    } else {
        icon->SetActive(false);
        eng::Tweens::Cancel(icon);
    }
}

// Turns the icon to 180 and then to -360 degrees, and starts itself again on completion.
// UpdateRotate breaks this loop by cancelling the icon's tween.
void Piece::SpinRotateIcon() {
    eng::GameObject* icon = Spr_Rotate.get();
    if (!icon) return;
    eng::Tweens::Rotate(icon, 180.f, kIconSpinSeconds).OnComplete([this] {
        if (!Spr_Rotate) return;
        eng::Tweens::Rotate(Spr_Rotate.get(), -360.f, kIconSpinSeconds).OnComplete([this] { SpinRotateIcon(); });
    });
}

void Piece::Rotate(std::function<void()> callback, bool isR) {
    if (!RotateCenter) return;
    if (!isR) {
        VisibleBlocks(true);
        RotateCenter->SetActive(false);
        return;
    }
    VisibleBlocks(false);
    RotateCenter->SetActive(true);
    // PieceManager::RotatePiece refuses a new turn while this is set. A turn begun halfway, say at
    // -40 degrees, would aim for -130 and leave the piece crooked.
    CanTweenRoate = true;
    eng::GameObject* pivot = RotateCenter.get();
    eng::Tweens::Rotate(pivot, pivot->localRotationZ() + kRotateDegrees, kRotateSeconds)
        .OnComplete([this, callback = std::move(callback)] {
            CanTweenRoate = false;
            if (callback) callback();
        });
}
