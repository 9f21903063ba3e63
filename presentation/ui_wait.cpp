#include "presentation/ui_wait.h"

#include "ui/piece_input.h"

void UIWait::SetOpen(bool open) {
    if (open != isOpen) openCount_ += open ? 1 : -1;
    isOpen = open;
}

void UIWait::open() {
    SetOpen(true);
    gameObject()->SetActive(true);
    if (eng::UIImage* spinner = loading.get()) spinner->gameObject()->SetLocalRotationZ(0);
    PieceInput::Block();
}

void UIWait::close() {
    SetOpen(false);
    gameObject()->SetActive(false);
    PieceInput::AllowWhenNothingOpen();
}

void UIWait::Update() {
    // Bound to the frame rate on purpose: the spinner only has to look alive.
    if (!isOpen) return;
    if (eng::UIImage* spinner = loading.get()) {
        eng::GameObject* g = spinner->gameObject();
        g->SetLocalRotationZ(g->localRotationZ() + kSpinDegreesPerFrame);
    }
}

void UIWait::OnDestroy() { SetOpen(false); }
