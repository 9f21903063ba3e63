#include "economy/turntable_script.h"

#include "core/playing_manager.h"
#include "economy/forward_clock.h"
#include "economy/physical_script.h"
#include "economy/turntable_rules.h"
#include "host/cross_android_object.h"
#include "i18n/apply_texts.h"
#include "i18n/texts.h"
#include "platform/clock.h"
#include "platform/input.h"
#include "platform/log.h"
#include "platform/prefs.h"
#include "platform/random.h"
#include "platform/tween.h"
#include "presentation/sound_manager.h"
#include "save/public.h"

#include <algorithm>

namespace {
constexpr const char* kDayStampKey = "turntableUseString";
// The repeating calls are started under these names, and cancleFlickerAction stops them by the
// same names.
constexpr const char* kStarFlicker = "starFlickerAction";
constexpr const char* kRewardFlicker = "rewardFlickerAction";
constexpr const char* kCancelFlicker = "cancleFlickerAction";

void SetAllActive(const std::vector<eng::Ref<eng::GameObject>>& objects, bool active) {
    for (const auto& object : objects)
        if (object) object->SetActive(active);
}
}  // namespace

void TurntableScript::OnCloned(const eng::CloneMap& map) {
    map.Remap(turntableTitle);
    map.Remap(turntableChanceText);
    map.Remap(turntableAdButText);
    map.Remap(turntableThanksButText);
    map.Remap(turntableNumberText);
    map.Remap(turntablePoint);
    map.Remap(thanksBut);
    map.Remap(starList1);
    map.Remap(starList2);
    map.Remap(rewardLight);
    map.Remap(rewardBg);
    map.Remap(winBanner);
    map.Remap(winText);
    map.Remap(winShadow);
}

void TurntableScript::OnEnable() {
    // Checked at every showing, not once a launch: a game left open past midnight gets the new day's chances.
    DailyReset();
    isSpinning = false;
    won_ = false;
    if (eng::GameObject* pointer = turntablePoint.get()) pointer->SetLocalRotationZ(0);
    countryLanguage();
}

namespace {
// The chances were last given back on a day before today (or never). Today is the day of the time that
// only moves forward, so a date set back and forward again gives no second set of chances.
bool NewDay(const eng::LocalDateTime& today) {
    return TurntableRules::ChancesDue(eng::Prefs::Get().GetString(kDayStampKey, TurntableRules::kNeverUsed), today);
}
}  // namespace

int TurntableScript::ChancesAtNextShowing() {
    if (NewDay(ForwardClock::Now())) return TurntableRules::kDailyChances;
    return Public::Instance().localStorage.TurntableNumber();
}

void TurntableScript::DailyReset() {
    const eng::LocalDateTime today = ForwardClock::Now();
    if (!NewDay(today)) return;
    Public::Instance().localStorage.SetTurntableNumber(TurntableRules::kDailyChances);
    eng::Prefs::Get().SetString(kDayStampKey, TurntableRules::DayStamp(today));
}

void TurntableScript::countryLanguage() {
    auto texts = ApplyTexts(TurntableTexts(), Public::Instance().Language,
                            {turntableTitle, turntableChanceText, turntableAdButText, turntableThanksButText});
    if (texts && turntableChanceText)
        turntableChanceText->SetText(TurntableChanceLine(*texts, Public::Instance().localStorage.TurntableNumber()));
    // After a win "No, thanks" would refuse what was just taken: the button goes back to the game.
    if (won_ && turntableThanksButText)
        if (auto words = CurrentTexts(GameOverTexts(), Public::Instance().Language))
            turntableThanksButText->SetText((*words)[GameOverSlot::Receive]);
}

void TurntableScript::reduceTurntableAction() {
    if (Public::Instance().localStorage.TurntableNumber() <= 0 || isSpinning) return;
    CrossAndroidObject* bridge = CrossAndroidObject::Instance();
    if (!bridge) {
        eng::Log::Warning("TurntableScript: no host bridge in the scene; the wheel cannot ask for a video");
        return;
    }
    // Both flags are set before the request, so a result delivered during the call itself would
    // still find its spin waiting.
    isSpinning = true;
    waitingForVideo_ = true;
    // The callback holds a reference it checks, so a result arriving after the wheel is gone is
    // dropped.
    eng::Ref<TurntableScript> self(this);
    bridge->showRewardedVideo([self](const std::string& result) {
        if (TurntableScript* wheel = self.get()) wheel->OnVideoResult(result);
    });
}

void TurntableScript::OnVideoResult(const std::string& result) {
    // The first result clears the flag, so a repeated one cannot take a second chance or start a
    // second spin.
    if (!waitingForVideo_) {
        eng::Log::Warning("TurntableScript: video result \"" + result + "\" with no spin waiting for it, ignored");
        return;
    }
    waitingForVideo_ = false;
    // A video that was not completed costs no chance and frees the button for another try.
    if (result != "succeed") {
        isSpinning = false;
        return;
    }
    // The player may have closed the wheel while the video played: it opens again for the spin they paid for.
    if (!gameObject()->activeSelf()) gameObject()->SetActive(true);
    LocalStorage& storage = Public::Instance().localStorage;
    storage.SetTurntableNumber(std::max(0, storage.TurntableNumber() - 1));
    // Set again because closing the wheel clears it, and so does OnEnable when the wheel reopens.
    isSpinning = true;
    countryLanguage();
    rotaAction();
}

