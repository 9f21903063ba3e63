// The host's messages to the bridge, and the rewarded-video flow they drive.
#include "host/cross_android_object.h"

#include "core/playing_manager.h"
#include "host/host_protocol.h"
#include "platform/log_text.h"
#include "platform/audio.h"
#include "platform/log.h"
#include "platform/time.h"
#include "platform/utf8.h"
#include "presentation/ui_wait.h"
#include "presentation/video_notice.h"
#include "save/public.h"

#include <array>

namespace {

constexpr int kRewardedAdLocation = 0;

struct MessageHandler {
    std::string_view name;
    void (*handle)(CrossAndroidObject&, const std::string& argument);
};

constexpr std::array<MessageHandler, 8> kHandlers{{
    {HostMessageName::OnAppsFlyerReturnStatus, [](CrossAndroidObject& b, const std::string& a) { b.OnAppsFlyerReturnStatus(a); }},
    {HostMessageName::ShowLoadingRewardVideoWindow, [](CrossAndroidObject& b, const std::string&) { b.ShowLoadingRewardVideoWindow(); }},
    {HostMessageName::HideLoadingRewardVideoWindow, [](CrossAndroidObject& b, const std::string&) { b.HideLoadingRewardVideoWindow(); }},
    {HostMessageName::WatchRewardVideoComplete, [](CrossAndroidObject& b, const std::string&) { b.WatchRewardVideoComplete(); }},
    {HostMessageName::WatchRewardVideoFail, [](CrossAndroidObject& b, const std::string&) { b.WatchRewardVideoFail(); }},
    {HostMessageName::gamePause, [](CrossAndroidObject& b, const std::string& a) { b.gamePause(a); }},
    {HostMessageName::showBanner, [](CrossAndroidObject& b, const std::string&) { b.showBanner(); }},
    {HostMessageName::hideBanner, [](CrossAndroidObject& b, const std::string&) { b.hideBanner(); }},
}};

}  // namespace

void CrossAndroidObject::Update() {
    std::vector<eng::HostMessage> messages = Transport().TakeMessages();
    if (messages.empty()) return;
    // Handled at the start of the next frame, never in the middle of a frame step or of a host call.
    eng::Ref<CrossAndroidObject> self(this);
    for (eng::HostMessage& m : messages) {
        eng::Scene::Current().Post([self, m = std::move(m)] {
            if (CrossAndroidObject* bridge = self.get()) bridge->OnHostMessage(m);
        });
    }
}

void CrossAndroidObject::OnHostMessage(const eng::HostMessage& message) {
    const MessageHandler* handler = nullptr;
    for (const MessageHandler& h : kHandlers)
        if (h.name == message.name) handler = &h;
    if (!handler) {
        eng::Log::Warning("CrossAndroid: unknown host message \"" + PrintableForLog(message.name) + "\" ignored");
        return;
    }
    if (message.argument.size() > kMaxMessageArgumentBytes) {
        eng::Log::Warning("CrossAndroid: host message " + message.name + " ignored: its argument of " +
                          std::to_string(message.argument.size()) + " bytes is longer than " +
                          std::to_string(kMaxMessageArgumentBytes));
        return;
    }
    if (!eng::Utf8::IsValid(message.argument)) {
        eng::Log::Warning("CrossAndroid: host message " + message.name + " ignored: its argument \"" +
                          PrintableForLog(message.argument) + "\" is not UTF-8 text");
        return;
    }
    handler->handle(*this, message.argument);
}

void CrossAndroidObject::OnAppsFlyerReturnStatus(const std::string& str) {
    // Only the first status of a launch counts.
    if (!HasHost() || isGetAFOver) return;
    isGetAFOver = true;
    if (str == "0") {
        eng::Log::Info("no safe");
        Public::Instance().isWangzhuan = false;
    } else if (str == "1") {
        eng::Log::Info("safe");
        Public::Instance().isWangzhuan = true;
    } else {
        eng::Log::Info("CrossAndroid: attribution status \"" + PrintableForLog(str) + "\" is neither 0 nor 1; the cash layer stays as it is");
    }
    LoadingEnd();
}

