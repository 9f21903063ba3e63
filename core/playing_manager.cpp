/*
 * Runs a game on the board: it turns pointer input into picking up, dragging and dropping pieces,
 * puts holds, hammer strikes and undos to the rules model, then stores and shows the outcome.
 * Input goes frame by frame through SelectedAndDragPiece to Release or CancelDrag, which share
 * selectedPiece, IsDrag and TouchDelayTime. For a move, ModelState copies the live game into a
 * value, ApplyMove changes that copy, and the caller writes the results back. Clearings are stored
 * at once but can be shown later through the pendingClearings_ queue. SetupPlayGame has to choose
 * the board and reset gridInGame before ResumeGame fills them.
 */
#include "core/playing_manager.h"

#include "core/engine_random.h"
#include "core/game_manager.h"
#include "core/model_records.h"
#include "core/piece_manager.h"
#include "core/play_events.h"
#include "save/local_storage.h"
#include "save/public.h"
#include "platform/input.h"
#include "platform/log.h"
#include "platform/prefs.h"
#include "platform/render.h"
#include "platform/time.h"
#include "platform/timer.h"
#include "platform/tween.h"
#include "platform/ui.h"

#include <algorithm>
#include <cmath>

namespace {
// Whether the drop rectangle (in the tray's units) meets the drop zone: its local position as centre and
// its rectangle's size. Edges are truncated to whole units first; touching edges do not count.
bool RectBoundsColli(const eng::Rect& drop, const eng::GameObject* zone) {
    const auto* rect = zone->GetComponent<eng::RectTransform>();
    if (!rect) return false;
    const eng::Vec2 size = rect->sizeDelta;
    const eng::Vec3 at = zone->localPosition();
    // Only the left and top edges are truncated; right and bottom follow by adding or subtracting
    // the full size. With a zone 100 wide centred on 0, its right edge is 50: a drop starting at x
    // = 50.7 truncates to 50 and misses, one at 49.9 truncates to 49 and meets it.
    const float l1 = std::trunc(drop.x), t1 = std::trunc(drop.yMax());
    const float l2 = std::trunc(at.x - size.x / 2), t2 = std::trunc(at.y + size.y / 2);
    return l2 + size.x > l1 && l1 + drop.width > l2 && t2 - size.y < t1 && t1 - drop.height < t2;
}

// Removes the first match only, which is enough while the stored list holds each cell once, as
// RepairLoadedCells ensures on loading. An index that is not in the list changes nothing.
void RemoveIndex(std::vector<int>& list, int index) {
    auto it = std::find(list.begin(), list.end(), index);
    if (it != list.end()) list.erase(it);
}
// A filled cell shows the colour of the block placed there.
void ShowColour(BlockBoard& cell, int colour) {
    if (cell.block) cell.block->sprite = play_events::ColourLook(colour);
}
}  // namespace

void PlayingManager::Awake() { eng::Time::SetTargetFrameRate(kTargetFrameRate); }

void PlayingManager::Start() {
    GameManager::Instance()->SetupPlayGame.Add([this] { SetupPlayGame(); });
    GameManager::Instance()->ReturnHome.Add([this] { ReturnHome(); });
}

void PlayingManager::Update() { SelectedAndDragPiece(); }

// The interface pointer cannot tell whether its component still exists, so it is handed out only
// while the owner reference beside it is set. Callers have to allow for none.
IGameMode* PlayingManager::CurrentGameMode() const { return currentGameModeOwner_ ? currentGameMode_ : nullptr; }

void PlayingManager::AddGameMode(IGameMode* mode) {
    // The cast goes across from the interface to the scene component that implements it. It also
    // yields null for a null mode, so that is refused here too.
    auto* owner = dynamic_cast<eng::Component*>(mode);
    if (!owner) {
        eng::Log::Error("A game mode must be a scene component to be registered");
        return;
    }
    gameModes_.push_back({mode, owner});
}

