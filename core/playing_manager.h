#pragma once
// The play controller: builds the play grid at each game start, turns the pointer into picking up,
// dragging, dropping, holding and rotating pieces, clears and scores completed lines, knocks out single
// cells for the hammer, undoes the last step, charges gold for placed rotations and shows the hand hint.
#include "core/board_container.h"
#include "core/game_mode.h"
#include "core/piece.h"
#include "core/play_grid.h"
#include "platform/routine.h"
#include "platform/scene.h"
#include "ui/singleton_component.h"

#include <vector>

class PhysicalScript;
class ClearCelebration;

class PlayingManager : public SingletonComponent<PlayingManager> {
public:
    static constexpr int kTargetFrameRate = 60;
    static constexpr int kRotationTapFrames = 15;
    static constexpr float kClearDelay = 0.02f;
    static constexpr float kRotationChargeDelay = 0.03f;
    static constexpr float kTutorialFollowUpDelay = 1.f;
    static constexpr float kEffectDepth = -2.f;
    static constexpr float kHandTravelX = 230.f, kHandSeconds = 1.f;
    // The drop rectangle of a release, in the tray's units, tested against the hold slot's zone.
    static constexpr float kDropSlotStep = 120.f, kDropRaise = 30.f, kDropWidth = 144.f, kDropHeight = 100.f;

    PlayGrid gridInGame;
    int lengthX = 0, lengthY = 0;
    eng::Ref<BoardContainer> boardClassic8x8, boardClassic10x10, boardHexa;
    eng::Ref<BoardContainer> currentBoard;
    eng::Ref<Piece> selectedPiece;
    bool IsDrag = false;
    int TouchDelayTime = 0;
    bool isRotating = false;
    bool CanClickPiece = true;
    bool IsGameOver = false;
    eng::Ref<eng::GameObject> tempPieceGO;  // the hold slot's drop zone, with a rectangle
    eng::Ref<eng::GameObject> turntableView;
    eng::Ref<eng::GameObject> TipsHand;
    eng::Ref<PhysicalScript> physical;
    eng::Ref<ClearCelebration> celebration;  // optional: how clears are shown beyond their effects
    std::vector<eng::Ref<BlockBoard>> blocksDestroy;
    eng::Ref<eng::GameObject> LastPiece;

    BoardContainer* GetCurrentBoard() const { return currentBoard.get(); }
    IGameMode* CurrentGameMode() const;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDisable() override;

    void SetupPlayGame();
    eng::Routine ResumeGame();
    void ReturnHome();
    // Modes register in their start step; the first one matching the game's mode is played.
    void AddGameMode(IGameMode* mode);
    void ResetSelectedPiece(Piece* piece);
    void SelectedAndDragPiece();
    // Clears the cells after a short delay. Every write the game makes from now until that clearing is over
    // reaches the store in one transaction with it, so that the stored game is never a board with a full
    // line that nothing will clear.
    void DestroyBlock(std::vector<eng::Ref<BlockBoard>> cells, bool secondChance, bool updateAction);
    // Runs the clearings still waiting for their delay at once: the game is about to be paused or sent to the
    // background, where it may be ended before the delay runs out.
    void FinishPendingClearings();
    // The clearing itself, which DestroyBlock runs after its short delay: the cells empty with their effect,
    // the points are scored, the fit check is started and the game is saved.
    void ClearCells(const std::vector<eng::Ref<BlockBoard>>& cells, bool secondChance, bool updateAction);
    void PlayEffetDestroyBlockVFX(int score);
    void ReduceProp(int pieceID, int initID);
    void DestroyOneBlock(BlockBoard* cell);
    void SaveNewStepWhenUseBooster();
    bool CanUndo() const;
    void Undo();
    void PlayTipsHandTween(eng::Vec2 position, bool star);

private:
    struct RegisteredMode {
        IGameMode* mode;
        eng::Ref<eng::Component> owner;  // a mode component that is destroyed drops out of the list
    };
    void PickUpSelected();
    void Release(Piece* piece);
    // The press was taken away mid-drag (see Input::PointerCancelledThisFrame), or a dialog opened under the
    // dragging finger: the piece goes back to the tray and a tap still waiting to turn a piece turns nothing.
    void CancelDrag();
    void PlayDestroyEffect(const BlockBoard& cell);
    void RunNextClearing();
    // A board stored with complete lines (by an older version, or one that stopped in the middle of a step)
    // has them cleared as the step that filled them would have.
    void ClearFullLinesOfLoadedBoard();
    // A stored list of filled cells that names a cell twice or one off the board is set right, with a log line.
    void RepairLoadedCells();
    struct PendingClearing {
        std::vector<eng::Ref<BlockBoard>> cells;
        bool secondChance, updateAction;
    };
    std::vector<PendingClearing> pendingClearings_;  // in the order they were asked for, each holding writes
    std::vector<RegisteredMode> gameModes_;
    IGameMode* currentGameMode_ = nullptr;
    eng::Ref<eng::Component> currentGameModeOwner_;
};
