#pragma once
// The wait overlay: a spinner laid over everything while the host loads a video. While it shows, tray
// pieces cannot be picked up. A wait that lasts offers a way out: after a few seconds a cancel button shows,
// and pressing it runs the action its opener gave.
#include "platform/scene.h"
#include "platform/ui.h"

#include <functional>

class UIWait : public eng::ComponentOf<UIWait> {
public:
    static constexpr float kSpinDegreesPerFrame = -1.f;

    // Long enough for a video that loads normally, short enough that a hung one is not sat out.
    static constexpr float kCancelAfterSeconds = 3.f;

    eng::Ref<eng::UIImage> loading;  // the spinner
    eng::Ref<eng::GameObject> cancelButton;
    eng::Ref<eng::Text> cancelLabel;
    bool isOpen = false;

    void open();
    // Opens with a cancel button that shows after kCancelAfterSeconds and runs `onCancel` when pressed.
    void open(std::function<void()> onCancel);
    void close();
    // The cancel button's press.
    void btn_Cancel();
    // Whether any wait overlay is open.
    static bool AnyOpen();

    void Update() override;
    void OnDestroy() override;
    void OnCloned(const eng::CloneMap& map) override {
        map.Remap(loading);
        map.Remap(cancelButton);
        map.Remap(cancelLabel);
        // The copy is built closed: it is not counted among the open overlays.
        isOpen = false;
    }

private:
    void SetOpen(bool open);
    std::function<void()> onCancel_;
    float openFor_ = 0;
};
