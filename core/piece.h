#pragma once
// A piece: a rigid group of squares dragged from the tray onto the board. It previews where it would land,
// highlights the lines it would complete, tests where it fits, records and scores its placement and shows
// its rotate icon and quarter-turn animation.
#include "core/block_board.h"
#include "core/block_obj.h"
#include "core/play_events.h"
#include "core/rules/board_bits.h"
#include "core/rules/game_model.h"
#include "platform/render.h"
#include "platform/scene.h"

#include <array>
#include <functional>
#include <optional>
#include <span>
#include <vector>

class BoardContainer;

// One row of a template's 5×5 drawing per record, 1 = a square; the fit check reads its placements from it.
struct PieceShape {
    std::array<int, 5> shapes{};
};

class Piece : public eng::ComponentOf<Piece> {
public:
    // Distances in world units between a square's centre and a cell's centre.
    static constexpr float kSnapDistance = 0.48f;
    static constexpr float kFitDistance = 0.5f;
    static constexpr float kFitScaleX = 1.015f, kFitScaleY = -1.019f;
    static constexpr float kLift = 1.f;           // a dragged piece rides this far above the pointer
    static constexpr float kSelectScale = 0.98f;  // a dragged piece's squares against a board block
    static constexpr float kTweenSeconds = 0.1f;
    static constexpr float kRotateDegrees = -90.f, kRotateSeconds = 0.2f;
    static constexpr float kIconSpinSeconds = 3.f;

    // Template data.
    int pieceID = 0;
    std::vector<eng::Ref<BlockObj>> blockObjs;
    std::array<float, 2> offsetXY{};
    eng::Ref<eng::GameObject> RotateCenter;
    eng::Ref<eng::GameObject> Spr_Rotate;  // none for shapes that do not turn
    bool isActiver = true;
    int poidsNumber = 1;
    int colour = -1;  // the colour look its blocks show; -1 the normal look
    std::array<PieceShape, 5> pieceShapes{};

    // Run-time data.
    float originScale = 1.f;
    bool isUpdate = false;
    std::vector<eng::Ref<BlockBoard>> blocksOnBoard;
    std::vector<eng::Ref<BlockBoard>> blocksOnBoardHightLight;
    eng::Ref<Piece> pieceCheckPlaceBoard;
    eng::Ref<eng::BoxCollider2D> collider2D;
    int canPlaceCount = 0;
    std::vector<eng::Ref<BlockBoard>> tipsOnBoard;
    bool CanSeleted = true;
    bool CanTweenRoate = false;
    int PieceIndex = 0;  // 0..2 a tray slot, 3 the hold slot
    bool isTemp = false;
    int initPieceID = 0;

    bool CanPlacePiece() const { return canPlacePiece_; }
    const std::vector<eng::Ref<BlockObj>>& GetBlockObjs() const { return blockObjs; }
    // The larger side of the box around the piece's squares, in the piece's own units (0 without squares).
    float SquaresSpan() const;
    int GetPieceID() const { return pieceID; }

    void Update() override;

    void Setup(bool blockVisible);
    void SetupPieceClone(Piece* clone);
    void SetBlockImage(const eng::SpritePtr& sprite) {
        if (!sprite || sprite != shownLook_) ShowLook(sprite);
    }
    void VisibleBlocks(bool visible);
    void SetSelected(bool selected);
    // Lets go of a dragged piece as a release off the board does, whatever it is over: the preview goes and
    // the piece slides back to its slot.
    void ReturnToTray();
    void SetSelectPosition(eng::Vec3 position);
    // What a fit check reads, once for a whole tray: the current board, its cells as bits and free runs
    // when they are a plain grid the bits name, and the looks.
    struct FitBoard {
        BoardContainer* board = nullptr;
        const BoardBits* bits = nullptr;
        FreeRuns free;
        play_events::PieceLooks looks;
        static FitBoard Current();
    };
    // Where the piece fits: canPlaceCount, CanSeleted (and the grey look when it fits nowhere), and the
    // cells of its last fit in its copy's tipsOnBoard.
    void CheckPieceCanPlaceBoard() { CheckPieceCanPlaceBoard(FitBoard::Current()); }
    void CheckPieceCanPlaceBoard(const FitBoard& on);
    // Whether the piece fits with its pivot at `pivot` and its squares at these offsets from it (one per live
    // square, as SquareOffsets gives them); the cells it would take are left in blocksOnBoard.
    bool CanPlacePieceOnBoard(eng::Vec2 pivot, std::span<const eng::Vec2> squareOffsets);
    void canPlaceShow(bool show);
    void UpdateRotate(bool isDestroy);
    void Rotate(std::function<void()> callback, bool isR);
    // Applies the placement the preview shows as the model's move, stores the step and shows it.
    void PlacePiece();

    void OnCloned(const eng::CloneMap& map) override {
        map.Remap(blockObjs);
        map.Remap(RotateCenter);
        map.Remap(Spr_Rotate);
        map.Remap(collider2D);
    }

private:
    // The move the preview shows (this slot, the cell under the pivot); none when the cells the squares
    // snapped to are not the piece's shape about one cell.
    std::optional<rules::move::Place> PlacementMove() const;
    // On the check copy: the cells where the piece fits, tried one by one with the distance rule (for
    // boards the bits do not name).
    int CountFitsByWalk(const BoardContainer& board);
    // Where each live square sits in world space from the piece's pivot.
    std::vector<eng::Vec2> SquareOffsets() const;
    // The placements of this template's drawing on a board of this size.
    const ShapeMasks* Masks(int width, int height);
    // The placement tipsOnBoard was last made of and the board list its cells were read from: after most
    // placements the last fit stays where it was, and the list is then left as it is without reading it.
    struct TipsSource {
        const ShapeMasks* masks = nullptr;
        int anchor = -1;
        const eng::Ref<BlockBoard>* board = nullptr;
        std::size_t count = 0;
        bool operator==(const TipsSource&) const = default;
    };
    // Lists the cells of this placement, in increasing order, in tipsOnBoard.
    void KeepTips(const ShapeMasks& masks, int anchor, const std::vector<eng::Ref<BlockBoard>>& byIndex) {
        const TipsSource source{&masks, anchor, byIndex.data(), byIndex.size()};
        if (source != tipsSource_) ListTips(source, byIndex);
    }
    void ListTips(const TipsSource& source, const std::vector<eng::Ref<BlockBoard>>& byIndex);
    // Gives every square (and the turned copy's) this look.
    void ShowLook(const eng::SpritePtr& sprite);
    void ClearLineHighlight();
    void ClearPreview();
    // Lights the lines the preview would complete (and lists their cells in blocksOnBoardHightLight).
    void HighlightCompletedLines();
    void SpinRotateIcon();
    bool canPlacePiece_ = false;
    const ShapeMasks* masks_ = nullptr;  // shared, made once per shape and board size
    TipsSource tipsSource_;
    // The look SetBlockImage last gave every square: the squares change their look nowhere else, so setting
    // it again (the fit check does after every placement) need not walk them.
    eng::SpritePtr shownLook_;
};