void CrossAndroidObject::showRewardedVideo(RewardAction action) {
    // While the host's loading window is up, a new request is refused outright.
    if (isShowRewardAD) return;
    RewardCallback = std::move(action);
    rewardSucceeded_ = false;
    if (ShowsVideosAtOnce()) {
        ReportVideo("succeed");
        return;
    }
    // Without a host no video can come: say so now rather than leave the caller waiting for good.
    if (!HasHost()) {
        eng::Log::Warning("CrossAndroid: no host, the rewarded video fails");
        ReportVideo("fail");
        return;
    }
    if (CallHost(HostMethod::showRewardedVideo, {kRewardedAdLocation}).failed) {
        ReportVideo("fail");
        return;
    }
    // A newer request supersedes the older one, and with it the older timeout.
    if (rewardAD) StopRoutine(rewardAD);
    rewardAD = StartRoutine(DelayRun([this] { OnVideoTimeout(); }, kVideoTimeoutSeconds));
}

void CrossAndroidObject::OnVideoTimeout() {
    rewardAD = 0;
    if (!isShowRewardAD) return;
    // The host is asked to take its window down too, but the overlay goes now: a host that never answers
    // must not leave the spinner over the game for good.
    CallHost(HostMethod::hideLoadingRewardVideoWindow);
    isShowRewardAD = false;
    if (::UIWait* wait = UIWait.get()) wait->close();
    ReportVideo("fail");
}

void CrossAndroidObject::CancelVideoWait() {
    if (!isShowRewardAD) return;
    if (rewardAD) {
        StopRoutine(rewardAD);
        rewardAD = 0;
    }
    CallHost(HostMethod::hideLoadingRewardVideoWindow);
    isShowRewardAD = false;
    if (::UIWait* wait = UIWait.get()) wait->close();
    // The player chose to stop: no notice that no video came.
    ReportVideo("fail", VideoFailNotice::Quiet);
}

void CrossAndroidObject::ReportVideo(const std::string& result, VideoFailNotice notice) {
    if (!RewardCallback) {
        eng::Log::Warning("CrossAndroid: video result \"" + result + "\" with no video requested, ignored");
        return;
    }
    // A late result after a timeout's "fail" still pays, but one video never pays twice.
    if (rewardSucceeded_) {
        eng::Log::Warning("CrossAndroid: video result \"" + result + "\" after the video already succeeded, ignored");
        return;
    }
    if (result == "succeed") rewardSucceeded_ = true;
    // Otherwise the failed video's popup looks as though its button did nothing.
    else if (notice == VideoFailNotice::Shown)
        if (VideoNotice* shown = noVideoNotice.get()) shown->ShowNoVideo();
    // A copy, so the callback may ask for the next video.
    RewardAction callback = RewardCallback;
    callback(result);
}

void CrossAndroidObject::ShowLoadingRewardVideoWindow() {
    // Only a request still waiting for its video has a loading window; without its timeout the overlay
    // would have nothing to take it down.
    if (!rewardAD) {
        eng::Log::Warning("CrossAndroid: ShowLoadingRewardVideoWindow with no video waiting to load, ignored");
        return;
    }
    isShowRewardAD = true;
    if (::UIWait* wait = UIWait.get()) {
        wait->gameObject()->SetAsLastSibling();
        eng::Ref<CrossAndroidObject> self(this);
        wait->open([self] {
            if (CrossAndroidObject* bridge = self.get()) bridge->CancelVideoWait();
        });
    }
}

void CrossAndroidObject::HideLoadingRewardVideoWindow() {
    isShowRewardAD = false;
    if (rewardAD) {
        StopRoutine(rewardAD);
        rewardAD = 0;
    }
    if (::UIWait* wait = UIWait.get()) wait->close();
}

void CrossAndroidObject::WatchRewardVideoComplete() { ReportVideo("succeed"); }

void CrossAndroidObject::WatchRewardVideoFail() { ReportVideo("fail"); }

void CrossAndroidObject::gamePause(const std::string& pause) {
    if (pause != "0" && pause != "1") {
        eng::Log::Warning("CrossAndroid: gamePause \"" + PrintableForLog(pause) + "\" is neither 0 nor 1, ignored");
        return;
    }
    const bool runs = pause == "1";
    // A paused game may be ended by its host without warning: a step still under way is finished first.
    if (!runs)
        if (PlayingManager* playing = PlayingManager::Instance()) playing->FinishPendingClearings();
    eng::Audio::SetPaused(!runs);
    eng::Time::SetTimeScale(runs ? 1.f : 0.f);
}
