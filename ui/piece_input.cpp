#include "ui/piece_input.h"

#include "core/playing_manager.h"
#include "presentation/ui_wait.h"
#include "ui/popup_manager.h"

namespace {
// Kept by the scene: a scene let go without its destroy steps leaves no view counted open in the next.
struct OpenBlockers {
    int count = 0;
};
int& OpenCount() { return eng::Scene::Current().Kept<OpenBlockers>().count; }

void SetCanClickPiece(bool can) {
    if (PlayingManager* playing = PlayingManager::Instance()) playing->CanClickPiece = can;
}
}  // namespace

namespace PieceInput {
void Block() { SetCanClickPiece(false); }

void AllowWhenNothingOpen() {
    const bool popupOpen = PopupManager::instance && PopupManager::instance->AnyOpen();
    if (!popupOpen && !UIWait::AnyOpen() && !PieceInputBlocker::AnyOpen()) SetCanClickPiece(true);
}
}  // namespace PieceInput

bool PieceInputBlocker::AnyOpen() { return OpenCount() > 0; }

void PieceInputBlocker::OnEnable() {
    if (!counted_) ++OpenCount();
    counted_ = true;
    PieceInput::Block();
}

void PieceInputBlocker::OnDisable() {
    // While the scene is torn down there is no play controller left to tell.
    if (Uncount() && PlayingManager::Exists()) PieceInput::AllowWhenNothingOpen();
}

bool PieceInputBlocker::Uncount() {
    if (!counted_) return false;
    counted_ = false;
    --OpenCount();
    return true;
}
