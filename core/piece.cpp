#include "core/piece.h"

#include "core/board_container.h"
#include "core/game_manager.h"
#include "core/piece_manager.h"
#include "core/playing_manager.h"
#include "core/play_events.h"
#include "platform/tween.h"

#include <algorithm>
#include <bit>
#include <memory>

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

bool InRotationMode() {
    PlayingManager* playing = PlayingManager::Instance();
    return playing && playing->isRotating;
}
}  // namespace

int Piece::Score() const {
    return static_cast<int>(blocksOnBoard.size()) * GameManager::Instance()->SCORE_ONE_BLOCK;
}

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

// The cells of `cells`, in increasing order, in `tips`; left as they are when they already are (after most
// placements the last fit stays where it was).
void KeepTips(std::vector<eng::Ref<BlockBoard>>& tips, CellMask cells, const std::vector<eng::Ref<BlockBoard>>& byIndex) {
    std::size_t n = 0;
    bool same = true;
    auto visit = [&](std::uint64_t word, int base, auto&& take) {
        for (; word; word &= word - 1) take(base + std::countr_zero(word));
    };
    auto compare = [&](int index) {
        same = same && n < tips.size() && tips[n] == byIndex[static_cast<std::size_t>(index)].get();
        ++n;
    };
    visit(cells.lo, 0, compare);
    visit(cells.hi, 64, compare);
    if (same && n == tips.size()) return;
    tips.clear();
    auto append = [&](int index) { tips.push_back(byIndex[static_cast<std::size_t>(index)]); };
    visit(cells.lo, 0, append);
    visit(cells.hi, 64, append);
}
}  // namespace

void Piece::SetBlockImage(const eng::SpritePtr& sprite) {
    if (sprite && sprite == shownLook_) return;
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
        FullBlockY(cell.get());
        FullBlockX(cell.get());
    }
    canPlacePiece_ = true;
}

bool Piece::FullLine(BlockBoard* cell, bool alongY) {
    const PlayGrid& grid = PlayingManager::Instance()->gridInGame;
    const int n = GameManager::Instance()->currentBoard;
    if (n <= 0) return false;
    // The bits answer "not full" at once, which is nearly always the answer.
    const BoardBits& bits = grid.bits();
    if (alongY ? n == bits.height() && !bits.ColumnFull(cell->x) : n == bits.width() && !bits.RowFull(cell->y)) return false;
    auto at = [&](int i) { return alongY ? grid.Get(cell->x, i) : grid.Get(i, cell->y); };
    for (int i = 0; i < n; ++i) {
        BlockBoard* c = at(i);
        if (!c || c->CanPlace()) return false;
    }
    for (int i = 0; i < n; ++i) {
        BlockBoard* c = at(i);
        c->VisibleHightLight(true);
        if (std::find(blocksOnBoardHightLight.begin(), blocksOnBoardHightLight.end(), c) == blocksOnBoardHightLight.end())
            blocksOnBoardHightLight.push_back(c);
    }
    return true;
}

bool Piece::FullBlockY(BlockBoard* cell) { return FullLine(cell, true); }
bool Piece::FullBlockX(BlockBoard* cell) { return FullLine(cell, false); }

