#include "economy/suspended_script.h"

#include "platform/tween.h"

void SuspendedScript::showScore(int score) {
    score_ = score;
    eng::GameObject* self = gameObject();
    const eng::Vec3 at = self->localPosition();
    eng::Tweens::LocalMove(self, {at.x, at.y + kRise, at.z}, kSeconds).SetEase(eng::Ease::OutQuad);
    eng::Tweens::Alpha(self, 0.f, kSeconds).SetEase(eng::Ease::InQuad);
    eng::Destroy(self, kSeconds);
}