void PlayingManager::SetupPlayGame() {
    GameManager* game = GameManager::Instance();
    CanClickPiece = true;
    IsGameOver = true;
    verdict_ = rules::Verdict::Playing;
    GameSetUp.Raise();
    const bool small = game->boardType == BoardType::Classic_8x8;
    currentBoard = small ? boardClassic8x8 : boardClassic10x10;
    // Both square boards sit in the same place: only the one played is shown.
    for (auto* board : {boardClassic8x8.get(), boardClassic10x10.get()})
        if (board) board->gameObject()->SetActive(board == currentBoard.get());
    lengthX = lengthY = small ? 8 : 10;
    game->currentBoard = lengthX;
    gridInGame.Reset(lengthX, lengthY);
    if (currentBoard) currentBoard->Reset();
    // The routine first waits for the end of the frame, so the mode chosen and set up below is in
    // place by the time the saved cells are shown and judged.
    StartRoutine(ResumeGame());
    IsDrag = false;

    // Cleared before the search, so that a game whose mode is not registered has none instead of
    // keeping the previous game's. The first registered match wins.
    currentGameMode_ = nullptr;
    currentGameModeOwner_.reset();
    for (const RegisteredMode& entry : gameModes_) {
        if (entry.owner && entry.mode->GetGameMode() == game->gameMode) {
            currentGameMode_ = entry.mode;
            currentGameModeOwner_ = entry.owner;
            break;
        }
    }
    if (IGameMode* mode = CurrentGameMode())
        mode->Setup();
    else
        eng::Log::Warning("No game mode is registered for mode " + std::to_string(static_cast<int>(game->gameMode)));
}

// The order matters: the list is repaired before its indices reach the board, the cells enter the
// grid before full lines are taken out of it, and the verdict is judged last, on what is left.
eng::Routine PlayingManager::ResumeGame() {
    co_await eng::WaitEndOfFrame{};
    if (!currentBoard) co_return;
    RepairLoadedCells();
    const DataMode* mode = GameManager::Instance()->currentDataMode;
    for (int index : mode->blocksModeIndex)
        if (BlockBoard* cell = currentBoard->VisibleBlock(index, true)) {
            ShowColour(*cell, mode->CellColour(index));
            gridInGame.Put(cell);
        }
    ClearFullLinesOfLoadedBoard();
    JudgeStoredGame();
}

// Sets only the verdict in memory and saves nothing. A tutorial game is not judged, nor is one
// without data or board size.
void PlayingManager::JudgeStoredGame() {
    GameManager* game = GameManager::Instance();
    if (game->gameSetting.tutorialClassic || !game->currentDataMode || lengthX <= 0 || lengthY <= 0) return;
    verdict_ = rules::Judge(ModelState(WithHistory::No));
}

void PlayingManager::RepairLoadedCells() {
    GameManager* game = GameManager::Instance();
    std::vector<int>& filled = game->currentDataMode->blocksModeIndex;
    std::vector<int> kept;
    std::string dropped;
    for (int index : filled) {
        // On an 8x8 board the valid indices are 0 to 63. A saved list of 3, 64, 3, 10 becomes 3,
        // 10, and the warning names "64, 3": the first is off the board, the second a repeat.
        const bool onBoard = index >= 0 && index < lengthX * lengthY;
        if (onBoard && std::find(kept.begin(), kept.end(), index) == kept.end()) {
            kept.push_back(index);
        } else {
            dropped += (dropped.empty() ? "" : ", ") + std::to_string(index);
        }
    }
    // A sound list is neither rewritten nor saved again.
    if (dropped.empty()) return;
    eng::Log::Warning("The saved board lists cells twice or outside the board (" + dropped +
                      "); each cell is kept once and only on the board");
    filled = std::move(kept);
    game->SaveDataMode();
}

