#pragma once
// The game's only door to the host application: adverts, analytics, the country, the attribution status
// that switches the cash layer, vibration and the web view. It calls host methods by name through the
// installed transport and takes the host's messages between frames. Without a host (the desktop, debug
// mode, or a failed lookup) it is inert: host calls are skipped and the game never waits for one.
#include "host/bridge_views.h"
#include "platform/host.h"
#include "platform/routine.h"
#include "platform/scene.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

class UIWait;
class VideoNotice;

class CrossAndroidObject : public eng::ComponentOf<CrossAndroidObject> {
public:
    // Receives "succeed" or "fail"; callers pay their reward only on "succeed".
    using RewardAction = std::function<void(const std::string&)>;

    static constexpr std::string_view _GameName = "coral";
    static constexpr std::string_view hostActivityName = "com.coralblocks.game.SdkActivity";
    static constexpr float kVideoTimeoutSeconds = 15.f;
    static constexpr float kPollIntervalSeconds = 3.f;
    static constexpr int kLastPollIndex = 4;
    // A message argument longer than this is not something the host sends; the message is refused.
    static constexpr std::size_t kMaxMessageArgumentBytes = 256;
    static constexpr std::size_t kMaxUrlBytes = 2048;

    // The bridge of the scene; none before it is created and after it is destroyed.
    static CrossAndroidObject* Instance();

    // The road to the host, installed by the app before the scene starts; none installs MakeNoHost().
    static void InstallTransport(std::unique_ptr<eng::HostTransport> transport);
    static eng::HostTransport& Transport();

    // Scene settings.
    eng::Ref<::UIWait> UIWait;            // shown while the host loads a video
    eng::Ref<VideoNotice> noVideoNotice;  // says so when a video fails or its wait runs out
    eng::Ref<HostLoadingScreen> Loading;  // gone once the loading screen has destroyed itself
    bool _DEBUG_TYPE = false;             // debug mode: act as on the desktop even with a host

    // The state of this launch; none of it is stored.
    bool isGetAFOver = false;     // the attribution status has arrived
    bool isShowRewardAD = false;  // the host's video-loading window is up
    eng::RoutineId rewardAD = 0;  // the running video timeout
    RewardAction RewardCallback;  // of the latest accepted video request

    // Whether a host activity was found; every host call needs it.
    bool HasHost() const { return activity.has_value(); }

    // What the rest of the game calls.
    void showRewardedVideo(RewardAction action);
    // The player gave up waiting for the video: the host's loading window goes, and the caller hears
    // "fail" (a video that still completes later pays, as after a timeout).
    void CancelVideoWait();
    void showInterstitialAd();
    void LogEvent(const std::string& eventName, const std::string& content);
    void LogEventWithVersionCode(const std::string& eventName);
    void LogEventForTrackLevel(int level);
    void LogEventForTrackLuckBalance(int i, float j);
    void webPageShow(const std::string& urlStr);
    void deviceShock();
    // Runs the action once after delaySeconds of game time; the caller starts the routine.
    static eng::Routine DelayRun(std::function<void()> action, float delaySeconds);
    void showBanner() {}
    void hideBanner() {}

    // The host's messages, each delivered between frames.
    void OnHostMessage(const eng::HostMessage& message);
    void OnAppsFlyerReturnStatus(const std::string& str);
    void ShowLoadingRewardVideoWindow();
    void HideLoadingRewardVideoWindow();
    void WatchRewardVideoComplete();
    void WatchRewardVideoFail();
    void gamePause(const std::string& pause);

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnCloned(const eng::CloneMap& map) override;

private:
    bool FindHostActivity(std::string& error);
    bool getCountry(const std::string& str, std::string& error);
    eng::Routine StartPolling();
    eng::Routine getAF(int index);
    void LoadingEnd();
    void OnVideoTimeout();
    // Whether a "fail" tells the player that no video came (not when the player cancelled the wait).
    enum class VideoFailNotice { Shown, Quiet };
    void ReportVideo(const std::string& result, VideoFailNotice notice = VideoFailNotice::Shown);
    bool ShowsVideosAtOnce() const;
    // Calls the host activity; a failure is logged and reads as a reply without text.
    eng::HostReply CallHost(std::string_view method, eng::HostArgs args = {});
    std::string Prefixed(const std::string& eventName) const;

    std::optional<eng::HostObject> activity;
    bool rewardSucceeded_ = false;  // the latest request already paid out
};
