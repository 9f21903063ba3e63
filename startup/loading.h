#pragma once
// The loading screen laid over everything at launch: the logo of the player's country, a progress bar and
// the consent line with its two links; on a first launch also a tick box (ticked) that the player may clear.
// It ends when the host's attribution status arrives, when the bridge's polling gives up, or when its own
// bar fills after 15 seconds; a player who cleared the box is then asked once more, and quits on refusal.
// It destroys itself when it ends, uncovering the game that has been running beneath it.
#include "host/bridge_views.h"
#include "platform/render.h"
#include "platform/ui.h"

#include <vector>

class Textlink;

class Loading : public eng::ComponentOf<Loading, HostLoadingScreen> {
public:
    eng::Ref<eng::UIImage> loadIcon;          // the logo
    std::vector<eng::SpritePtr> loadIcons;    // one logo per country index
    eng::Ref<eng::UIImage> gress;             // the progress bar, drawn filled
    eng::Ref<eng::GameObject> policyView;     // the consent question, hidden at start
    std::vector<eng::SpritePtr> privatySelectImage;  // the tick box: 0 cleared, 1 ticked
    eng::Ref<eng::GameObject> privatySelectBut;      // the tick box, wired to agreeBut
    eng::Ref<Textlink> privatyLabel;          // the consent line

    static constexpr float kProgressDelay = 0.5f;
    static constexpr float kStepSeconds = 0.016666668f;
    static constexpr float kStepFill = 0.0011111111f;
    static constexpr float kCloseDelay = 1.f;
    static constexpr const char* kPolicyShowKey = "loadingPolicyShow";

    // A loading screen is up (scripts and the bot wait for it to go).
    static bool Shows();

    void Start() override;
    void LateUpdate() override;
    void OnDestroy() override;
    void ShowLogo() override;
    void starProgress();
    void starLoading();
    void update();
    void close() override;
    void quickClose();
    void close_callback();
    void agreeBut();
    void policyViewBut(int select);

    void OnCloned(const eng::CloneMap& map) override;

private:
    void StopBar();
    // The bar's fill is counted in progress_ at every step but shown only once the bar's edge has moved by a
    // whole pixel of the screen: a window shows a frame only when it changed, and a step of a fraction of a
    // pixel would show a new frame that looks like the last one.
    void ShowProgress(eng::UIImage& bar) const;
    float progress_ = 0;
    bool finished_ = false;
    bool closing_ = false;
    static inline int shown_ = 0;
    bool counted_ = false;
};
