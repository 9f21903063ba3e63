#pragma once
// The names the game and the Android host agree on: the host activity's methods with their argument types,
// and the messages the host sends back. Only the bridge and the host simulator use them.
#include "platform/host.h"

#include <string_view>
#include <vector>

namespace HostMethod {
inline constexpr std::string_view activityField = "activity";  // the static field of the activity class
inline constexpr std::string_view getCountry = "getCountry";
inline constexpr std::string_view getLanguage = "getLanguage";
inline constexpr std::string_view getAF = "getAF";
inline constexpr std::string_view showRewardedVideo = "showRewardedVideo";
inline constexpr std::string_view hideLoadingRewardVideoWindow = "hideLoadingRewardVideoWindow";
inline constexpr std::string_view showInterstitialAd = "showInterstitialAd";
inline constexpr std::string_view LogEvent = "LogEvent";
inline constexpr std::string_view LogEventWithVersionCode = "LogEventWithVersionCode";
inline constexpr std::string_view LogEventForTrackLevel = "LogEventForTrackLevel";
inline constexpr std::string_view LogEventForTrackLuckBalance = "LogEventForTrackLuckBalance";
inline constexpr std::string_view webPageShow = "webPageShow";
inline constexpr std::string_view startVibrator = "startVibrator";
}  // namespace HostMethod

namespace HostMessageName {
inline constexpr std::string_view OnAppsFlyerReturnStatus = "OnAppsFlyerReturnStatus";
inline constexpr std::string_view ShowLoadingRewardVideoWindow = "ShowLoadingRewardVideoWindow";
inline constexpr std::string_view HideLoadingRewardVideoWindow = "HideLoadingRewardVideoWindow";
inline constexpr std::string_view WatchRewardVideoComplete = "WatchRewardVideoComplete";
inline constexpr std::string_view WatchRewardVideoFail = "WatchRewardVideoFail";
inline constexpr std::string_view gamePause = "gamePause";
inline constexpr std::string_view showBanner = "showBanner";
inline constexpr std::string_view hideBanner = "hideBanner";
}  // namespace HostMessageName

// Argument types in the order of eng::HostValue's alternatives.
enum class HostArgType { Bool, Int, Float, String, LongArray };

enum class HostResult { Nothing, String };

struct HostMethodSignature {
    std::string_view name;
    std::vector<HostArgType> args;
    HostResult result;
};

// Every method of the host activity the game calls.
const std::vector<HostMethodSignature>& HostMethods();
const HostMethodSignature* FindHostMethod(std::string_view name);
// Whether the arguments have the signature's count and types.
bool ArgumentsMatch(const HostMethodSignature& signature, const eng::HostArgs& args);
