/*
 * Leads the player through prepared boards, one for each step. ActiveTutorialClassic opens the
 * step at classicIndex and moves the index on; the step's Setup fills the board and the play grid,
 * starts the hand through MoveHand and lays out the pieces. While isUpdate is set, Update glides
 * the hand and LateUpdate hides pieces that are not the step's own. A call after the last step
 * ends the tutorial and saves that, and ReturnHome goes back to the first step.
 */
#include "modes/tutorial_manager.h"

#include "core/game_manager.h"
#include "core/piece_manager.h"
#include "core/playing_manager.h"
#include "i18n/texts.h"
#include "platform/time.h"
#include "save/public.h"

#include <algorithm>
#include <cmath>

// Moves like a critically damped spring; the caller keeps velocity from frame to frame. The decay
// approximates exp(-x): with smoothTime 0.5 and dt 0.1, omega is 4, x is 0.4 and decay about 0.67.
// From rest at distance 1, the new distance is (1 + 0.4) * 0.67, about 0.94.
eng::Vec3 SmoothDamp(eng::Vec3 current, eng::Vec3 target, eng::Vec3& velocity, float smoothTime, float dt) {
    // Keeps the division below from a zero or negative time.
    smoothTime = std::max(0.0001f, smoothTime);
    float omega = 2.f / smoothTime;
    float x = omega * dt;
    float decay = 1.f / (1.f + x + 0.48f * x * x + 0.235f * x * x * x);
    eng::Vec3 change = current - target;
    eng::Vec3 temp = (velocity + change * omega) * dt;
    velocity = (velocity - temp * omega) * decay;
    return target + (change + temp) * decay;
}

void TutorialBoardData::Setup() {
    BoardContainer* board = boardTutorial.get();
    auto* play = PlayingManager::Instance();
    if (!board) return;
    // The whole board is emptied first, picture and grid entry alike, so that nothing of the step
    // before stays under the new layout.
    for (auto& cellRef : board->GetAllBlocks()) {
        if (BlockBoard* cell = cellRef.get()) {
            cell->VisibleBlock(false);
            if (play) play->gridInGame.Remove(cell);
        }
    }
    // The prepared cells are entered in the play grid too, so that the line the hand points at clears
    // when the player completes it, as on any other board.
    const auto& cells = board->GetAllBlocks();
    // Entry i belongs to cell i in the board's order; cells beyond the shorter list stay empty.
    for (std::size_t i = 0; i < tutorialData.size() && i < cells.size(); ++i) {
        BlockBoard* cell = cells[i].get();
        if (!cell || !tutorialData[i]) continue;
        cell->VisibleBlock(true);
        cell->ShowPlaceBlock(true);
        if (play) play->gridInGame.Put(cell);
    }
    if (auto* tutorial = TutorialManager::Instance()) {
        eng::GameObject* b = beginHand.get();
        eng::GameObject* t = targetHand.get();
        if (b && t) tutorial->MoveHand(b->position(), t->position());
    }
    if (auto* pieces = PieceManager::Instance()) {
        pieces->VisiblePiecesInGame(false);
        pieces->CreateNewPieces(false, piecesID);
    }
}

void TutorialManager::ActiveTutorialClassic() {
    GameManager* game = GameManager::Instance();
    if (!game) return;
    // With three steps, indices 0 to 2 are played and the fourth call ends the tutorial.
    if (classicIndex >= static_cast<int>(tutorialBoardDatasClassic.size())) {
        game->gameSetting.tutorialClassic = false;
        game->SaveSetting();
        if (auto* pieces = PieceManager::Instance()) pieces->VisiblePiecesInGame(false);
        game->ReplayGame(false);
        if (auto* hand = handObject.get()) hand->SetActive(false);
        ShowHint(-1);
        // Without this, Update would find the hand off while nothing is dragged and switch it on
        // again.
        isUpdate = false;
        game->VisibleButton(true);
        game->SetTutorialMode(false);
        game->SaveDataMode();
        return;
    }
    if (auto* hand = handObject.get()) hand->SetActive(true);
    game->VisibleButton(false);
    TutorialBoardData* step = tutorialBoardDatasClassic[static_cast<std::size_t>(classicIndex)].get();
    ShowHint(classicIndex);
    // Moved on after the hint has used the index, so the next call opens the following step.
    ++classicIndex;
    if (step) step->Setup();
    // Collected after Setup, which creates the step's pieces; LateUpdate shrinks a piece that is
    // not in this list.
    stepPieces_.clear();
    if (PieceManager* pieces = PieceManager::Instance())
        for (const auto& piece : pieces->GetPiecesInGame())
            if (piece) stepPieces_.push_back(piece);
    game->ReturnHome.Add([self = eng::Ref<TutorialManager>(this)] {
        if (auto* tutorial = self.get()) tutorial->ReturnHome();
    });
}