void PlayingManager::ClearFullLinesOfLoadedBoard() {
    GameManager* game = GameManager::Instance();
    DataMode* data = game->currentDataMode;
    if (!data || !currentBoard) return;
    // The lines are a step of the model's: their cells, points, bar, rewards, stamina and verdict are stored
    // together now, and shown going after the clearing's delay.
    GameManager::GroupedSave save(game);
    rules::GameState state = ModelState(WithHistory::No);
    const rules::Events found = WithRules([&](rules::Rules& rules) { return rules::ClearFullLines(state, rules); });
    if (found.cleared.empty()) return;
    eng::Log::Warning("The saved board holds " + std::to_string(found.cleared.size()) +
                      " cells in complete lines; they are cleared and scored now");
    std::vector<eng::Ref<BlockBoard>> cells;
    const std::vector<eng::Ref<BlockBoard>>& byIndex = currentBoard->allBlocksInBoard;
    for (int index : found.cleared) {
        // The model works with plain indices, so one with no cell object behind it is left out of
        // what is shown; it still leaves the stored list below.
        if (index >= static_cast<int>(byIndex.size()) || !byIndex[static_cast<std::size_t>(index)]) continue;
        BlockBoard* cell = byIndex[static_cast<std::size_t>(index)].get();
        cells.push_back(cell);
        // The grid gives up the cell now although its block stays visible until the clearing is
        // shown. ShowClearedCells skips any cell the grid still holds, so without this the block
        // would never be animated away.
        gridInGame.Remove(cell);
    }
    data->blocksModeIndex = state.filled;
    // The score label follows when the clearing is shown.
    game->ScoreJudged(found, state.bar, 0);
    StoreCounters(state);
    // StoreCounters has already written the lower stamina; this only tells the listeners.
    if (found.staminaSpent) SpendStep();
    StoreVerdict(state);
    game->SaveDataMode();
    ShowClearing(std::move(cells), found.clearPoints, false, true);
}

void PlayingManager::ReturnHome() {
    IsDrag = false;
    if (IGameMode* mode = CurrentGameMode()) mode->ReturnHome();
}

// Makes this piece the selected one without the pick-up sound. IsDrag and TouchDelayTime are left
// alone, so a drag under way carries on with the new piece.
void PlayingManager::ResetSelectedPiece(Piece* piece) {
    selectedPiece = piece;
    piece->SetSelected(true);
    piece->SetSelectPosition(piece->gameObject()->position());
}

void PlayingManager::PickUpSelected() {
    // Kept in a local because SetSelected can put another piece into selectedPiece; the comparison
    // below tells whether that happened.
    Piece* piece = selectedPiece.get();
    play_events::Sound.Raise("block_selected");
    piece->SetSelected(true);
    // A turned piece hands over to its replacement, which is already lifted.
    if (selectedPiece == piece) piece->SetSelectPosition(piece->gameObject()->position());
}

// Handles one frame of pointer input. Cancelling comes first, then the lock of CanClickPiece, then
// press, drag and release in that order, so a release drops the piece at this frame's pointer
// position and not the last one's.
void PlayingManager::SelectedAndDragPiece() {
    eng::Camera* camera = eng::Camera::Main();
    if (!camera) return;
    const eng::Vec2 p = camera->ScreenToWorld(eng::Input::PointerPosition());
    if (eng::Input::PointerCancelledThisFrame()) {
        CancelDrag();
        return;
    }
    eng::Collider2D* hit = eng::Physics2D::OverlapPoint(p);
    if (!CanClickPiece) {
        // A dialog that opens under a dragging finger (a full score bar's reward) takes the piece back to
        // its slot: the finger's release lands on the dialog, and the piece would stay lifted for good.
        if (IsDrag) CancelDrag();
        return;
    }

    if (eng::Input::PointerPressedThisFrame()) {
        // A second press while a piece is held is ignored for the whole frame, the drag step
        // included.
        if (selectedPiece) return;
        Piece* piece = hit && hit->gameObject()->tag() == "Piece" ? hit->GetComponent<Piece>() : nullptr;
        if (piece) {
            selectedPiece = piece;
            // Without stamina no piece can be picked up: the press opens turntableView if there is
            // one, lets go of the piece and ends rotation mode.
            if (Public::Instance().localStorage.PhysicalNumber() <= 0) {
                if (turntableView) turntableView->SetActive(true);
                selectedPiece = nullptr;
                isRotating = false;
                PieceManager::Instance()->ResumeAllPiece();
                PieceManager::Instance()->ShowAllPieceRotate();
                return;
            }
            IsDrag = true;
            TouchDelayTime = 0;
            // A piece with its rotation mark showing may be tapped or dragged, and the press alone
            // cannot tell which. It is therefore not lifted until the count runs out; a release
            // before that is a tap.
            if (piece->Spr_Rotate && piece->Spr_Rotate->activeSelf()) {
                TouchDelayTime = kRotationTapFrames;
                return;
            }
            PickUpSelected();
        }
    }

    if (IsDrag && !selectedPiece) IsDrag = false;  // the piece was taken away (leaving the game, an undo)
    if (IsDrag) {
        // The press frame returns before reaching this, so counting starts a frame later. With a
        // count of 3, the following frames leave 2, 1 and 0, and the third lifts the piece; a
        // release in that third frame is already a drop, not a tap.
        if (TouchDelayTime > 0 && --TouchDelayTime == 0) PickUpSelected();
        // Read again from selectedPiece, since the pick-up just above can have replaced the piece.
        if (Piece* piece = selectedPiece.get(); piece && TouchDelayTime <= 0) {
            piece->gameObject()->SetPosition({p.x, p.y, 0});
            piece->SetSelectPosition(piece->gameObject()->position());
            // Only a piece with exactly one possible place shows it while dragged. Release and
            // CancelDrag make the matching call that hides it, under the same condition.
            if (piece->canPlaceCount == 1) piece->canPlaceShow(true);
        }
    }

    if (eng::Input::PointerReleasedThisFrame() && selectedPiece && IsDrag) Release(selectedPiece.get());
}