void Piece::PlacePiece() {
    GameManager* game = GameManager::Instance();
    PlayingManager* playing = PlayingManager::Instance();
    PieceManager* tray = PieceManager::Instance();
    DataMode* mode = game->currentDataMode;
    // The record, the score and the freed slot reach the store together, once.
    GameManager::GroupedSave save(game);

    play_events::Sound.Raise("block_place");
    ClearLineHighlight();

    DataPlacePiece step;
    const std::vector<int> filledBefore = mode->blocksModeIndex;
    for (auto& cell : blocksOnBoard) {
        if (!cell) continue;
        cell->ShowPlaceBlock(true);
        playing->gridInGame.Put(cell.get());
        FullBlockY(cell.get());
        FullBlockX(cell.get());
        std::vector<int>& filled = mode->blocksModeIndex;
        if (std::find(filled.begin(), filled.end(), cell->blockIndex) == filled.end()) filled.push_back(cell->blockIndex);
        mode->SetCellColour(cell->blockIndex, colour);
        step.blocksHideIndex.push_back(cell->blockIndex);
    }
    step.pieces = tray->TrayPieceIDs();
    const bool completesLines = !blocksOnBoardHightLight.empty();
    if (completesLines) {
        step.DestroyLine = true;
        step.blocksShowIndex = filledBefore;
    }
    mode->AddDataPlacePiece(step);
    // The whole step is stored now, in one transaction: the lines it completes are emptied and scored with
    // its squares, and its step of stamina and a turned piece's gold are taken. What the player sees follows
    // the step's delays: the lines go 0.02 s later, the charge shows 0.03 s later.
    const int cleared = playing->EmptyClearedCells(blocksOnBoardHightLight);

    if (pieceCheckPlaceBoard) pieceCheckPlaceBoard->gameObject()->SetActive(false);
    gameObject()->SetActive(false);
    // The used piece leaves its slot where it landed: a fresh deal's entry clip scales the slot up from
    // nothing, which would pull a piece still inside it back to the tray, and with it the floating score.
    if (eng::GameObject* slot = gameObject()->parent()) gameObject()->SetParent(slot->parent(), eng::WorldPositionStays::Yes);

    // The deal draws before the score bar's gold does, as a seed has always played them.
    if (isTemp) {
        tray->tempPiecesInGame = nullptr;
    } else {
        tray->PlacePieceSuccess(this, completesLines);
    }
    game->UpdateScore(Score() + cleared, Score());
    playing->SpendStep();
    playing->ReduceProp(pieceID, initPieceID);
    game->SaveDataMode();
    playing->ShowClearing(blocksOnBoardHightLight, cleared, false, true);
    if (isTemp && !completesLines) tray->StartRoutine(tray->CheckPieceCanPlaceBoard());
    playing->LastPiece = gameObject();
    if (!completesLines) playing->PlayEffetDestroyBlockVFX(Score());
    // The used piece and its check copy never come back: they go once the follow-ups that read the
    // piece's position are over, so that a long game does not pile up hidden pieces.
    tray->RetirePiece(this);
}

void Piece::CheckPieceCanPlaceBoard() {
    BoardContainer* board = CurrentBoard();
    Piece* copy = pieceCheckPlaceBoard.get();
    if (!board || !copy) return;
    eng::GameObject* pivot = copy->gameObject();
    // On a plain grid the answer comes from the play grid's bits: the distance rule, with the pivot on each
    // cell in turn, covers exactly the cells of the shape's drawing placed about that cell.
    const PlayGrid& grid = PlayingManager::Instance()->gridInGame;
    const ShapeMasks* masks = nullptr;
    if (board->IsPlainGrid(grid.lengthX(), grid.lengthY()) && grid.bits().width() == grid.lengthX())
        masks = copy->Masks(grid.lengthX(), grid.lengthY());
    if (masks && masks->squares() == static_cast<int>(copy->blockObjs.size())) {
        const auto [count, last] = masks->CountFits(grid.bits());
        copy->isUpdate = false;
        copy->blocksOnBoard.clear();
        if (last >= 0) KeepTips(copy->tipsOnBoard, masks->At(last), board->allBlocksInBoard);
        if (!board->blocks.empty()) pivot->SetPosition(board->blocks.back()->gameObject()->position());
        CanSeleted = count >= 1;
        SetBlockImage(CanSeleted ? play_events::ColourLook(colour) : play_events::PieceLook(1));
        canPlaceCount = count;
        return;
    }
    // Moving the copy moves its squares by as much, so where they sit from its pivot is read once, not at
    // each of the hundred cells (reading a moved square's place walks its whole parent chain).
    const std::vector<eng::Vec2> offsets = copy->SquareOffsets();
    int count = 0;
    BlockBoard* last = nullptr;
    for (auto& cell : board->blocks) {
        if (!cell) continue;
        last = cell.get();
        if (copy->CanPlacePieceOnBoard(cell->gameObject()->position().xy(), offsets)) ++count;
    }
    // The copy is left on the last cell tried, where a walk that moved it would have left it.
    if (last) pivot->SetPosition(last->gameObject()->position());
    CanSeleted = count >= 1;
    SetBlockImage(CanSeleted ? play_events::ColourLook(colour) : play_events::PieceLook(1));
    canPlaceCount = count;
}

const ShapeMasks* Piece::Masks(int width, int height) {
    if (!masks_ || masks_->width() != width || masks_->height() != height) masks_ = MasksOf(pieceShapes, width, height);
    return masks_;
}

std::vector<eng::Vec2> Piece::SquareOffsets() const {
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
        eng::Tweens::Cancel(icon);
        SpinRotateIcon();
    } else {
        icon->SetActive(false);
        eng::Tweens::Cancel(icon);
    }
}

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
    CanTweenRoate = true;
    eng::GameObject* pivot = RotateCenter.get();
    eng::Tweens::Rotate(pivot, pivot->localRotationZ() + kRotateDegrees, kRotateSeconds)
        .OnComplete([this, callback = std::move(callback)] {
            CanTweenRoate = false;
            if (callback) callback();
        });
}
