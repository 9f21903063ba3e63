// The lucky-wheel view: title and today's chances above the wheel, the spin and refuse buttons below it.
// The wheel is the fixed disc, a light per sector, the lamps around the rim and the pointer, which turns
// about the wheel's centre and points in at the sector under it. Positions are canvas units from the
// middle of the panel.
#include "economy/turntable_rules.h"
#include "economy/turntable_script.h"
#include "scene/endgame_content.h"
#include "scene/ui_elements.h"
#include "ui/piece_input.h"

#include <cmath>
#include <numbers>
#include <string>

namespace {
constexpr eng::Vec2 kPanel{960, 1460};
constexpr float kWheel = 760;  // the disc's picture, rim included
// Where the picture's lamps and its inner disc end, as shares of its half width (the art is 256 pixels:
// lamps at radius 115, the sectors within 106).
constexpr float kLampRadius = 115.f / 128.f, kSectorRadius = 106.f / 128.f;
constexpr int kLamps = 12;
constexpr float kLampSize = 74;
constexpr eng::Vec2 kPointerSize{84, 116};

eng::GameObject* BuildWheel(eng::GameObject* panel, TurntableScript* wheel) {
    eng::GameObject* disc = Child("Wheel", panel, {0, 40}, {kWheel, kWheel});
    AddImage(disc, "wheel_disc");
    for (int i = 0; i < TurntableRules::kSectors; ++i) {
        eng::GameObject* light = Child("SectorLight" + std::to_string(i), disc, {0, 0}, {kWheel, kWheel});
        AddImage(light, "wheel_sector_light");
        // Clockwise, as the sectors go.
        light->SetLocalRotationZ(-360.f / TurntableRules::kSectors * static_cast<float>(i));
        light->SetActive(false);
        wheel->rewardLight.push_back(light);
    }
    const float lampRadius = kWheel / 2 * kLampRadius;
    for (int i = 0; i < kLamps; ++i) {
        const float a = 2 * std::numbers::pi_v<float> * static_cast<float>(i) / kLamps;
        eng::GameObject* lamp = Child("Lamp" + std::to_string(i), disc, {lampRadius * std::sin(a), lampRadius * std::cos(a)},
                                      {kLampSize, kLampSize});
        AddImage(lamp, "particle_sparkle");
        lamp->SetActive(false);
        (i % 2 == 0 ? wheel->starList1 : wheel->starList2).push_back(lamp);
    }
    // Each sector's steps, upright, halfway out from the hub, with a bolt under the number.
    const float amountRadius = kWheel / 2 * kSectorRadius * 0.6f;
    for (int i = 0; i < TurntableRules::kSectors; ++i) {
        const TurntableRules::Sector sector = TurntableRules::SectorAt(360 / TurntableRules::kSectors * i);
        const float a = 2 * std::numbers::pi_v<float> * static_cast<float>(sector.highlight) / TurntableRules::kSectors;
        eng::GameObject* amount = Child("Amount" + std::to_string(i), disc,
                                        {amountRadius * std::sin(a), amountRadius * std::cos(a)}, {150, 130});
        eng::Text* shadow = AddText(Child("Shadow", amount, {3, 17}, {150, 80}), 60, eng::TextAnchor::MiddleCenter,
                                    std::to_string(sector.steps));
        // Dark numbers with a light rim: white ones measured 1.5 to 3:1 on the bright sectors.
        shadow->color = eng::Color(1.f, 1.f, 1.f, 0.45f);
        AddText(Child("Steps", amount, {0, 22}, {150, 80}), 60, eng::TextAnchor::MiddleCenter, std::to_string(sector.steps))->color =
            eng::Color(0.04f, 0.09f, 0.2f, 1.f);
        AddImage(Child("Bolt", amount, {0, -36}, {44, 44}), "icon_energy");
    }
    eng::GameObject* pointer = Child("Pointer", disc, {0, 0}, {kWheel, kWheel});
    // Its tip reaches just inside the sectors.
    const float tipY = kWheel / 2 * kSectorRadius - 55;
    AddImage(Child("Drop", pointer, {0, tipY + kPointerSize.y / 2}, kPointerSize), "wheel_pointer");
    wheel->turntablePoint = pointer;
    return disc;
}
}  // namespace

eng::GameObject* BuildLuckyWheelView(eng::GameObject* popupRoot) {
    PopupFrame frame = BuildPopupFrame(popupRoot, "Turntable", kPanel);
    frame.object->AddComponent<PieceInputBlocker>();
    auto* wheel = frame.object->AddComponent<TurntableScript>();
    eng::GameObject* panel = frame.panel->gameObject();

    wheel->turntableTitle = AddText(Child("Title", panel, {0, 620}, {860, 110}), 76, eng::TextAnchor::MiddleCenter, "");
    wheel->turntableChanceText = AddText(Child("Chances", panel, {0, 520}, {860, 70}), 44, eng::TextAnchor::MiddleCenter, "");
    eng::GameObject* disc = BuildWheel(panel, wheel);
    // The win's announcement over the hub.
    eng::GameObject* banner = Child("Win", disc, {0, 0}, {420, 200});
    // A dark plate under the amount: the gold digits would otherwise sit on the gold hub and the sectors'
    // own numbers, and the "+" was lost on the hub.
    AddImage(Child("Plate", banner, {5, 0}, {400, 165}), "progress_track");
    AddImage(Child("Bolt", banner, {-110, 0}, {130, 130}), "icon_energy");
    eng::Text* winShadow = AddText(Child("Shadow", banner, {65, -6}, {260, 160}), 130, eng::TextAnchor::MiddleCenter, "");
    winShadow->color = eng::Color(0.05f, 0.08f, 0.2f, 0.55f);
    wheel->winText = AddText(Child("Value", banner, {60, 0}, {260, 160}), 130, eng::TextAnchor::MiddleCenter, "");
    wheel->winText->color = eng::Color(1.f, 0.88f, 0.3f);
    wheel->winShadow = winShadow;
    // The bolt stands where the amount's reader starts.
    MirrorForRightToLeft(banner);
    banner->SetActive(false);
    wheel->winBanner = banner;

    LabelButton spin = AddLabelButton(panel, "BtnSpin", {0, -460}, {580, 140}, "button_green", "icon_video",
                                      [wheel] { wheel->reduceTurntableAction(); });
    wheel->turntableAdButText = spin.label;
    LabelButton thanks = AddLabelButton(panel, "BtnThanks", {0, -620}, {420, 100}, "button_grey", "",
                                        [wheel] { wheel->dismissViewAction(); });
    wheel->turntableThanksButText = thanks.label;
    wheel->thanksBut = thanks.button->gameObject();
    return frame.object;
}
