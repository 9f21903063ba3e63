/*
 * Fills three tray slots and a hold slot with pieces and keeps them in step with placements,
 * quarter turns, undo and the end of the game. A slot piece is made together with a separate copy
 * used for fit checks, and the two must be destroyed together. Setup loads the templates and
 * builds the weight table before anything is dealt. Changes to the tray lead to a delayed fit
 * check, which refreshes the pieces' flags and then schedules the game-over test. A turned piece
 * stays on show while its replacement waits at another anchor, until selecting the slot swaps
 * them.
 */
#include "core/piece_manager.h"

#include "core/board_container.h"
#include "core/engine_random.h"
#include "core/game_manager.h"
#include "core/game_mode.h"
#include "core/playing_manager.h"
#include "core/rules/game_model.h"
#include "core/rules/piece_catalogue.h"
#include "core/play_events.h"
#include "platform/log.h"
#include "platform/random.h"
#include "platform/timer.h"
#include "platform/tween.h"

#include <algorithm>

namespace {
const char* const kEntryClips[3] = {"BlockPlace1Animation", "BlockPlace2Animation", "BlockPlace3Animation"};

// A piece shown turned (its rotation-centre copy visible) waits to be swapped for its delayed replacement.
bool ShowsRotation(const Piece& piece) { return piece.RotateCenter && piece.RotateCenter->activeSelf(); }
}  // namespace

int PieceManager::NextPieceID(int id) { return rules::NextPieceID(id); }

void PieceManager::Start() {
    GameManager::Instance()->SetupPlayGame.Add([this] { SetupPlayGame(); });
    GameManager::Instance()->ReturnHome.Add([this] { ReturnHome(); });
}

// The deal works with positions in piecesContainer, not piece ids, so whatever it picks or leaves
// out has to be looked up there again. Inactive templates are never entered.
void PieceManager::BuildWeightTable() {
    std::vector<rules::DealEntry> entries;
    for (std::size_t i = 0; i < piecesContainer.size(); ++i) {
        const Piece* templ = piecesContainer[i].get();
        if (templ && templ->isActiver) entries.push_back({static_cast<int>(i), templ->poidsNumber});
    }
    deal_ = rules::PieceDeal(entries);
    for (int index : deal_.LeftOut()) {
        const Piece* templ = piecesContainer[static_cast<std::size_t>(index)].get();
        eng::Log::Warning("Piece template " + std::to_string(templ->pieceID) + " is active with weight " +
                          std::to_string(templ->poidsNumber) + "; it is left out of the deal");
    }
    poidsNumber = deal_.DrawEnd();
}

Piece* PieceManager::TemplateForDraw(int b) const {
    const int index = deal_.Pick(b);
    return index < 0 ? nullptr : piecesContainer[static_cast<std::size_t>(index)].get();
}

void PieceManager::SetupPlayGame() {
    // Lets GameOverTest announce the end once more in the new game.
    gameOverStarted_ = false;
    const std::vector<eng::Ref<Piece>>* templates = play_events::looks.pieceTemplates ? play_events::looks.pieceTemplates() : nullptr;
    if (!templates) eng::Log::Error("The scene has no piece templates; no piece can be dealt");
    // With no templates the container is empty, so CreateSlotPiece turns down any id and the slots
    // stay empty.
    piecesContainer = templates ? *templates : std::vector<eng::Ref<Piece>>{};
    BuildWeightTable();
    GameManager* game = GameManager::Instance();
    if (game->gameSetting.tutorialClassic) return;  // the tutorial deals its own pieces
    const std::array<int, 4> saved = game->currentDataMode->List_ChoosePieces;
    // An empty tray gets a fresh deal, as the last placement of a deal would have given it; a held piece
    // stays held. A record with only the held piece left would otherwise leave nothing to play but it.
    if (std::all_of(saved.begin(), saved.begin() + 3, [](int id) { return id < 0; }))
        CreateNewPieces(true, saved);
    else
        CreateNewPieces(false, saved);
    StartRoutine(CheckPieceCanPlaceBoard());
}

void PieceManager::ReturnHome() { VisiblePiecesInGame(false); }

void PieceManager::DestroyPiece(Piece* piece) {
    if (!piece) return;
    // The copy has no parent, so it would stay in the scene if only the piece were destroyed. It
    // goes first because the piece holds the reference to it.
    if (Piece* copy = piece->pieceCheckPlaceBoard.get()) eng::DestroyImmediate(copy->gameObject());
    eng::DestroyImmediate(piece->gameObject());
}

