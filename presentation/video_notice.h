#pragma once
// The line that says no rewarded video can be had just now: shown over everything when a video fails or
// its wait runs out, held long enough to be read, then faded. It takes no touch, so the screen beneath
// stays as it was and can be used at once.
#include "platform/scene.h"
#include "platform/ui.h"

class VideoNotice : public eng::ComponentOf<VideoNotice> {
public:
    static constexpr float kHoldSeconds = 2.2f, kFadeSeconds = 0.5f;

    eng::Ref<eng::Text> label;
    eng::Ref<eng::CanvasGroup> group;

    // Shows the notice in the current language, from the start of its time again when it already shows.
    void ShowNoVideo();
    bool Showing() const;

    void Update() override;
    void OnCloned(const eng::CloneMap& map) override {
        map.Remap(label);
        map.Remap(group);
    }

private:
    float shownFor_ = 0;
};
