#pragma once
// The play controller: builds the play grid at each game start, turns the pointer into picking up,
// dragging, dropping, holding and rotating pieces, clears and scores completed lines, knocks out single
// cells for the hammer, undoes the last step, charges gold for placed rotations and shows the hand hint.
#include "core/board_container.h"
#include "core/game_mode.h"
#include "core/piece.h"
#include "core/play_grid.h"
#include "core/rules/game_model.h"
#include "core/singleton_component.h"
#include "platform/event.h"
#include "platform/routine.h"
#include "platform/scene.h"

#include <functional>
#include <vector>

class PhysicalScript;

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
    // The stamina panel of this game, for the rooms that show and refill it; the play only raises StepSpent.
    eng::Ref<PhysicalScript> physical;
    // A game is set up (a clearing streak starts again), a placement spends its step of stamina, and a
    // placement's cleared cells are shown (with the board's side), for the rooms that show more of them.
    eng::Event<> GameSetUp;
    eng::Event<> StepSpent;
    eng::Event<const std::vector<eng::Ref<BlockBoard>>&, int> LinesShown;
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
    // Clears the cells: they are emptied, scored (unless secondChance) and stored at once, in the
    // transaction of the step that completed them, and shown going after a short delay.
    void DestroyBlock(std::vector<eng::Ref<BlockBoard>> cells, bool secondChance, bool updateAction);
    // The stored half of a clearing: the cells that hold a block are emptied in the saved game and the play
    // grid. Returns how many, one point each. Nothing is shown yet.
    int EmptyClearedCells(const std::vector<eng::Ref<BlockBoard>>& cells);
    // The shown half, after the short delay: the emptied cells go with their effect, the points float up,
    // the fit check is started. A cell filled again meanwhile keeps its block.
    void ShowClearing(std::vector<eng::Ref<BlockBoard>> cells, int points, bool secondChance, bool updateAction);
    // Shows the clearings still waiting for their delay at once: the game is about to be paused or sent to
    // the background. What they show is stored already.
    void FinishPendingClearings();
    // The cell is emptied in the saved game and the grid, and still shows its block until its clearing is shown.
    bool ClearingPending(const BlockBoard* cell) const;
    // A clearing stored and shown at once, without the delay.
    void ClearCells(const std::vector<eng::Ref<BlockBoard>>& cells, bool secondChance, bool updateAction);
    // A step of stamina a move spent (and stored) is shown on the stamina panel.
    void SpendStep();
    void PlayEffetDestroyBlockVFX(int score);
    // The gold the model charged for placing a turned piece (stored with the move) is shown a moment later,
    // and when what is left is short of another turn the player is offered more and rotation mode ends.
    void ReduceProp();
    // The counters a move changed in the model, gold and stamina, stored as the model has them: one write
    // each, in the move's transaction. Their labels catch up as the move's animations reach them.
    void StoreCounters(const rules::GameState& after);
    // The verdict of the last move, or of the board a game started on. The game-over test shows it: its
    // delayed check starts the sweep when the model has judged the game over.
    rules::Verdict StoredVerdict() const { return verdict_; }
    void StoreVerdict(const rules::GameState& after) { verdict_ = after.verdict; }
    // The stored game judged as it stands, for a tray put in place outside a move (a launch, a restored
    // tray) and the board a game starts on once its full lines are cleared. The tutorial's boards and
    // pieces are its own and never stored: its moves judge them as they go.
    void JudgeStoredGame();
    // The game as the model sees it for the next move: the stored board and undo history, the tray and the
    // hold slot as they show (turns included), the score, the bar, gold, stamina and the wallet as stored.
    // A move that neither undoes nor records a step may leave the undo history out of the state it reads.
    enum class WithHistory { Yes, No };
    rules::GameState ModelState(WithHistory history = WithHistory::Yes) const;
    // Applies a move to `state` with the game's one random stream and the tray's deal; the caller stores
    // and shows what the Events say.
    rules::Events ApplyMove(rules::GameState& state, const rules::Move& move) const;
    // The hammer's strike on a filled cell, applied as the model's move and stored as an undo step.
    void DestroyOneBlock(BlockBoard* cell);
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
    // Where a cell's burst effect plays: over the cell, in front of the board.
    static eng::Vec3 EffectPlace(const BlockBoard& cell);
    void RunNextClearing();
    // A board stored with complete lines (by an older version, or one that stopped in the middle of a step)
    // has them cleared as the step that filled them would have: the model clears and scores them as one
    // step, stored at once; the board shows it after the clearing's delay.
    void ClearFullLinesOfLoadedBoard();

    // Empties the cells, scores them unless secondChance and saves; the points they scored.
    int StoreClearing(const std::vector<eng::Ref<BlockBoard>>& cells, bool secondChance);
    void ShowClearedCells(const std::vector<eng::Ref<BlockBoard>>& cells, int points, bool secondChance, bool updateAction);
    // A stored list of filled cells that names a cell twice or one off the board is set right, with a log line.
    void RepairLoadedCells();
    struct PendingClearing {
        std::vector<eng::Ref<BlockBoard>> cells;
        int points;
        bool secondChance, updateAction;
    };
    std::vector<PendingClearing> pendingClearings_;  // shown in the order they were asked for
    // Runs a step of the model with the game's one random stream, the tray's deal and the money tables.
    rules::Events WithRules(const std::function<rules::Events(rules::Rules&)>& step) const;
    // The money tables as the model reads them, copied again only when the loaded ones differ.
    const rules::MoneyTables& Tables() const;
    mutable rules::MoneyTables tables_;
    rules::Verdict verdict_ = rules::Verdict::Playing;
    std::vector<RegisteredMode> gameModes_;
    IGameMode* currentGameMode_ = nullptr;
    eng::Ref<eng::Component> currentGameModeOwner_;
};
