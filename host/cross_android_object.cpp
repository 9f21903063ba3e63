#include "host/cross_android_object.h"

#include "presentation/video_notice.h"

#include "host/analytics_log.h"
#include "host/host_protocol.h"
#include "host/host_transports.h"
#include "platform/log_text.h"
#include "i18n/country_detection.h"
#include "platform/log.h"
#include "presentation/ui_wait.h"

#include <utility>

namespace {

eng::Ref<CrossAndroidObject>& InstanceSlot() {
    static eng::Ref<CrossAndroidObject> instance;
    return instance;
}

std::unique_ptr<eng::HostTransport>& TransportSlot() {
    static std::unique_ptr<eng::HostTransport> transport = MakeNoHost();
    return transport;
}

constexpr int kInterstitialAdLocation = 2;
constexpr const char* kInitError = "CrossAndroid:Init error! hostActivityName was wrong";

}  // namespace

CrossAndroidObject* CrossAndroidObject::Instance() { return InstanceSlot().get(); }

void CrossAndroidObject::InstallTransport(std::unique_ptr<eng::HostTransport> transport) {
    TransportSlot() = transport ? std::move(transport) : MakeNoHost();
}

eng::HostTransport& CrossAndroidObject::Transport() { return *TransportSlot(); }

eng::Routine CrossAndroidObject::DelayRun(std::function<void()> action, float delaySeconds) {
    co_await eng::WaitSeconds{delaySeconds};
    if (action) action();
}

void CrossAndroidObject::OnCloned(const eng::CloneMap& map) {
    map.Remap(UIWait);
    map.Remap(noVideoNotice);
    map.Remap(Loading);
}

// Registered as soon as it exists, so components that start before the bridge already reach it.
void CrossAndroidObject::Awake() { InstanceSlot() = eng::Ref<CrossAndroidObject>(this); }

void CrossAndroidObject::Start() {
    if (Transport().platform() != eng::HostPlatform::Android || _DEBUG_TYPE) {
        eng::Log::Info("Windows || Debug");
        return;
    }
    eng::Log::Info("Android");
    std::string error;
    if (!FindHostActivity(error) || !getCountry("LANG_OTH", error)) {
        // What was set before the failure stays; without polling the loading screen ends by its own bar.
        eng::Log::Error(kInitError);
        eng::Log::Error("CrossAndroid: " + error);
        return;
    }
    StartRoutine(StartPolling());
}

bool CrossAndroidObject::FindHostActivity(std::string& error) {
    std::optional<eng::HostObject> found =
        Transport().ReadStaticField(std::string(hostActivityName), std::string(HostMethod::activityField), error);
    if (!found || *found == 0) {
        if (error.empty()) error = "the host activity field is empty";
        return false;
    }
    activity = *found;
    eng::Log::Info("Got Android SDK");
    return true;
}

bool CrossAndroidObject::getCountry(const std::string& /*str: not used with a host*/, std::string& error) {
    eng::HostReply country = CallHost(HostMethod::getCountry);
    eng::HostReply language = CallHost(HostMethod::getLanguage);
    for (const eng::HostReply* reply : {&country, &language}) {
        if (reply->failed) {
            error = reply->error;
            return false;
        }
    }
    // A null answer counts as an empty code, which the country mapping treats as any unknown code.
    const std::string countryCode = country.text.value_or("");
    eng::Log::Info("Country:" + PrintableForLog(countryCode));
    DetectCountry(countryCode, language.text.value_or(""));
    if (HostLoadingScreen* loading = Loading.get()) loading->ShowLogo();
    return true;
}

// The first poll waits for the next frame, so every component of the scene has started.
eng::Routine CrossAndroidObject::StartPolling() {
    co_await eng::WaitSeconds{0};
    co_await getAF(0);
}