// Ends a press in one of three ways: a tap turns the piece, a drop on the free hold slot sets it
// aside, and any other drop is left to the piece through SetSelected(false). Each way clears
// selectedPiece and IsDrag, or the next press would be ignored.
void PlayingManager::Release(Piece* piece) {
    PieceManager* tray = PieceManager::Instance();
    if (piece->canPlaceCount == 1) piece->canPlaceShow(false);
    if (TouchDelayTime > 0) {  // a tap in rotation mode
        tray->RotatePiece(piece);
        selectedPiece = nullptr;
        IsDrag = false;
        return;
    }
    const eng::Vec3 local = piece->gameObject()->localPosition();
    // The local position is relative to the piece's own slot, so it is shifted into one common
    // frame, that of slot 2. A piece from slot 2 is not shifted, one from slot 1 moves left by one
    // step and one from slot 0 by two.
    const eng::Vec2 centre{local.x - (2 - piece->PieceIndex) * kDropSlotStep, local.y + kDropRaise};
    const eng::Rect drop{centre.x - kDropWidth / 2, centre.y - kDropHeight / 2, kDropWidth, kDropHeight};
    if (!tray->tempPiecesInGame && tempPieceGO && RectBoundsColli(drop, tempPieceGO.get())) {
        // Setting a piece aside is the model's move too: when it empties the tray, the next three are its deal.
        rules::GameState state = ModelState(WithHistory::No);
        // Only the local copy changes here. If the model refuses, nothing has to be taken back,
        // and the drop goes on as an ordinary one below.
        const rules::Events held = ApplyMove(state, rules::move::Hold{piece->PieceIndex});
        if (held.refused == rules::Refusal::None) {
            const std::array<int, rules::kTraySlots> dealt = state.TrayIDs();
            // The span views the local array, so it is valid only during this call. It is empty
            // when the hold dealt nothing, which keeps the tray from being refilled with the
            // pieces it still has.
            tray->SetTempPiece(piece, tempPieceGO.get(), held.dealt ? std::span<const int>(dealt) : std::span<const int>());
            StoreVerdict(state);
            // A hold that deals starts the fit check with its deal; one that ends the game without dealing
            // starts it here, so that its game-over test shows the end.
            if (held.gameOverNow && !held.dealt) tray->StartRoutine(tray->CheckPieceCanPlaceBoard());
            piece->SetSelected(false);
            selectedPiece = nullptr;
            IsDrag = false;
            GameManager::Instance()->SaveDataMode();
            PlayTipsHandTween({0, 0}, false);
            return;
        }
        eng::Log::Warning("The piece of slot " + std::to_string(piece->PieceIndex) + " cannot be set aside; it goes back to its slot");
    }
    piece->SetSelected(false);
    selectedPiece = nullptr;
    IsDrag = false;
    tray->ShowAllPieceRotate();
}