void TutorialManager::MoveHand(eng::Vec3 fromPosition, eng::Vec3 toPosition) {
    if (auto* hand = handObject.get()) hand->SetPosition(fromPosition);
    from = fromPosition;
    to = toPosition;
    isUpdate = true;
}

void TutorialManager::ShowHint(int stepIndex) {
    eng::Text* label = hintText.get();
    if (!label) return;
    eng::GameObject* holder = label->gameObject()->parent() ? label->gameObject()->parent() : label->gameObject();
    const TextTable& table = TutorialHintTexts();
    // Callers pass -1 to hide the hint; a step that has no line in the table hides it too.
    if (stepIndex < 0 || stepIndex >= static_cast<int>(table.slots().size())) {
        holder->SetActive(false);
        return;
    }
    auto texts = table.Lookup(Public::Instance().Language);
    if (!texts) texts = table.Lookup("America");
    if (!texts) return;
    const std::string& line = (*texts)[static_cast<std::size_t>(stepIndex)];
    label->SetText(line);
    if (eng::Text* shadow = hintShadow.get()) shadow->SetText(line);
    holder->SetActive(true);
}

void TutorialManager::ReturnHome() {
    ShowHint(-1);
    // The next start begins at the first step again, however far the player got.
    classicIndex = 0;
    if (auto* hand = handObject.get()) hand->SetActive(false);
    isUpdate = false;
}

void TutorialManager::LateUpdate() {
    GameManager* game = GameManager::Instance();
    PieceManager* pieces = PieceManager::Instance();
    if (!isUpdate || !game || !game->TutorialMode() || !pieces) return;
    // Looked through each frame, so a piece that joins the tray during the step is caught as well.
    for (const auto& ref : pieces->GetPiecesInGame()) {
        Piece* piece = ref.get();
        if (!piece || std::find(stepPieces_.begin(), stepPieces_.end(), ref) != stepPieces_.end()) continue;
        // Shrunk to nothing rather than switched off: the tray's own bookkeeping stays as it is, and the next
        // step's lay-out removes the piece.
        if (piece->gameObject()->localScale().x != 0.f) piece->gameObject()->SetLocalScale(0.f);
    }
}

void TutorialManager::Update() {
    eng::GameObject* hand = handObject.get();
    if (!isUpdate || !hand) return;
    // The hand shows the way to a piece not yet held; over a dragged piece it would hide where it lands.
    const PlayingManager* playing = PlayingManager::Instance();
    const bool dragging = playing && playing->IsDrag;
    // Equal values mean the hand is in the wrong state: shown during a drag, or hidden without
    // one. The block thus runs only when a drag starts or ends.
    if (dragging == hand->activeSelf()) {
        hand->SetActive(!dragging);
        // Back after the drag, it glides again from the start.
        if (!dragging) {
            hand->SetPosition(from);
            // Speed left from before the drag would otherwise carry into the new glide.
            velocity = {};
        }
    }
    if (dragging) return;
    // smoothSpeed serves as the smoothing time, so a larger value makes the hand slower.
    eng::Vec3 p = SmoothDamp(hand->position(), to, velocity, smoothSpeed, eng::Time::deltaTime());
    // The damped glide slows down as it nears the target, so within 0.5 units counts as arrived
    // and the hand starts over. Depth is left out of the distance.
    if (eng::Distance(p.xy(), to.xy()) < 0.5f) p = from;
    hand->SetPosition(p);
}
