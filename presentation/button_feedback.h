#pragma once
// Feedback on a pressed control: BtnEffector swells it while the pointer holds it, SoundButton clicks as it
// goes down. Both sit on the object of the control's button.
#include "platform/math.h"
#include "platform/scene.h"
#include "platform/ui.h"

class BtnEffector : public eng::ComponentOf<BtnEffector>, public eng::PointerHandler {
public:
    eng::Vec3 scale = eng::Vec3::One();  // the control's own scale, recorded when it is enabled
    float bonus = 0.1f;                  // added on each axis while pressed

    void OnEnable() override;
    // A control switched off while held comes back at its own size.
    void OnDisable() override;
    void OnPointerDown() override;
    void OnPointerUp() override;

private:
    bool pressed_ = false;
};

class SoundButton : public eng::ComponentOf<SoundButton>, public eng::PointerHandler {
public:
    void OnPointerDown() override;
};

// Gives a control both: the swell and the click.
void AddButtonFeedback(eng::GameObject* control);
