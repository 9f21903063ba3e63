// The host simulator's scenario file (--host sim FILE): any text is refused with the line and the fault, or
// read into a scenario within the file format's limits.
#include "fuzz_check.h"
#include "host/host_scenario.h"

#include <cmath>

namespace {
// Both ends are allowed, so a delay of 0 passes, while NaN and infinity fail.
bool InRange(double seconds) { return std::isfinite(seconds) && seconds >= 0 && seconds <= HostScenario::kMaxSeconds; }
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, std::size_t size) {
    const std::string_view text = FuzzText(data, size);
    std::string error;
    const std::optional<HostScenario> scenario = ParseHostScenario(text, error);
    if (!scenario) {
        // A refusal must carry a reason, since an empty message would tell the user nothing about
        // the file.
        FUZZ_REQUIRE(!error.empty());
        return 0;
    }
    FUZZ_REQUIRE(text.size() <= HostScenario::kMaxFileBytes);
    // An accepted scenario has at least one video entry, while the message list below may be
    // empty.
    FUZZ_REQUIRE(!scenario->videos.empty() && scenario->videos.size() <= HostScenario::kMaxListEntries);
    FUZZ_REQUIRE(scenario->messages.size() <= HostScenario::kMaxListEntries);
    FUZZ_REQUIRE(scenario->country.size() <= HostScenario::kMaxCodeBytes);
    FUZZ_REQUIRE(scenario->language.size() <= HostScenario::kMaxCodeBytes);
    // An absent attribution passes; only one that is present has its length checked.
    FUZZ_REQUIRE(!scenario->attribution || scenario->attribution->size() <= HostScenario::kMaxCodeBytes);
    for (double seconds : {scenario->attributionAfterSeconds, scenario->videoLoadingSeconds, scenario->slowLoadingSeconds,
                           scenario->videoLengthSeconds, scenario->interstitialSeconds}) {
        FUZZ_REQUIRE(InRange(seconds));
    }
    for (const ScheduledHostMessage& m : scenario->messages) FUZZ_REQUIRE(InRange(m.atSeconds));
    // Asks for three videos beyond the list: with 2 entries the indexes run from 0 to 4. The
    // results are ignored, as the point is that lookups past the end do not crash.
    for (std::size_t i = 0; i < scenario->videos.size() + 3; ++i) scenario->OutcomeOfVideo(i);
    return 0;
}
