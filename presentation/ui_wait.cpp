#include "presentation/ui_wait.h"

#include "ui/piece_input.h"

#include <cmath>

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
        // Kept within one turn so that hours of waiting never wear down the angle's precision.
        g->SetLocalRotationZ(std::fmod(g->localRotationZ() + kSpinDegreesPerFrame, 360.f));
    }
}

void UIWait::OnDestroy() { SetOpen(false); }
