#include "economy/physical_script.h"

#include "economy/forward_clock.h"

#include "save/public.h"
#include "platform/clock.h"
#include "platform/log.h"
#include "platform/prefs.h"
#include "platform/log_text.h"

#include <cstdio>
#include <cstdlib>

namespace {
constexpr const char* kAddTimeKey = "physicalAddTime";

// "{0:00}": at least two digits, the sign in front.
std::string TwoDigits(int v) {
    char buf[16];
    // The sign is written apart because %02d counts it as a digit place: -5 gives "-05" here, not
    // "-5".
    std::snprintf(buf, sizeof buf, "%s%02d", v < 0 ? "-" : "", std::abs(v));
    return buf;
}
}  // namespace

void PhysicalScript::Start() {
    Public::Instance().physicalAddTime = eng::Prefs::Get().GetString(kAddTimeKey, "");
    // The start time was counted from once, so time has been seen at least that far: a clock now behind it
    // was set back, and counts nothing until it passes it again.
    if (eng::LocalDateTime since; eng::Clock::Parse(Public::Instance().physicalAddTime, since)) ForwardClock::Saw(since);
    ShowCount(Public::Instance().localStorage.PhysicalNumber());
    physicalTimer();
    InvokeRepeating("physicalTimer", 1.f, 1.f, [this] { physicalTimer(); });
}

void PhysicalScript::ShowCount(int count) {
    if (physicalNumberText) physicalNumberText->SetText(std::to_string(count));
}

void PhysicalScript::SetTextsY(float y) {
    for (eng::Text* text : {physicalTitleText.get(), physicalNumberText.get()}) {
        if (!text) continue;
        eng::Vec3 p = text->gameObject()->localPosition();
        text->gameObject()->SetLocalPosition({p.x, y, p.z});
    }
}

void PhysicalScript::StartRegenerationNow() {
    Public::Instance().physicalAddTime = eng::Clock::Format(ForwardClock::Now());
    eng::Prefs::Get().SetString(kAddTimeKey, Public::Instance().physicalAddTime);
}

void PhysicalScript::physicalTimer() {
    LocalStorage& storage = Public::Instance().localStorage;
    const int count = storage.PhysicalNumber();
    const bool regenerating = count < Public::maxPhysicalNumber;
    for (eng::GameObject* g : {physicalBg.get(), physicalClock.get(),
                               physicalClockText ? physicalClockText->gameObject() : nullptr})
        if (g) g->SetActive(regenerating);
    if (!regenerating) {
        SetTextsY(0.f);
        if (physicalClockText) physicalClockText->SetText("00:00");
        return;
    }
    SetTextsY(kClockTextY);

    // A start time that cannot be read would hold stamina still for good, since spending never restarts a
    // countdown that is shown: the count starts over now. One ahead of the time counted by lies more than a
    // month ahead of the clock (see Start), which no clock set back explains: the same.
    eng::LocalDateTime since;
    const std::string& stored = Public::Instance().physicalAddTime;
    if (!eng::Clock::Parse(stored, since)) {
        eng::Log::Warning("[Stamina] The stored \"physicalAddTime\" (\"" + PrintableForLog(stored, 40) +
                          "\") is not a date and time; stamina is counted from now");
        StartRegenerationNow();
        return;
    }
    const long long a = ForwardClock::Now().epochSeconds - since.epochSeconds;
    if (a < 0) {
        eng::Log::Warning("[Stamina] The stored \"physicalAddTime\" (" + stored + ") lies more than " +
                          std::to_string(ForwardClock::kMostAheadSeconds / 86400) + " days ahead; stamina is counted from now");
        StartRegenerationNow();
        return;
    }
    if (a >= kSecondsPerStep) {
        const long long gain = a / kSecondsPerStep;
        const int next = count + gain > Public::maxPhysicalNumber ? Public::maxPhysicalNumber
                                                                   : count + static_cast<int>(gain);
        storage.SetPhysicalNumber(next);
        ShowCount(next);
        StartRegenerationNow();
        return;
    }
    const int minutes = 9 - static_cast<int>((a / 60) % 10);
    const int seconds = 59 - static_cast<int>(a % 60);
    if (physicalClockText) physicalClockText->SetText(TwoDigits(minutes) + ":" + TwoDigits(seconds));
}

void PhysicalScript::reducePhysical() {
    LocalStorage& storage = Public::Instance().localStorage;
    const int count = storage.PhysicalNumber();
    if (count <= 0) return;
    storage.SetPhysicalNumber(count - 1);
    ShowStepSpent();
}

void PhysicalScript::ShowStepSpent() {
    const int count = Public::Instance().localStorage.PhysicalNumber();
    ShowCount(count);
    const bool countdownShown = physicalClockText && physicalClockText->gameObject()->activeSelf();
    if (count < Public::maxPhysicalNumber && !countdownShown) StartRegenerationNow();
}

void PhysicalScript::rewardPhysical(int value) {
    LocalStorage& storage = Public::Instance().localStorage;
    const int count = SaturatingAdd(storage.PhysicalNumber(), value);
    storage.SetPhysicalNumber(count);
    ShowCount(count);
}
