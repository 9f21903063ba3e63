#include "economy/forward_clock.h"

#include "platform/log.h"
#include "platform/log_text.h"
#include "platform/prefs.h"
#include "save/public.h"

#include <string>

namespace ForwardClock {
namespace {
void Store(Public& global) {
    global.latestTimeStored = global.latestTimeSeen;
    eng::Prefs::Get().SetString(kLatestKey, eng::Clock::Format(eng::Clock::FromEpoch(global.latestTimeSeen)));
}

// The stored latest time, once per run (and per store).
void Load(Public& global, const eng::LocalDateTime& clock) {
    global.latestTimeSeen = clock.epochSeconds;
    eng::PrefStore& store = eng::Prefs::Get();
    if (!store.HasKey(kLatestKey)) return;
    const std::string text = store.GetString(kLatestKey, "");
    eng::LocalDateTime stored;
    if (!eng::Clock::Parse(text, stored)) {
        eng::Log::Warning("[Clock] The stored \"" + std::string(kLatestKey) + "\" (\"" + PrintableForLog(text, 40) +
                          "\") is not a date and time; time is counted from the clock");
        return;
    }
    global.latestTimeStored = stored.epochSeconds;
    if (!Saw(stored))
        eng::Log::Warning("[Clock] The stored \"" + std::string(kLatestKey) + "\" (" + text + ") lies more than " +
                          std::to_string(kMostAheadSeconds / 86400) + " days after the clock (" + eng::Clock::Format(clock) +
                          "); it is taken as damaged and time is counted from the clock");
}
}  // namespace

eng::LocalDateTime Now() {
    Public& global = Public::Instance();
    const eng::LocalDateTime clock = eng::Clock::Now();
    if (global.latestTimeSeen < 0) Load(global, clock);
    if (clock.epochSeconds >= global.latestTimeSeen) {
        global.latestTimeSeen = clock.epochSeconds;
        if (global.latestTimeStored < 0 || clock.epochSeconds - global.latestTimeStored >= kStoreEverySeconds) Store(global);
        return clock;
    }
    return eng::Clock::FromEpoch(global.latestTimeSeen);
}

bool Saw(const eng::LocalDateTime& stamp) {
    Public& global = Public::Instance();
    const eng::LocalDateTime clock = eng::Clock::Now();
    if (global.latestTimeSeen < 0) Load(global, clock);
    if (stamp.epochSeconds - clock.epochSeconds > kMostAheadSeconds) return false;
    if (stamp.epochSeconds > global.latestTimeSeen) {
        global.latestTimeSeen = stamp.epochSeconds;
        Store(global);
    }
    return true;
}
}  // namespace ForwardClock