// Unlike Release, this neither turns the piece nor tries the hold slot; a lifted piece goes back
// to the tray. Without a drag under way it does nothing, so it can be called on every cancelled
// pointer.
void PlayingManager::CancelDrag() {
    Piece* piece = selectedPiece.get();
    if (!piece || !IsDrag) return;
    selectedPiece = nullptr;
    IsDrag = false;
    if (TouchDelayTime > 0) {  // never lifted
        TouchDelayTime = 0;
        return;
    }
    if (piece->canPlaceCount == 1) piece->canPlaceShow(false);
    piece->ReturnToTray();
    PieceManager::Instance()->ShowAllPieceRotate();
}

eng::Vec3 PlayingManager::EffectPlace(const BlockBoard& cell) {
    const eng::Vec3 at = cell.gameObject()->position();
    return {at.x, at.y, kEffectDepth};
}

// Stores the clearing now and shows it after the delay, so a game left in between is already saved
// without these cells. ClearCells does both at once.
void PlayingManager::DestroyBlock(std::vector<eng::Ref<BlockBoard>> cells, bool secondChance, bool updateAction) {
    const int points = StoreClearing(cells, secondChance);
    ShowClearing(std::move(cells), points, secondChance, updateAction);
}

// Returns the points, one for each active cell emptied. A second-chance clearing empties its cells
// too, but neither scores nor spends stamina.
int PlayingManager::StoreClearing(const std::vector<eng::Ref<BlockBoard>>& cells, bool secondChance) {
    GameManager* game = GameManager::Instance();
    GameManager::GroupedSave save(game);
    const int points = EmptyClearedCells(cells);
    if (!cells.empty() && !secondChance) {
        // The score label follows when the clearing is shown.
        game->UpdateScore(points, 0);
        // A clearing outside a move spends its step of stamina here.
        LocalStorage& storage = Public::Instance().localStorage;
        // At zero the stamina stays at zero and no spent step is announced.
        if (const int stamina = storage.PhysicalNumber(); stamina > 0) {
            storage.SetPhysicalNumber(stamina - 1);
            SpendStep();
        }
    }
    game->SaveDataMode();
    return points;
}

// Cells that are gone or inactive are passed over and give no point. Emptying does not deactivate
// a cell, so one listed twice counts twice: a crossing row and column of 8 give 15 points with the
// shared cell listed once, 16 with it listed twice.
int PlayingManager::EmptyClearedCells(const std::vector<eng::Ref<BlockBoard>>& cells) {
    DataMode* data = GameManager::Instance()->currentDataMode;
    int points = 0;
    for (const auto& ref : cells) {
        BlockBoard* cell = ref.get();
        if (!cell || !cell->gameObject()->activeInHierarchy()) continue;
        if (data) RemoveIndex(data->blocksModeIndex, cell->blockIndex);
        gridInGame.Remove(cell);
        ++points;
    }
    return points;
}

// Only queues the display. The cells must already be out of the grid and the stored list, since
// nothing later on this path removes them.
void PlayingManager::ShowClearing(std::vector<eng::Ref<BlockBoard>> cells, int points, bool secondChance, bool updateAction) {
    pendingClearings_.push_back({std::move(cells), points, secondChance, updateAction});
    // Every clearing waits as long, so the timers show them in the order they were asked for.
    Timer::Schedule(this, kClearDelay, [this] { RunNextClearing(); });
}

void PlayingManager::RunNextClearing() {
    if (pendingClearings_.empty()) return;  // already shown by FinishPendingClearings
    // The entry leaves the queue before it is shown, because showing raises events and calls the
    // game mode, and a handler that queues or finishes clearings must not meet this one again.
    const PendingClearing next = std::move(pendingClearings_.front());
    pendingClearings_.erase(pendingClearings_.begin());
    ShowClearedCells(next.cells, next.points, next.secondChance, next.updateAction);
}