// The loop counts on DestroyPiece taking effect at once; with a deferred destruction the same
// piece could be found again without end.
void PieceManager::DestroyDelayedPieces(int slot) {
    while (Piece* delayed = DelayedPiece(slot)) DestroyPiece(delayed);
}

// Nothing is shown here: either value empties the tray and its waiting replacements, and false
// empties the hold slot as well.
void PieceManager::VisiblePiecesInGame(bool visible) {
    for (int slot = 0; slot < 3; ++slot) {
        DestroyPiece(piecesInGame[slot].get());
        piecesInGame[slot] = nullptr;
        // A turned replacement waiting for a piece that is gone would judge the next piece of the slot.
        DestroyDelayedPieces(slot);
    }
    if (!visible) {
        DestroyPiece(tempPiecesInGame.get());
        tempPiecesInGame = nullptr;
        DestroyDelayedPieces(kHoldSlot);
    }
}

// Gives back an inactive piece from the pool when the template is itself in the pool, otherwise a
// new instance. A reused piece returns as it was left, since anchor, scale and Setup are applied
// only to new ones.
Piece* PieceManager::RegisterPiece(Piece* templ, eng::GameObject* anchor, bool clone) {
    if (!templ) return nullptr;
    auto pooledTemplate = std::find(pieces.begin(), pieces.end(), templ);
    if (pooledTemplate != pieces.end()) {
        for (auto& pooled : pieces)
            if (pooled && pooled->pieceID == templ->pieceID) {
                if (!pooled->gameObject()->activeSelf()) {
                    pooled->gameObject()->SetActive(true);
                    return pooled.get();
                }
                // Only the first pooled piece with this id is considered; if it is in use, a new
                // one is made.
                break;
            }
    }
    eng::GameObject* object = eng::Instantiate(templ->gameObject(), anchor);
    object->SetLocalPosition({0, 0, 0});
    // With scaleDefault 0.5 and a fitted scale of 0.4, the collider below grows by 1.25, and 1.25
    // × 0.4 gives back the 0.5 it would have had.
    const float scale = SlotScale(*templ);
    object->SetLocalScale(scale);
    Piece* piece = object->GetComponent<Piece>();
    // A piece shown smaller keeps the touch area it would have at the default size: a long piece is no
    // harder to pick up than the others.
    if (piece->collider2D && scale > 0 && scale < scaleDefault) piece->collider2D->size = piece->collider2D->size * (scaleDefault / scale);
    piece->Setup(!clone);
    object->SetActive(true);
    // References to destroyed pieces are dropped before the new one is added, so the pool does not
    // grow with each deal.
    std::erase_if(pieces, [](const eng::Ref<Piece>& p) { return !p; });
    pieces.push_back(piece);
    return piece;
}

// Shrinks a piece only when it would overflow the slot. With slotSpan 2 and scaleDefault 0.5, a
// span of 3 takes 1.5 and keeps 0.5, while a span of 5 would take 2.5 and gets 2 / 5 = 0.4. A zero
// span or slotSpan also gives the default, which avoids a division by zero.
float PieceManager::SlotScale(const Piece& piece) const {
    const float span = piece.SquaresSpan();
    if (slotSpan <= 0 || span <= 0 || span * scaleDefault <= slotSpan) return scaleDefault;
    return slotSpan / span;
}

Piece* PieceManager::CreateSlotPiece(int templateID, eng::GameObject* anchor, int slot, int initID) {
    if (templateID < 0 || templateID >= static_cast<int>(piecesContainer.size()) || !piecesContainer[templateID]) {
        eng::Log::Warning("No piece template " + std::to_string(templateID) + "; slot " + std::to_string(slot) +
                          " stays empty");
        return nullptr;
    }
    // The id is used directly as a position in piecesContainer, so a template's pieceID has to
    // equal its index there.
    Piece* templ = piecesContainer[static_cast<std::size_t>(templateID)].get();
    Piece* piece = RegisterPiece(templ, anchor, false);
    piece->PieceIndex = slot;
    piece->isTemp = slot == kHoldSlot;
    // A negative initID marks a freshly dealt piece, which is its own starting point. Turned
    // replacements pass the dealt id on, so ResumeAllPiece can still go back to it.
    piece->initPieceID = initID < 0 ? piece->pieceID : initID;
    Piece* copy = RegisterPiece(templ, nullptr, true);
    piece->SetupPieceClone(copy);
    return piece;
}