eng::Routine CrossAndroidObject::getAF(int index) {
    for (;; ++index) {
        if (!HasHost() || isGetAFOver) co_return;
        eng::HostReply reply = CallHost(HostMethod::getAF);
        eng::Log::Info(std::string("getAF ") + (isGetAFOver ? "True" : "False"));
        if (!reply.text) co_return;  // null: the host has no attribution to wait for
        co_await eng::WaitSeconds{kPollIntervalSeconds};
        // An answer during the wait ended the loading already; giving up now would report a false timeout.
        if (isGetAFOver) co_return;
        if (index >= kLastPollIndex) {
            if (HostLoadingScreen* loading = Loading.get()) {
                eng::Log::Info("getAF Loading End And getCountry");
                LogEventWithVersionCode("loading_timeout");
                loading->close();
                co_return;
            }
        }
    }
}

void CrossAndroidObject::LoadingEnd() {
    if (HostLoadingScreen* loading = Loading.get()) {
        eng::Log::Info("判断loading页面还在显示中，Loading End");
        loading->close();
        return;
    }
    // A late answer still shows or hides the cash layer at once.
    if (auto* icon = eng::Scene::Current().FindFirstIncludingInactive<HostBalanceIcon>()) icon->Show();
}

eng::HostReply CrossAndroidObject::CallHost(std::string_view method, eng::HostArgs args) {
    if (!activity) return eng::HostReply::Failure("no host activity");
    const std::string name(method);
    eng::HostReply reply = Transport().Call(*activity, name, args);
    if (reply.failed) eng::Log::Error("CrossAndroid: " + eng::HostCallText(name, args) + " failed: " + reply.error);
    return reply;
}

std::string CrossAndroidObject::Prefixed(const std::string& eventName) const {
    return std::string(_GameName) + "_" + eventName;
}

bool CrossAndroidObject::ShowsVideosAtOnce() const {
    return Transport().platform() == eng::HostPlatform::Desktop || _DEBUG_TYPE;
}

void CrossAndroidObject::showInterstitialAd() {
    if (HasHost()) CallHost(HostMethod::showInterstitialAd, {kInterstitialAdLocation});
}

void CrossAndroidObject::LogEvent(const std::string& eventName, const std::string& content) {
    AnalyticsLog::Write("plain", {{"event", Prefixed(eventName)}, {"content", content}, {"host", HasHost()}});
    if (!HasHost()) return;
    eng::Log::Info("LogEvent: " + eventName);
    CallHost(HostMethod::LogEvent, {Prefixed(eventName), content});
}

void CrossAndroidObject::LogEventWithVersionCode(const std::string& eventName) {
    AnalyticsLog::Write("version", {{"event", Prefixed(eventName)}, {"host", HasHost()}});
    eng::Log::Info("Point: " + eventName);
    if (HasHost()) CallHost(HostMethod::LogEventWithVersionCode, {Prefixed(eventName)});
}

void CrossAndroidObject::LogEventForTrackLevel(int level) {
    AnalyticsLog::Write("track_level", {{"level", level}, {"host", HasHost()}});
    if (HasHost()) CallHost(HostMethod::LogEventForTrackLevel, {level});
}

void CrossAndroidObject::LogEventForTrackLuckBalance(int i, float j) {
    AnalyticsLog::Write("track_luck_balance", {{"max", i}, {"balance", j}, {"host", HasHost()}});
    if (HasHost()) CallHost(HostMethod::LogEventForTrackLuckBalance, {i, j});
}

void CrossAndroidObject::webPageShow(const std::string& urlStr) {
    eng::Log::Info("url is : " + urlStr);
    // The host's web view opens only web documents: a file or script address must not reach it.
    const bool web = urlStr.starts_with("https://") || urlStr.starts_with("http://");
    if (!web || urlStr.size() > kMaxUrlBytes) {
        eng::Log::Warning("CrossAndroid: not a web address, the page is not opened: " + PrintableForLog(urlStr));
        return;
    }
    if (HasHost()) CallHost(HostMethod::webPageShow, {urlStr});
}

void CrossAndroidObject::deviceShock() {
    // Wait 0 ms, vibrate 100 ms, no repeat.
    if (HasHost()) CallHost(HostMethod::startVibrator, {std::vector<std::int64_t>{0, 100}, -1});
}
