#include "presentation/ui_wait.h"

#include "ui/piece_input.h"

#include <cmath>

namespace {
// Kept by the scene: a scene let go without its destroy steps leaves no overlay counted open in the next.
struct OpenWaits {
    int count = 0;
};
}  // namespace

bool UIWait::AnyOpen() { return eng::Scene::Current().Kept<OpenWaits>().count > 0; }

void UIWait::SetOpen(bool open) {
    if (open != isOpen) eng::Scene::Current().Kept<OpenWaits>().count += open ? 1 : -1;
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