// Replaces the three tray pieces, either by drawing from the weighted deal or from the given ids,
// where a negative or absent id means an empty slot. The hold slot follows piecesID in both cases.
void PieceManager::CreateNewPieces(bool random, std::span<const int> piecesID) {
    countPieceOnBoard = 0;
    const bool rotating = PlayingManager::Instance()->isRotating;
    for (int slot = 0; slot < 3; ++slot) {
        DestroyPiece(piecesInGame[slot].get());
        piecesInGame[slot] = nullptr;
        int id = -1;
        if (random) {
            // The model's draw from the game's stream, as a move's deal makes it.
            EngineRandom stream;
            const int index = deal_.Draw(stream);
            const Piece* templ = index < 0 ? nullptr : piecesContainer[static_cast<std::size_t>(index)].get();
            id = templ ? templ->pieceID : -1;
        } else {
            id = slot < static_cast<int>(piecesID.size()) ? piecesID[slot] : -1;
        }
        Piece* piece = id >= 0 ? CreateSlotPiece(id, pointsPlaceBlock[slot].get(), slot, -1) : nullptr;
        if (!piece) {
            // An empty slot counts as already used: ids {4, -1, 7} start the count at 1, and two
            // placements bring it to 3.
            ++countPieceOnBoard;
            continue;
        }
        piecesInGame[slot] = piece;
        if (rotating) piece->UpdateRotate(false);
        if (auto* clip = pointsPlaceBlock[slot]->GetComponent<eng::ClipAnimator>()) clip->Play(kEntryClips[slot]);
    }
    // A negative or absent fourth id leaves the present held piece alone, so a caller that wants
    // the hold slot emptied must do that first, as Undo does.
    if (piecesID.size() >= 4 && piecesID[kHoldSlot] >= 0) {
        DestroyPiece(tempPiecesInGame.get());
        tempPiecesInGame = CreateSlotPiece(piecesID[kHoldSlot], tempPointsPlaceBlock.get(), kHoldSlot, -1);
        if (tempPiecesInGame && rotating) tempPiecesInGame->UpdateRotate(false);
    }
    // A move that deals stores its own verdict afterwards; a tray restored outside one is judged here.
    PlayingManager::Instance()->JudgeStoredGame();
    StartRoutine(CheckPieceCanPlaceBoard());
}

void PieceManager::PlacePieceSuccess(Piece* piece, bool destroy, std::span<const int> dealt) {
    PlayingManager* playing = PlayingManager::Instance();
    playing->IsDrag = false;
    ++countPieceOnBoard;
    // Only the slot's reference is cleared below, not the piece. This has to come before a deal,
    // because CreateNewPieces destroys whatever the slots still refer to.
    const int freed = piece->PieceIndex;
    if (freed < 3)
        piecesInGame[freed] = nullptr;
    else
        tempPiecesInGame = nullptr;
    IGameMode* mode = playing->CurrentGameMode();
    if (mode && mode->NextPiece()) {
        SlideTray(freed);
    } else {
        // The model deals when the third piece is used, from the stream the tray would have drawn from.
        if (!dealt.empty()) CreateNewPieces(false, dealt);
        if (destroy) return;  // the line clearing starts the fit check
    }
    StartRoutine(CheckPieceCanPlaceBoard());
}

// Closes the gap and brings a new piece in at the end. If slot 0 was freed, the piece of slot 1
// moves to 0 and that of slot 2 to 1; if slot 2 was freed, nothing moves. Going upwards means each
// target has been vacated before it is written.
void PieceManager::SlideTray(int freedSlot) {
    for (int slot = freedSlot + 1; slot < 3; ++slot) {
        Piece* piece = piecesInGame[slot].get();
        if (!piece) continue;
        eng::GameObject* object = piece->gameObject();
        // Keeping the world position lets the slide start from where the piece is now; the scale
        // is then set again for its new parent.
        object->SetParent(pointsPlaceBlock[slot - 1].get(), eng::WorldPositionStays::Yes);
        object->SetLocalScale(SlotScale(*piece));
        eng::Tweens::LocalMove(object, {0, 0, 0}, kSlideSeconds);
        piece->PieceIndex = slot - 1;
        piecesInGame[slot - 1] = piece;
        piecesInGame[slot] = nullptr;
    }
    // This draw is over container positions and does not use the deal's weights.
    const int id = eng::Random::Range(0, static_cast<int>(piecesContainer.size()));
    Piece* entering = CreateSlotPiece(id, pointsPlaceNextBlock.get(), 2, -1);
    if (!entering) return;
    eng::GameObject* object = entering->gameObject();
    object->SetParent(pointsPlaceBlock[2].get(), eng::WorldPositionStays::Yes);
    object->SetLocalScale(SlotScale(*entering));
    eng::Tweens::LocalMove(object, {0, 0, 0}, Piece::kTweenSeconds);
    piecesInGame[2] = entering;
}

