#pragma once
// The wait overlay: a spinner laid over everything while the host loads a video. While it shows, tray
// pieces cannot be picked up.
#include "platform/scene.h"
#include "platform/ui.h"

class UIWait : public eng::ComponentOf<UIWait> {
public:
    static constexpr float kSpinDegreesPerFrame = -1.f;

    eng::Ref<eng::UIImage> loading;  // the spinner
    bool isOpen = false;

    void open();
    void close();
    // Whether any wait overlay is open.
    static bool AnyOpen();

    void Update() override;
    void OnDestroy() override;
    void OnCloned(const eng::CloneMap& map) override {
        map.Remap(loading);
        // The copy is built closed: it is not counted among the open overlays.
        isOpen = false;
    }

private:
    void SetOpen(bool open);
};