// True while the cell waits to be shown as cleared. Once a newly dropped piece fills it again, the
// grid holds the cell and the answer is false, even though the clearing is still queued.
bool PlayingManager::ClearingPending(const BlockBoard* cell) const {
    for (const PendingClearing& pending : pendingClearings_)
        for (const auto& ref : pending.cells)
            if (ref.get() == cell) return gridInGame.Get(cell->x, cell->y) != cell;
    return false;
}

void PlayingManager::FinishPendingClearings() {
    while (!pendingClearings_.empty()) RunNextClearing();
}

// Only the display is lost: a clearing's cells and points were stored before it was queued.
void PlayingManager::OnDisable() {
    // The timers of an inactive object are dropped: there is nothing left to show of what they would have.
    pendingClearings_.clear();
}

void PlayingManager::ClearCells(const std::vector<eng::Ref<BlockBoard>>& cells, bool secondChance, bool updateAction) {
    ShowClearedCells(cells, StoreClearing(cells, secondChance), secondChance, updateAction);
}

// Announces a spent step without touching the stored stamina, which callers write first so that
// listeners read the new value.
void PlayingManager::SpendStep() {
    StepSpent.Raise();
}

// Shows a clearing that is already stored. With an empty list there is no burst, score, fit check
// or sound, but the tutorial follow-up and the mode's ActionPlacePiece still run, so a placement
// that clears nothing can come through here as well.
void PlayingManager::ShowClearedCells(const std::vector<eng::Ref<BlockBoard>>& cells, int points, bool secondChance,
                                      bool updateAction) {
    GameManager* game = GameManager::Instance();
    std::vector<eng::Vec3> bursts;
    for (const auto& ref : cells) {
        BlockBoard* cell = ref.get();
        if (!cell || !cell->gameObject()->activeInHierarchy()) continue;
        // A piece dropped onto the emptied cell in the meantime keeps its block.
        if (gridInGame.Get(cell->x, cell->y) == cell) continue;
        cell->DestroyAnimation(true);
        bursts.push_back(EffectPlace(*cell));
    }
    if (!bursts.empty()) play_events::CellBursts.Raise(bursts);
    IGameMode* mode = CurrentGameMode();
    if (updateAction && !secondChance) LinesShown.Raise(cells, gridInGame.lengthX());
    if (!cells.empty()) {
        if (updateAction && mode) mode->ActionDestroyBlock();
        if (!secondChance) {
            PlayEffetDestroyBlockVFX(points);
            game->ShowScore();
        }
        // Freed cells can give tray pieces new places, so the fit check is started again; its
        // game-over test follows it.
        StartRoutine(PieceManager::Instance()->CheckPieceCanPlaceBoard());
        play_events::Sound.Raise("destroy_square");
        if (game->gameSetting.machineShock) play_events::Shake.Raise();
    }
    // The setting is read when the timer fires, not when it is set, so a tutorial that ends during
    // the delay gets no further step.
    Timer::Schedule(this, kTutorialFollowUpDelay, [] {
        if (!GameManager::Instance()->gameSetting.tutorialClassic) return;
        play_events::TutorialStep.Raise();
    });
    if (mode) mode->ActionPlacePiece();
}

void PlayingManager::PlayEffetDestroyBlockVFX(int score) { play_events::PointsFloat.Raise(score, LastPiece.get()); }

// Gold may be stored below zero, down to -kCounterMax, while stamina stops at 0: a stamina of -1
// is stored as 0. A counter that has not changed is not written again.
void PlayingManager::StoreCounters(const rules::GameState& after) {
    LocalStorage& storage = Public::Instance().localStorage;
    const int gold = std::clamp(after.gold, -kCounterMax, kCounterMax);
    const int stamina = std::clamp(after.stamina, 0, kCounterMax);
    if (storage.Gold() != gold) storage.SetGold(gold);
    if (storage.PhysicalNumber() != stamina) storage.SetPhysicalNumber(stamina);
}

