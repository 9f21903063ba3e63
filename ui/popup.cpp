/*
 * Moves a dialog between open and closed, with isShowing stopping a repeated open or close from
 * starting the animation again. Opening blocks tray pieces and starts the animation before the
 * subclass fills itself in. Closing tells the callback, starts the fade-out and then informs the
 * popup manager, while the object stays active until the fade ends.
 */
#include "ui/popup.h"

#include "ui/piece_input.h"
#include "ui/popup_manager.h"
#include "ui/ui_animation.h"

void Popup::Show(const PopupData& inData, PopupClosed onClosed, const std::function<void()>& action) {
    callback = std::move(onClosed);
    if (isShowing) return;
    isShowing = true;
    gameObject()->SetActive(true);
    PieceInput::Block();
    PlayOpening();
    OnShowing(inData);
    OnShowing(action);
}

void Popup::Hide(Cancelled cancelled, const PopupData& outData) {
    if (!isShowing) return;
    // Cleared before the callback runs, so a Hide made from inside it returns at once instead of
    // telling the callback twice.
    isShowing = false;
    // A copy: the callback may open this popup again and so replace the stored one.
    if (PopupClosed told = callback) told(cancelled, outData);
    PlayClosing();
    OnHiding();
}

void Popup::OnHiding() {
    if (PopupManager* manager = PopupManager::instance.get()) manager->OnPopupHiding(this);
}

void Popup::PlayOpening() {
    // An opening that interrupts a closing must not be switched off by the closing's end.
    CancelTransitions();
    CG();
    UIAnimation* fade = Track(UIAnimation::Alpha(gameObject(), 0.f, 1.f, animDuration));
    if (fade) {
        fade->style = animType == AnimType::Zoom ? UIAnimation::Style::EaseOut : UIAnimation::Style::Linear;
        fade->startOnFirstFrame = true;
        fade->Play();
    }
    // A Zoom popup without a panel also gets only the fade.
    if (animType != AnimType::Zoom) return;
    eng::RectTransform* panel = animContainer.get();
    if (!panel) return;
    for (UIAnimation* scale : {UIAnimation::ScaleX(panel, 0.f, 1.f, animDuration), UIAnimation::ScaleY(panel, 0.f, 1.f, animDuration)}) {
        if (!Track(scale)) continue;
        scale->style = UIAnimation::Style::Custom;
        scale->animationCurve = animCurve;
        scale->startOnFirstFrame = true;
        scale->Play();
    }
}

void Popup::PlayClosing() {
    CancelTransitions();
    CG();
    UIAnimation* fade = Track(UIAnimation::Alpha(gameObject(), 1.f, 0.f, animDuration));
    if (!fade) {
        // With no fade there is no finish handler to switch the object off, so it happens at once.
        gameObject()->SetActive(false);
        return;
    }
    fade->style = UIAnimation::Style::EaseOut;
    fade->startOnFirstFrame = true;
    fade->OnAnimationFinished = [](eng::GameObject* object) { object->SetActive(false); };
    fade->Play();
}
