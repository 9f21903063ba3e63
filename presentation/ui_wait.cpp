#include "presentation/ui_wait.h"

#include "i18n/texts.h"
#include "platform/time.h"
#include "save/public.h"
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

void UIWait::open() { open(nullptr); }

void UIWait::open(std::function<void()> onCancel) {
    onCancel_ = std::move(onCancel);
    openFor_ = 0;
    if (eng::GameObject* cancel = cancelButton.get()) cancel->SetActive(false);
    if (eng::Text* label = cancelLabel.get())
        if (auto texts = CurrentTexts(VideoWaitTexts(), Public::Instance().Language)) label->SetText((*texts)[VideoWaitSlot::Cancel]);
    SetOpen(true);
    gameObject()->SetActive(true);
    if (eng::UIImage* spinner = loading.get()) spinner->gameObject()->SetLocalRotationZ(0);
    PieceInput::Block();
}

void UIWait::close() {
    onCancel_ = nullptr;
    SetOpen(false);
    gameObject()->SetActive(false);
    PieceInput::AllowWhenNothingOpen();
}

void UIWait::btn_Cancel() {
    if (!isOpen || !onCancel_) return;
    // A copy: the action closes this overlay, which lets go of the stored one.
    std::function<void()> cancel = onCancel_;
    cancel();
}

void UIWait::Update() {
    // Bound to the frame rate on purpose: the spinner only has to look alive.
    if (!isOpen) return;
    // Game time, as the bridge's own timeout counts: a host that pauses the game holds both.
    openFor_ += eng::Time::deltaTime();
    if (eng::GameObject* cancel = cancelButton.get(); cancel && onCancel_ && openFor_ >= kCancelAfterSeconds && !cancel->activeSelf())
        cancel->SetActive(true);
    if (eng::UIImage* spinner = loading.get()) {
        eng::GameObject* g = spinner->gameObject();
        // Kept within one turn so that hours of waiting never wear down the angle's precision.
        g->SetLocalRotationZ(std::fmod(g->localRotationZ() + kSpinDegreesPerFrame, 360.f));
    }
}

void UIWait::OnDestroy() { SetOpen(false); }