void PlayingManager::ReduceProp() {
    // Charged and stored with the placement's step; the counter shows it a moment later, as the piece lands.
    Timer::Schedule(this, kRotationChargeDelay, [this] {
        GameManager::Instance()->ShowGold();
        // Rotation mode lasts only while another turn can be paid for. With a price of 5, having
        // exactly 5 left keeps it on; 4 raises the offer and ends it.
        if (Public::Instance().localStorage.Gold() >= Public::propReduceGold) return;
        play_events::GoldShort.Raise();
        isRotating = false;
        PieceManager::Instance()->ShowAllPieceRotate();
        PieceManager::Instance()->ResumeAllPiece();
    });
}

// Gathers the live game into a separate value. Changes to it reach the game only when the caller
// writes them back, as with the filled cells, StoreCounters and StoreVerdict. The history is
// optional because copying it converts every recorded step.
rules::GameState PlayingManager::ModelState(WithHistory history) const {
    GameManager* game = GameManager::Instance();
    PieceManager* tray = PieceManager::Instance();
    rules::GameState state;
    if (const DataMode* data = game->currentDataMode) {
        state.filled = data->blocksModeIndex;
        if (history == WithHistory::Yes)
            for (const DataPlacePiece& record : data->dataPlacePieces) state.history.push_back(model_records::StepOf(record));
    }
    state.width = lengthX;
    state.height = lengthY;
    // Both identifiers are passed on, the current one and the initial one, since turning a piece
    // changes the current one. An empty slot becomes a default SlotPiece.
    auto slotOf = [](const Piece* piece) { return piece ? rules::SlotPiece{piece->pieceID, piece->initPieceID} : rules::SlotPiece{}; };
    if (tray) {
        for (std::size_t i = 0; i < state.tray.size(); ++i) state.tray[i] = slotOf(tray->piecesInGame[i].get());
        state.hold = slotOf(tray->tempPiecesInGame.get());
    }
    state.score = game->currentScore;
    state.best = game->bestScore;
    IGameMode* mode = CurrentGameMode();
    // A mode without a bar has no box to open; no step scores the hundred points a bar would need.
    const rules::ScoreBar* bar = mode ? mode->Bar() : nullptr;
    state.bar = bar ? *bar : rules::ScoreBar{0, 0};
    const Public& global = Public::Instance();
    state.gold = global.localStorage.Gold();
    state.stamina = global.localStorage.PhysicalNumber();
    state.wallet = model_records::WalletOf(global);
    state.cash = model_records::CashOf(global);
    return state;
}

rules::Events PlayingManager::ApplyMove(rules::GameState& state, const rules::Move& move) const {
    return WithRules([&](rules::Rules& rules) { return rules::Apply(state, move, rules); });
}

// Supplies a step with the random source, the tray's deal and the money tables. These live in or
// are referred to from this call, so the step must not keep the rules object beyond it.
rules::Events PlayingManager::WithRules(const std::function<rules::Events(rules::Rules&)>& step) const {
    EngineRandom random;
    PieceManager* tray = PieceManager::Instance();
    // Used when there is no tray. Being static it outlives the call, and choosing between it and
    // the tray's deal copies neither.
    static const rules::PieceDeal kNoDeal;
    rules::Rules rules{random, tray ? tray->Deal() : kNoDeal, &Tables()};
    return step(rules);
}

// Keeps the converted tables between calls and rebuilds them when the number of currency rows or
// any token row differs. The returned reference is to that cache, so a later rebuild changes what
// it shows.
const rules::MoneyTables& PlayingManager::Tables() const {
    const Public& global = Public::Instance();
    // The announced count can exceed the rows present: a count of 5 with 3 rows gives 3. This also
    // keeps the comparison below inside the list.
    const std::size_t tokens = std::min(global.TokenMoneyCount, global.TokenMoneyInfo.size());
    const bool same = tables_.currencyRows == global.MoneyInfo.size() && tables_.tokens.size() == tokens &&
                      std::equal(tables_.tokens.begin(), tables_.tokens.end(), global.TokenMoneyInfo.begin());
    if (!same) tables_ = model_records::TablesOf(global);
    return tables_;
}

