#include "scene/booster_content.h"

#include "modes/booster_manager.h"
#include "platform/render.h"
#include "platform/ui.h"
#include "scene/core_scene.h"
#include "scene/core_sprites.h"
#include "scene/ui_elements.h"

#include <memory>
#include <string>

namespace {

constexpr int kStartStock = 3;
constexpr int kHammerOrder = 70;  // over the blocks and their clearing effects
constexpr float kBadgeSize = 64, kBadgeFont = 34, kGlowScale = 1.7f;
constexpr float kArmedHintY = 265;  // from the bottom: over the booster buttons, under the tray

// The hammer swings about its grip, which sits this far from the hammer's object (world units): up and to
// the right of the struck cell, so that the head comes down on the cell with the handle slanting away.
constexpr eng::Vec2 kGripOffset{0.41f * core_scene::kWorldScale, 0.91f * core_scene::kWorldScale};
constexpr float kHammerWorldSize = 2.f * core_scene::kWorldScale;
// Where the grip is in the hammer picture (0..1, y up) and the swing's angles (degrees, counter-clockwise;
// at 0 the head points up and to the left, as on the button).
constexpr eng::Vec2 kGripInPicture{0.727f, 0.176f};
constexpr float kRaised = -25, kWoundUp = -40, kStruck = 100, kRebound = 88;

eng::AnimationKey Key(float time, float rotation, float alpha) {
    eng::AnimationKey key;
    key.time = time;
    key.rotationZ = rotation;
    key.alpha = alpha;
    return key;
}

// Raised and wound up, down on the cell at the strike (0.25 s, when the block goes), a small rebound, then
// it fades where it struck.
eng::AnimationClip StrikeClip() {
    eng::AnimationClip clip;
    clip.name = "HammerStrike";
    clip.length = 0.8f;
    clip.animateScale = false;
    clip.animateRotation = true;
    clip.animateAlpha = true;
    const float strike = BoosterManager::kHammerStrikeDelay;
    clip.keys = {Key(0, kRaised, 0),          Key(0.08f, kWoundUp, 1),      Key(strike, kStruck, 1),
                 Key(0.31f, kRebound, 1),     Key(0.37f, kStruck, 1),       Key(0.6f, kStruck, 1),
                 Key(clip.length, kStruck, 0)};
    return clip;
}

eng::GameObject* BuildHammer(eng::GameObject* worldRoot, BoosterManager& boosters) {
    eng::GameObject* hammer = eng::CreateObject("Hammer", worldRoot);
    eng::GameObject* swing = eng::CreateObject("Swing", hammer);
    swing->SetLocalPosition({kGripOffset.x, kGripOffset.y, 0});
    // The icon's picture, held at its grip rather than its centre.
    auto sprite = std::make_shared<eng::Sprite>(*CoreSprite("icon_hammer", 1.f));
    sprite->pivot = kGripInPicture;
    sprite->pixelsPerUnit = static_cast<float>(sprite->width()) / kHammerWorldSize;
    auto* renderer = swing->AddComponent<eng::SpriteRenderer>();
    renderer->sprite = sprite;
    renderer->sortingOrder = kHammerOrder;
    renderer->color = eng::Color::White().WithAlpha(0);
    auto* clip = swing->AddComponent<eng::ClipAnimator>();
    clip->AddClip(StrikeClip());
    clip->defaultClip = "HammerStrike";
    hammer->SetActive(false);
    boosters.hammerObj = hammer;
    boosters.hammerAnimation = clip;
    return hammer;
}

// A round badge on the button's upper right corner with the booster's count.
eng::Text* AddCountBadge(eng::GameObject* button) {
    eng::GameObject* badge = Element("Count", button, {0.86f, 0.86f}, {0, 0}, {kBadgeSize, kBadgeSize});
    AddImage(badge, "button_round_green");
    // The badge's face sits a little above its lip.
    // Dark on the bright green: white measured 1.65:1 there.
    eng::Text* count = AddText(Child("Value", badge, {0, 3}, {kBadgeSize, kBadgeSize}), kBadgeFont, eng::TextAnchor::MiddleCenter, "");
    count->color = eng::Color(0.04f, 0.09f, 0.2f, 1.f);
    return count;
}

// A soft glow behind the hammer's button while the hammer is armed.
eng::GameObject* AddArmedGlow(eng::GameObject* hud, eng::GameObject* button) {
    const auto* buttonRect = button->GetComponent<eng::RectTransform>();
    eng::GameObject* glow =
        Element("HammerArmed", hud, buttonRect->anchorMin, buttonRect->anchoredPosition(), buttonRect->sizeDelta * kGlowScale);
    AddImage(glow, "particle_glow")->color = eng::Color{1.f, 0.85f, 0.35f, 1.f};
    glow->SetSiblingIndex(button->GetSiblingIndex());  // drawn behind the button
    glow->SetActive(false);
    return glow;
}

// The armed hammer's line, between the booster buttons and the tray, where the hammer never strikes.
void AddArmedHint(eng::GameObject* hud, BoosterManager& boosters) {
    constexpr eng::Vec2 size{900, 64};
    eng::GameObject* holder = Element("HammerHint", hud, kAnchorBottom, {0, kArmedHintY}, size);
    // On a dark plate: the backdrop there is the bright end of the screen's gradient.
    AddImage(holder, "progress_track")->color = eng::Color{0.02f, 0.05f, 0.14f, 0.85f};
    eng::Text* shadow = AddText(Child("Shadow", holder, {3, -4}, {size.x - 40, size.y}), 40, eng::TextAnchor::MiddleCenter, "");
    shadow->color = eng::Color(0.05f, 0.08f, 0.2f, 0.6f);
    eng::Text* label = AddText(Child("Label", holder, {0, 0}, {size.x - 40, size.y}), 40, eng::TextAnchor::MiddleCenter, "");
    label->color = eng::Color(1.f, 0.86f, 0.3f);
    for (eng::Text* text : {shadow, label}) {
        text->bestFit = true;
        text->bestFitMinSize = 26;
    }
    holder->SetActive(false);
    boosters.hammerArmedHint = holder;
    boosters.hammerArmedHintTexts = {label, shadow};
}

}  // namespace

BoosterManager* BuildBoosterContent(eng::GameObject* worldRoot, eng::GameObject* hud) {
    auto* boosters = ContentManager<BoosterManager>("BoosterManager");
    if (!boosters) return nullptr;
    boosters->hintInfors = {{BoosterType::ONE_BLOCK_DESTROY, kStartStock, 0, 0}, {BoosterType::BACK, kStartStock, 0, 0}};
    BuildHammer(worldRoot, *boosters);

    struct Control {
        const char* name;
        int booster;
    };
    boosters->countLabels.assign(2, nullptr);
    for (Control control : {Control{"BtnHammer", BoosterManager::kHammer}, Control{"BtnBack", BoosterManager::kStepBack}}) {
        eng::GameObject* object = hud->FindChild(control.name);
        auto* button = object ? object->GetComponent<eng::Button>() : nullptr;
        if (!button) {
            eng::Log::Error(std::string("Scene content: the HUD has no booster button ") + control.name);
            continue;
        }
        button->AddListener([booster = control.booster] {
            if (BoosterManager* manager = BoosterManager::Instance()) manager->OnEventUseBooster(booster);
        });
        boosters->countLabels[static_cast<std::size_t>(control.booster)] = AddCountBadge(object);
        if (control.booster == BoosterManager::kHammer) boosters->hammerArmedMark = AddArmedGlow(hud, object);
    }
    AddArmedHint(hud, *boosters);
    return boosters;
}