void PieceManager::SetTempPiece(Piece* piece, eng::GameObject* parent, std::span<const int> dealt) {
    piece->gameObject()->SetParent(parent, eng::WorldPositionStays::Yes);
    piece->isTemp = true;
    tempPiecesInGame = piece;
    // PieceIndex must still name the tray slot here, because PlacePieceSuccess clears the slot it
    // names. Set to kHoldSlot beforehand, it would clear tempPiecesInGame and leave the piece in
    // the tray as well.
    PlacePieceSuccess(piece, true, dealt);
    piece->PieceIndex = kHoldSlot;
}

// The order matters: GameOverTest reads the CanSeleted flags that RefreshFitFlags has just set.
eng::Routine PieceManager::CheckPieceCanPlaceBoard() {
    co_await eng::WaitSeconds{kFitCheckDelay};
    RefreshFitFlags();
    CheckGameOver();
}

void PieceManager::RefreshFitFlags() {
    // Read once and shared, so the pieces are judged against the same board.
    const Piece::FitBoard on = Piece::FitBoard::Current();
    for (auto& slot : piecesInGame)
        if (Piece* piece = slot.get()) piece->CheckPieceCanPlaceBoard(on);
    if (Piece* held = tempPiecesInGame.get()) held->CheckPieceCanPlaceBoard(on);
    for (int slot = 0; slot <= kHoldSlot; ++slot) {
        Piece* delayed = DelayedPiece(slot);
        if (!delayed) continue;
        // The waiting replacement has the turned shape, so its result decides the look of the
        // piece on show. This must follow the checks above, which may have given that piece a look
        // for its unturned shape.
        delayed->CheckPieceCanPlaceBoard(on);
        Piece* onShow = slot < 3 ? piecesInGame[slot].get() : tempPiecesInGame.get();
        if (onShow) onShow->SetBlockImage(delayed->CanSeleted ? on.looks.Colour(onShow->colour) : on.looks.Look(1));
    }
}

void PieceManager::CheckGameOver() { Timer::Schedule(this, kGameOverTestDelay, [this] { GameOverTest(); }); }

void PieceManager::GameOverTest() {
    PlayingManager* playing = PlayingManager::Instance();
    // The hand is hidden first and comes back only if the last condition below holds.
    playing->PlayTipsHandTween({0, 0}, false);
    // The verdict is the model's, stored with the move (or the board the game started on); the test, a
    // moment after the fit check, shows it.
    if (playing->StoredVerdict() == rules::Verdict::GameOver) {
        // Each fit check schedules a test, so several may find the same finished game; the sound
        // and the board's ending run for the first only.
        if (gameOverStarted_) return;
        gameOverStarted_ = true;
        play_events::Sound.Raise("gameOver");
        if (BoardContainer* board = playing->GetCurrentBoard()) StartRoutine(board->GameOver());
        return;
    }
    // The one stuck piece can still be set aside: the hand shows where it goes.
    int stuck = 0, stuckSlot = -1;
    for (int slot = 0; slot < 3; ++slot) {
        const Piece* piece = piecesInGame[slot].get();
        if (!piece) continue;
        // One tray piece that fits is enough to need no hint.
        if (piece->CanSeleted) return;
        ++stuck;
        stuckSlot = slot;
    }
    // Two stuck pieces give no hint, nor does one while the hold slot is taken.
    if (stuck == 1 && !tempPiecesInGame)
        playing->PlayTipsHandTween(pointsPlaceBlock[stuckSlot]->parent()->localPosition().xy(), true);
}

void PieceManager::ShowAllPieceRotate() {
    for (auto& piece : piecesInGame)
        if (piece) piece->UpdateRotate(false);
    if (tempPiecesInGame) tempPiecesInGame->UpdateRotate(false);
}

void PieceManager::RotatePiece(Piece* piece) {
    if (!piece || piece->CanTweenRoate) return;
    // The callback runs later, when the piece may be gone; the reference lets CreateNewDelayPiece
    // test for that.
    eng::Ref<Piece> turned = piece;
    piece->Rotate([this, turned] { StartRoutine(CreateNewDelayPiece(turned)); }, true);
}