void PlayingManager::DestroyOneBlock(BlockBoard* cell) {
    if (!cell || !cell->gameObject()->activeInHierarchy()) return;
    GameManager* game = GameManager::Instance();
    DataMode* data = game->currentDataMode;
    if (!data) return;
    // The strike is the model's move: the cell, its point, the bar and the undo step are stored together.
    GameManager::GroupedSave save(game);
    rules::GameState state = ModelState(WithHistory::No);
    const rules::Events struck = ApplyMove(state, rules::move::Hammer{cell->blockIndex});
    // A refusal comes before any change to the board, the grid or the stored data, so returning
    // here leaves them as they were.
    if (struck.refused != rules::Refusal::None) {
        eng::Log::Warning("The hammer struck cell " + std::to_string(cell->blockIndex) +
                          ", which the stored board does not hold; nothing is knocked out");
        return;
    }
    cell->DestroyAnimation(false);
    play_events::CellBursts.Raise({EffectPlace(*cell)});
    gridInGame.Remove(cell);
    data->blocksModeIndex = state.filled;
    // The state was built without history, so its last entry is the step this strike has just
    // added. That is the record an undo will need.
    data->AddDataPlacePiece(model_records::RecordOf(state.history.back()));
    game->ScoreJudged(struck, state.bar, struck.Points());
    StoreCounters(state);
    StoreVerdict(state);
    play_events::Sound.Raise("destroy_square");
    game->SaveDataMode();
}

// An undo needs a recorded step, and the tutorial offers none.
bool PlayingManager::CanUndo() const {
    GameManager* game = GameManager::Instance();
    if (game->gameSetting.tutorialClassic) return false;
    return game->currentDataMode && !game->currentDataMode->dataPlacePieces.empty();
}

void PlayingManager::Undo() {
    GameManager* game = GameManager::Instance();
    DataMode* data = game->currentDataMode;
    if (!data || data->dataPlacePieces.empty() || !currentBoard) return;
    // The model says what the step gives back; the board and the tray show it.
    rules::GameState state = ModelState();
    const rules::Events undone = ApplyMove(state, rules::move::Undo{});
    if (undone.refused != rules::Refusal::None) return;
    // Cells to hide go first, so an index in both lists ends up shown. The grid follows each
    // change, as the fit checks and later clearings depend on it.
    for (int index : undone.hidden)
        if (BlockBoard* cell = currentBoard->VisibleBlock(index, false)) gridInGame.Remove(cell);
    for (int index : undone.shown) {
        BlockBoard* cell = currentBoard->VisibleBlock(index, true);
        if (!cell) continue;
        ShowColour(*cell, data->CellColour(index));
        gridInGame.Put(cell);
    }
    data->blocksModeIndex = state.filled;
    StoreVerdict(state);
    const std::array<int, rules::kTraySlots> pieces = state.TrayIDs();
    PieceManager::Instance()->VisiblePiecesInGame(false);
    // The tray is rebuilt from the model's identifiers instead of a new draw; -1 leaves a slot
    // empty.
    PieceManager::Instance()->CreateNewPieces(false, pieces);
    // The model took the step off its own copy of the history only, so the stored record is
    // dropped here. Left in place, the next undo would take back the same step again.
    data->dataPlacePieces.pop_back();
    game->SaveDataMode();
}

// Shows the hint hand when star is true and hides it otherwise. Only the x of the position is
// used; the hand keeps its own height and depth.
void PlayingManager::PlayTipsHandTween(eng::Vec2 position, bool star) {
    eng::GameObject* hand = TipsHand.get();
    if (!hand) return;
    // The movement loops without end, so it is cancelled before hiding or restarting; otherwise an
    // old one would go on moving the hand against the new.
    eng::Tweens::Cancel(hand);
    if (!star) {
        hand->SetActive(false);
        return;
    }
    const eng::Vec3 start{position.x, hand->localPosition().y, hand->localPosition().z};
    hand->SetActive(true);
    hand->SetLocalPosition(start);
    // Each pass starts again from the stuck slot, until the hint is hidden.
    eng::Tweens::LocalMove(hand, {kHandTravelX, start.y, start.z}, kHandSeconds)
        .SetEase(eng::Ease::InOutQuad)
        .SetLoops(-1, eng::TweenLoop::Restart);
}
