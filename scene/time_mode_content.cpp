// The score bar sits in the gap between the board and the tray, so it is laid out in world units: its root
// follows a world point under the board every frame and is scaled so that 100 of its units are one world
// unit, whatever the screen's shape. The gift boxes stand at 30 % and 65 % of the bar, the cash reward icon
// at its end.
#include "scene/time_mode_content.h"

#include "economy/bar_reward.h"
#include "modes/time_mode.h"
#include "presentation/clear_celebration.h"
#include "platform/log.h"
#include "platform/render.h"
#include "platform/ui.h"
#include "scene/core_scene.h"
#include "scene/core_sprites.h"
#include "scene/reward_content.h"
#include "scene/ui_elements.h"

#include <string>

namespace {

constexpr float kDesignUnitsPerWorld = 100.f / core_scene::kWorldScale;
// The bar's height in the world: a little below the board's rim, clear of the tray's slots.
constexpr float kBarY = -4.74f * core_scene::kWorldScale;
constexpr float kBarWidth = 780, kBarHeight = 40, kLabelSize = 34;
constexpr float kChipWidth = 156, kChipHeight = 54;
constexpr float kBoxSize = 104, kBoxRaise = 8, kEndIconSize = 116, kCoinSize = 60;

// Keeps a root element on a world point, scaled from world units to the canvas.
class PinToWorld : public eng::ComponentOf<PinToWorld> {
public:
    eng::Vec2 world{};
    float designUnitsPerWorld = kDesignUnitsPerWorld;
    void Start() override { Follow(); }
    void LateUpdate() override { Follow(); }

private:
    void Follow() {
        eng::GameObject* self = gameObject();
        eng::Canvas* canvas = eng::Canvas::RootOf(self);
        auto* rect = self->GetComponent<eng::RectTransform>();
        if (!canvas || !rect || !eng::Camera::Main()) return;
        const eng::Vec2 at = canvas->WorldToCanvas(world);
        const float perWorld = canvas->WorldToCanvas(world + eng::Vec2{1, 0}).x - at.x;
        rect->SetAnchoredPosition(at);
        self->SetLocalScale(perWorld / designUnitsPerWorld);
    }
};

// An element standing on the bar at a fraction of its length.
eng::UIImage* OnBar(const std::string& name, eng::GameObject* bar, float along, float size, const std::string& art) {
    auto* image = AddImage(Element(name, bar, {along, 0.5f}, {0, kBoxRaise}, {size, size}), art);
    image->preserveAspect = true;
    return image;
}

}  // namespace

TimeMode* BuildTimeModeContent(eng::GameObject* worldRoot, eng::GameObject* gameScreen) {
    eng::GameObject* root = Element("ScoreBar", gameScreen, kAnchorCentre, {0, 0}, {kBarWidth, kEndIconSize});
    root->AddComponent<PinToWorld>()->world = {core_scene::kBoardCentre.x, kBarY};

    eng::GameObject* bar = Element("Bar", root, kAnchorCentre, {0, 0}, {kBarWidth, kBarHeight});
    AddImage(bar, "progress_track");
    eng::UIImage* fill = AddImage(Element("Fill", bar, kAnchorCentre, {0, 0}, {kBarWidth, kBarHeight}), "progress_fill");
    fill->type = eng::UIImage::Type::Filled;
    fill->fillMethod = eng::UIImage::FillMethod::Horizontal;
    fill->fillAmount = 0;

    auto* mode = eng::CreateObject("TimeMode", worldRoot)->AddComponent<TimeMode>();
    // Each full bar's reward is stored in the step that filled it: as the model paid it, or paid here.
    mode->BarCompleted.Add([](const std::optional<rules::RewardPaid>& paid) {
        if (paid)
            StoreBarReward(*paid);
        else
            PayBarReward();
    });
    // A bar a clearing fills opens its reward popup once the clearing's praise and score have played.
    if (ClearCelebration* found = gameScreen->GetComponentInChildren<ClearCelebration>(eng::IncludeInactive::Yes)) {
        mode->celebrationSecondsLeft = [celebration = eng::Ref<ClearCelebration>(found)] {
            const ClearCelebration* c = celebration.get();
            return c ? c->SecondsLeft() : 0.f;
        };
    } else {
        eng::Log::Error("Scene content: the score bar's reward popup waits for the HUD's clear celebration, which is missing");
    }
    mode->processTime = fill;
    mode->ResBox = {CoreSprite("gift_closed", 1.f), CoreSprite("gift_open", 1.f)};
    mode->Icon0 = OnBar("Gift0", bar, rules::ScoreBar::kFirstBoxFrom / 100.f, kBoxSize, "gift_closed");
    mode->Icon1 = OnBar("Gift1", bar, rules::ScoreBar::kSecondBoxFrom / 100.f, kBoxSize, "gift_closed");
    mode->Icon = OnBar("EndIcon", bar, 1.f, kEndIconSize, "gift_closed");
    mode->SprRes_IconState = CurrencyNoteSprites();

    // The label sits between the two boxes, where the bar is never covered, on a dark chip of its own: white
    // on the bright fill would not read, white on the chip stands out well past 4.5:1 at any fill.
    eng::GameObject* chip = Element("Progress", bar, {0.475f, 0.5f}, {0, 0}, {kChipWidth, kChipHeight});
    AddImage(chip, "progress_track");
    mode->lab_gress = AddText(Child("Label", chip, {0, 1}, {kChipWidth - 16, kChipHeight}), kLabelSize,
                              eng::TextAnchor::MiddleCenter, "0/100");
    mode->lab_gress->bestFit = true;
    mode->lab_gress->bestFitMinSize = 24;
    // A right-to-left reader starts at the right end: the bar fills from there, its boxes stand at their
    // shares from that end and the cash icon at the left one. The count keeps its digits' own order.
    MirrorForRightToLeft(bar);

    // Coins fly from a gift box over everything on the screen, so their template is the bar root's last child.
    eng::GameObject* coin = Element("GoldReward", root, kAnchorCentre, {0, 0}, {kCoinSize, kCoinSize});
    AddImage(coin, "coin")->preserveAspect = true;
    coin->SetActive(false);
    mode->GoldReward = coin;
    if (eng::GameObject* goldIcon = gameScreen->FindChild("Hud/Gold/Coin"))
        mode->GoldIcon = goldIcon->GetComponent<eng::UIImage>();
    else
        eng::Log::Error("Scene content: the score bar's coins need the HUD's gold icon (Hud/Gold/Coin)");

    mode->objsUsedInMode = {root};
    return mode;
}