// Runs after the turn animation: applies the turn to the model, gives the shown piece its new id
// and builds the replacement that SelectPiece will swap in.
eng::Routine PieceManager::CreateNewDelayPiece(eng::Ref<Piece> piece) {
    co_await eng::WaitFrame{};
    if (!piece) co_return;
    const int slot = piece->PieceIndex;
    // The quarter turn is the model's move; the piece on show carries the turned identifier from now on.
    PlayingManager* playing = PlayingManager::Instance();
    rules::GameState state = playing->ModelState(PlayingManager::WithHistory::No);
    if (slot >= 0 && slot <= kHoldSlot) {
        rules::SlotPiece& turned = slot == kHoldSlot ? state.hold : state.tray[static_cast<std::size_t>(slot)];
        // The slot is overwritten with the ids of the piece on show, so the model turns what the
        // player sees.
        turned = {piece->pieceID, piece->initPieceID};
    }
    // A refused turn leaves before the piece's id or its waiting replacement is touched.
    if (playing->ApplyMove(state, rules::move::Rotate{slot}).refused != rules::Refusal::None) {
        eng::Log::Warning("Piece " + std::to_string(piece->pieceID) + " in slot " + std::to_string(slot) + " does not turn");
        co_return;
    }
    // Stored before the fit check is started, since the game-over test that follows it reads this
    // verdict.
    playing->StoreVerdict(state);
    const int next = slot == kHoldSlot ? state.hold.id : state.tray[static_cast<std::size_t>(slot)].id;
    piece->pieceID = next;
    // A second turn before the piece is selected makes the earlier replacement obsolete; removing
    // it keeps one per slot.
    DestroyDelayedPieces(slot);
    if (slot >= 0 && slot < static_cast<int>(ListDelayPiece.size()))
        CreateSlotPiece(next, ListDelayPiece[slot].get(), slot, piece->initPieceID);
    StartRoutine(CheckPieceCanPlaceBoard());
}

void PieceManager::SelectPiece(int slot) {
    Piece* delayed = DelayedPiece(slot);
    if (!delayed) return;  // the first quarter turn is still being animated
    const bool hold = slot >= kHoldSlot;
    // A reference to the slot itself, so the assignment below updates the tray or the hold slot in
    // place.
    eng::Ref<Piece>& place = hold ? tempPiecesInGame : piecesInGame[slot];
    DestroyPiece(place.get());
    eng::GameObject* anchor = hold ? tempPointsPlaceBlock.get() : pointsPlaceBlock[slot].get();
    delayed->gameObject()->SetParent(anchor, eng::WorldPositionStays::Yes);
    place = delayed;
    PlayingManager::Instance()->ResetSelectedPiece(delayed);
}

// Puts turned pieces back as they were dealt: one dealt as 4 and now 5 is rebuilt from template 4,
// while an unturned 4 is kept. Waiting replacements go first, as they belong to turns being taken
// back.
void PieceManager::ResumeAllPiece() {
    for (int slot = 0; slot <= kHoldSlot; ++slot) DestroyDelayedPieces(slot);
    auto restore = [this](eng::Ref<Piece>& place, eng::GameObject* anchor) {
        Piece* piece = place.get();
        // A piece turned a full circle carries its dealt identifier but still shows its turned copy.
        if (!piece || (piece->pieceID == piece->initPieceID && !ShowsRotation(*piece))) return;
        // Copied out now because the piece is destroyed before its replacement is made.
        const int slot = piece->PieceIndex, initID = piece->initPieceID;
        DestroyPiece(piece);
        place = CreateSlotPiece(initID, anchor, slot, initID);
    };
    for (int slot = 0; slot < 3; ++slot) restore(piecesInGame[slot], pointsPlaceBlock[slot].get());
    restore(tempPiecesInGame, tempPointsPlaceBlock.get());
    StartRoutine(CheckPieceCanPlaceBoard());
}

void PieceManager::Undo(std::span<const int> pieceIDs) {
    VisiblePiecesInGame(false);
    CreateNewPieces(false, pieceIDs);
}

// Uses -1 for an empty slot, the form CreateNewPieces accepts back.
std::array<int, 3> PieceManager::TrayPieceIDs() const {
    std::array<int, 3> ids{};
    for (std::size_t slot = 0; slot < ids.size(); ++slot) ids[slot] = piecesInGame[slot] ? piecesInGame[slot]->pieceID : -1;
    return ids;
}

// Destroys the piece and its copy after a second instead of at once, so both can still be used
// meanwhile. No slot reference is cleared here; PlacePieceSuccess does that.
void PieceManager::RetirePiece(Piece* piece) {
    constexpr float kFollowUpSeconds = 1.f;
    if (Piece* copy = piece->pieceCheckPlaceBoard.get()) eng::Destroy(copy->gameObject(), kFollowUpSeconds);
    eng::Destroy(piece->gameObject(), kFollowUpSeconds);
}
