/*
 * Shows a text notice, then holds, fades and deactivates it by the time Update adds up, which
 * ShowNoVideo sets back to zero.
 */
#include "presentation/video_notice.h"

#include "i18n/texts.h"
#include "platform/time.h"
#include "save/public.h"

#include <algorithm>

void VideoNotice::ShowNoVideo() {
    if (eng::Text* text = label.get())
        if (auto texts = CurrentTexts(VideoWaitTexts(), Public::Instance().Language)) text->SetText((*texts)[VideoWaitSlot::NoVideo]);
    shownFor_ = 0;
    if (eng::CanvasGroup* g = group.get()) g->alpha = 1;
    gameObject()->SetAsLastSibling();
    gameObject()->SetActive(true);
}

bool VideoNotice::Showing() const { return gameObject()->activeSelf(); }

void VideoNotice::Update() {
    // Game time, so that a frame drawn slowly and one drawn fast show the notice alike.
    shownFor_ += eng::Time::deltaTime();
    // Negative during the hold. At 2.45 seconds it is 0.25, giving alpha 0.5; from 2.7 seconds the
    // object is switched off.
    const float fading = shownFor_ - kHoldSeconds;
    if (fading >= kFadeSeconds) {
        gameObject()->SetActive(false);
        return;
    }
    if (eng::CanvasGroup* g = group.get()) g->alpha = fading <= 0 ? 1.f : std::clamp(1.f - fading / kFadeSeconds, 0.f, 1.f);
}
