#pragma once
// What the host simulator does in a run: a small key = value text (docs/host-simulator.md).
#include "platform/host.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

enum class VideoOutcome {
    Success,      // the loading window comes and goes, the video plays, the host reports it watched
    Fail,         // the loading window comes and goes, no video can be had: the host reports a failure
    NoAnswer,     // the host sends nothing at all for the request
    SlowLoading,  // the loading window stays up for slowLoadingSeconds, then the video plays
};

enum class HostLookup { Found, Missing };
enum class AttributionPoll { Text, Null };  // what "getAF" returns

struct ScheduledHostMessage {
    double atSeconds;  // after the bridge first reached the simulator
    eng::HostMessage message;
};

struct HostScenario {
    static constexpr std::size_t kMaxFileBytes = 64 * 1024;
    static constexpr std::size_t kMaxLineBytes = 4096;
    static constexpr std::size_t kMaxListEntries = 256;
    static constexpr std::size_t kMaxCodeBytes = 64;
    static constexpr double kMaxSeconds = 24 * 60 * 60;

    HostLookup hostActivity = HostLookup::Found;
    std::string country = "LANG_OTH";
    std::string language = "en";
    std::optional<std::string> attribution = "1";  // none: the host never sends a status
    double attributionAfterSeconds = 2;
    AttributionPoll getAF = AttributionPoll::Text;
    std::vector<VideoOutcome> videos{VideoOutcome::Success};  // the last outcome repeats
    double videoLoadingSeconds = 1;
    double slowLoadingSeconds = 20;
    double videoLengthSeconds = 3;
    double interstitialSeconds = 2;
    std::vector<ScheduledHostMessage> messages;

    VideoOutcome OutcomeOfVideo(std::size_t index) const;
};

// Parses a scenario; a key it does not set keeps the default. On a bad line, returns none and names the line
// and the fault in `error`.
std::optional<HostScenario> ParseHostScenario(std::string_view text, std::string& error);
// Reads and parses a scenario file of at most kMaxFileBytes.
std::optional<HostScenario> LoadHostScenario(const std::string& path, std::string& error);
