/*
 * Swells a control while the pointer holds it and plays a sound on the press. Enabling records the
 * resting size; a press enlarges from that record and a release or disabling restores it, so
 * repeated presses never accumulate.
 */
#include "presentation/button_feedback.h"

#include "presentation/sound_manager.h"

void BtnEffector::OnEnable() {
    scale = gameObject()->localScale();
    pressed_ = false;
}

void BtnEffector::OnDisable() {
    if (pressed_) gameObject()->SetLocalScale(scale);
    pressed_ = false;
}

void BtnEffector::OnPointerDown() {
    pressed_ = true;
    gameObject()->SetLocalScale({scale.x + bonus, scale.y + bonus, scale.z + bonus});
}

void BtnEffector::OnPointerUp() {
    pressed_ = false;
    gameObject()->SetLocalScale(scale);
}

void SoundButton::OnPointerDown() { SoundManager::Play(SoundManager::kButtonSound); }

void AddButtonFeedback(eng::GameObject* control) {
    // A component already present is kept, so a second call adds no duplicate.
    if (!control->GetComponent<BtnEffector>()) control->AddComponent<BtnEffector>();
    if (!control->GetComponent<SoundButton>()) control->AddComponent<SoundButton>();
}
