#include "ui/piece_input.h"

#include "core/playing_manager.h"
#include "presentation/ui_wait.h"
#include "ui/popup_manager.h"

namespace {
void SetCanClickPiece(bool can) {
    if (PlayingManager* playing = PlayingManager::Instance()) playing->CanClickPiece = can;
}
}  // namespace

namespace PieceInput {
void Block() { SetCanClickPiece(false); }

void AllowWhenNothingOpen() {
    const bool popupOpen = PopupManager::instance && PopupManager::instance->AnyOpen();
    if (!popupOpen && !UIWait::AnyOpen()) SetCanClickPiece(true);
}
}  // namespace PieceInput