void TurntableScript::dismissViewAction() {
    // While the pointer turns and the lights play the wheel stays; waiting for a video that may never come
    // does not keep the player here.
    if (isSpinning && !waitingForVideo_) return;
    // waitingForVideo_ is left set, so a video completed after closing is still honoured by
    // OnVideoResult.
    isSpinning = false;
    gameObject()->SetActive(false);
}

void TurntableScript::Update() {
    if (eng::Input::BackPressedThisFrame()) dismissViewAction();
}

void TurntableScript::rotaAction() { SpinFrom(eng::Random::Range(0, 360)); }

void TurntableScript::SpinFrom(int drawnAngle) {
    const int angle = TurntableRules::NudgedAngle(drawnAngle);
    const TurntableRules::Sector sector = TurntableRules::SectorAt(angle);
    wonSteps_ = sector.steps;
    const auto light = static_cast<std::size_t>(sector.highlight);
    rewardBg = light < rewardLight.size() ? rewardLight[light] : nullptr;
    // Negative turns clockwise: four whole turns, then the angle.
    const float end = -(360.f * TurntableRules::kFullTurns + static_cast<float>(angle));
    eng::Ref<eng::GameObject> pointer = turntablePoint;
    eng::Tweens::Value(gameObject(), 0.f, end, kSpinSeconds,
                       [pointer](float degrees) {
                           if (eng::GameObject* p = pointer.get()) p->SetLocalRotationZ(degrees);
                       })
        .SetEase(eng::Ease::OutExpo)
        .OnComplete([this] {
            PaySteps(wonSteps_);
            AnnounceWin(wonSteps_);
            won_ = true;
            countryLanguage();
            InvokeRepeating(kStarFlicker, 0.f, kStarFlickerSeconds, [this] { starFlickerAction(); });
            InvokeRepeating(kRewardFlicker, 0.f, kRewardFlickerSeconds, [this] { rewardFlickerAction(); });
            Invoke(kCancelFlicker, kLightShowSeconds, [this] { cancleFlickerAction(); });
        });
}

void TurntableScript::PaySteps(int steps) {
    PlayingManager* playing = PlayingManager::Instance();
    if (PhysicalScript* panel = playing ? playing->physical.get() : nullptr) {
        panel->rewardPhysical(steps);
        return;
    }
    // Without the stamina panel on screen the steps are still the player's.
    LocalStorage& storage = Public::Instance().localStorage;
    storage.SetPhysicalNumber(SaturatingAdd(storage.PhysicalNumber(), steps));
}

void TurntableScript::AnnounceWin(int steps) {
    eng::GameObject* banner = winBanner.get();
    if (!banner) return;
    for (eng::Text* text : {winText.get(), winShadow.get()})
        if (text) text->SetText("+" + std::to_string(steps));
    eng::Tweens::Cancel(banner);
    banner->SetActive(true);
    SoundManager::Play("line_praise");
    const eng::Vec3 home = banner->localPosition();
    eng::Ref<eng::GameObject> ref(banner);
    // Pops in over the wheel, holds, then shrinks away up and to the left, where the stamina counter is.
    eng::Tweens::Value(banner, 0.f, 1.f, kWinShowSeconds, [ref, home](float t) {
        eng::GameObject* g = ref.get();
        if (!g) return;
        float scale = 1.f;
        eng::Vec3 at = home;
        if (t < 0.15f) {
            scale = 0.3f + 1.0f * t / 0.15f;
        } else if (t < 0.25f) {
            scale = 1.3f - 0.3f * (t - 0.15f) / 0.1f;
        } else if (t > 0.65f) {
            const float f = (t - 0.65f) / 0.35f;
            scale = 1.f - 0.7f * f;
            at = {home.x - 420.f * f * f, home.y + 1100.f * f * f, home.z};
        }
        g->SetLocalScale({scale, scale, 1});
        g->SetLocalPosition(at);
    }).OnComplete([ref, home] {
        if (eng::GameObject* g = ref.get()) {
            g->SetActive(false);
            g->SetLocalPosition(home);
            g->SetLocalScale({1, 1, 1});
        }
    });
}

void TurntableScript::starFlickerAction() {
    // The two lists always get opposite states, and the flag flips afterwards for the next call
    // half a second later.
    SetAllActive(starList1, starIsLight);
    SetAllActive(starList2, !starIsLight);
    starIsLight = !starIsLight;
}

void TurntableScript::rewardFlickerAction() {
    if (eng::GameObject* light = rewardBg.get()) light->SetActive(!light->activeSelf());
}

void TurntableScript::cancleFlickerAction() {
    // The repeats are stopped before the lights go out; a later tick would light them again.
    // Clearing isSpinning comes last and lets the player spin or close the wheel.
    CancelInvoke(kStarFlicker);
    CancelInvoke(kRewardFlicker);
    if (eng::GameObject* light = rewardBg.get()) light->SetActive(false);
    SetAllActive(starList1, false);
    SetAllActive(starList2, false);
    isSpinning = false;
}
