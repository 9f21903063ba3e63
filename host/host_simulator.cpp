// A host in the game's process for desktop runs and tests: it answers the bridge's calls like the Android
// activity and sends its messages on its own clock (real seconds, which the game's pause does not stop).
#include "host/cross_android_object.h"
#include "host/host_protocol.h"
#include "host/host_scenario.h"
#include "host/host_transports.h"
#include "platform/log_text.h"
#include "platform/log.h"
#include "platform/page.h"
#include "platform/time.h"

#include <algorithm>
#include <set>

namespace {

// The only handle this host gives out: ReadStaticField returns it for the activity field, and Call
// refuses every other target.
constexpr eng::HostObject kActivity = 1;

class HostSimulator final : public eng::HostTransport {
public:
    // Takes the scenario over whole; no clock starts here, because origin_ stays unset until the
    // first Now().
    explicit HostSimulator(HostScenario scenario) : s_(std::move(scenario)) {}

    eng::HostPlatform platform() const override { return eng::HostPlatform::Android; }

    // Class and field must both match exactly. A scenario with a missing activity fails the class
    // check even for the right name, so the bridge gets the same error as for a wrong class.
    std::optional<eng::HostObject> ReadStaticField(const std::string& className, const std::string& field,
                                                   std::string& error) override {
        // Called for its side effect: even a lookup that fails starts the timeline and queues the
        // scheduled messages.
        Now();
        if (s_.hostActivity == HostLookup::Missing || className != CrossAndroidObject::hostActivityName) {
            error = "ClassNotFoundException: " + className;
            return std::nullopt;
        }
        if (field != HostMethod::activityField) {
            error = "NoSuchFieldError: " + field;
            return std::nullopt;
        }
        return kActivity;
    }

    // The checks run from target to method to arguments, and the signature is dereferenced only
    // after the null check. A refused call never reaches Answer, so it queues nothing and uses up
    // no video outcome.
    eng::HostReply Call(eng::HostObject target, const std::string& method, const eng::HostArgs& args) override {
        const std::string call = eng::HostCallText(method, args);
        const HostMethodSignature* signature = FindHostMethod(method);
        if (target != kActivity) return Refuse(call, "not the host activity");
        if (!signature) return Refuse(call, "NoSuchMethodError");
        if (!ArgumentsMatch(*signature, args)) return Refuse(call, "the arguments do not match the method");
        eng::Log::Info("[HostSimulator] " + call);
        // The simulated host's web view, where there is a browser: a new tab.
        if (method == HostMethod::webPageShow && !args.empty()) {
            if (const std::string* url = std::get_if<std::string>(&args.front())) eng::Page::OpenLink(*url);
        }
        return Answer(method);
    }

    // Nothing is sent from a timer: a message waits in pending_ until a call here finds its time
    // reached, and a time equal to now counts as reached.
    std::vector<eng::HostMessage> TakeMessages() override {
        const double now = Now();
        std::vector<Pending> due;
        // Due entries leave pending_ in the same pass that collects them, so each message is
        // handed over once.
        std::erase_if(pending_, [&](Pending& p) {
            if (p.at > now) return false;
            due.push_back(std::move(p));
            return true;
        });
        // pending_ is in queueing order, not time order. The order number settles equal times,
        // which std::sort alone would not keep: a video's completion must come before the
        // gamePause "1" queued for the same second.
        std::sort(due.begin(), due.end(), [](const Pending& a, const Pending& b) {
            return a.at != b.at ? a.at < b.at : a.order < b.order;
        });
        std::vector<eng::HostMessage> out;
        for (Pending& p : due) {
            eng::Log::Info("[HostSimulator] sends " + PrintableForLog(p.message.name) + "(\"" +
                           PrintableForLog(p.message.argument) + "\")");
            out.push_back(std::move(p.message));
        }
        return out;
    }

private:
    struct Pending {
        double at;
        std::uint64_t order;
        int video;  // the rewarded video the message belongs to; 0 for none
        eng::HostMessage message;
    };

    // Seconds since the bridge first reached the simulator; the scenario's timeline starts then.
    double Now() {
        // The first reading becomes second 0. With a first reading of 50 and a status delay of 2,
        // the attribution status falls due at a reading of 52. It is queued ahead of the
        // scenario's own messages, so it also goes first when the times are equal.
        const double t = eng::Time::unscaledTime();
        if (!origin_) {
            origin_ = t;
            if (s_.attribution)
                Queue(s_.attributionAfterSeconds, std::string(HostMessageName::OnAppsFlyerReturnStatus), *s_.attribution);
            for (const ScheduledHostMessage& m : s_.messages) Queue(m.atSeconds, m.message.name, m.message.argument);
        }
        return std::max(0.0, t - *origin_);
    }

    // `at` is a point on the timeline of Now(), not a delay, so callers add their delay to now
    // first.
    void Queue(double at, std::string_view name, std::string argument = "", int video = 0) {
        pending_.push_back({at, nextOrder_++, video, {std::string(name), std::move(argument)}});
    }

    eng::HostReply Refuse(const std::string& call, const std::string& why) {
        eng::Log::Warning("[HostSimulator] refuses " + call + ": " + why);
        return eng::HostReply::Failure(why);
    }

    // Call has already checked the method, so one that has no case here is accepted and simply
    // returns nothing.
    eng::HostReply Answer(const std::string& method) {
        if (method == HostMethod::getCountry) return eng::HostReply::Text(s_.country);
        if (method == HostMethod::getLanguage) return eng::HostReply::Text(s_.language);
        if (method == HostMethod::getAF)
            return s_.getAF == AttributionPoll::Text ? eng::HostReply::Text("") : eng::HostReply::Nothing();
        if (method == HostMethod::showRewardedVideo) StartVideo();
        if (method == HostMethod::hideLoadingRewardVideoWindow) CloseLoadingWindow();
        // These entries carry video number 0, so closing a loading window never drops them and the
        // closing "1" still arrives.
        if (method == HostMethod::showInterstitialAd) {
            const double now = Now();
            Queue(now, HostMessageName::gamePause, "0");
            Queue(now + s_.interstitialSeconds, HostMessageName::gamePause, "1");
        }
        return eng::HostReply::Nothing();
    }

    void StartVideo() {
        // Numbers start at 1 because 0 marks a message of no video; the outcome list is indexed
        // from 0, hence the minus one. A request that gets no answer still takes a number, so the
        // next request moves on to the next outcome.
        const int video = ++videoCount_;
        const double now = Now();
        switch (s_.OutcomeOfVideo(static_cast<std::size_t>(video - 1))) {
            case VideoOutcome::NoAnswer: return;
            case VideoOutcome::Fail:
                Queue(now, HostMessageName::ShowLoadingRewardVideoWindow, "", video);
                Queue(now + s_.videoLoadingSeconds, HostMessageName::HideLoadingRewardVideoWindow, "", video);
                Queue(now + s_.videoLoadingSeconds, HostMessageName::WatchRewardVideoFail, "", video);
                return;
            case VideoOutcome::Success: PlayVideo(video, now, s_.videoLoadingSeconds); return;
            case VideoOutcome::SlowLoading: PlayVideo(video, now, s_.slowLoadingSeconds); return;
        }
    }

    // The game stands still while the video covers it.
    void PlayVideo(int video, double now, double loadingSeconds) {
        // With the default scenario and a request at second 10, loading shows at 10, hides at 11
        // together with gamePause "0", and completion and gamePause "1" follow at 14.
        const double starts = now + loadingSeconds, ends = starts + s_.videoLengthSeconds;
        Queue(now, HostMessageName::ShowLoadingRewardVideoWindow, "", video);
        Queue(starts, HostMessageName::HideLoadingRewardVideoWindow, "", video);
        Queue(starts, HostMessageName::gamePause, "0", video);
        Queue(ends, HostMessageName::WatchRewardVideoComplete, "", video);
        Queue(ends, HostMessageName::gamePause, "1", video);
    }

    // The game gave up on a loading window: the videos still loading are dropped, and the host confirms
    // with its message. A video already playing goes on.
    void CloseLoadingWindow() {
        // A video counts as loading while its hide message is still pending. The numbers are
        // gathered before anything is erased, since the erase removes that very message along with
        // the video's later completion and pauses, which would otherwise reach a game that gave
        // up.
        std::set<int> loading;
        for (const Pending& p : pending_)
            if (p.video && p.message.name == HostMessageName::HideLoadingRewardVideoWindow) loading.insert(p.video);
        std::erase_if(pending_, [&](const Pending& p) { return loading.count(p.video) > 0; });
        // Queued without a video number, so a second close does not mistake it for a loading
        // video. It is sent even when nothing was loading.
        Queue(Now(), HostMessageName::HideLoadingRewardVideoWindow);
    }

    HostScenario s_;
    std::optional<double> origin_;
    std::vector<Pending> pending_;
    std::uint64_t nextOrder_ = 0;
    int videoCount_ = 0;
};

}  // namespace

std::unique_ptr<eng::HostTransport> MakeHostSimulator(const std::string& scenarioPathOrEmpty, std::string& error) {
    // The default scenario needs no file, so this path cannot fail and leaves `error` untouched.
    if (scenarioPathOrEmpty.empty()) return std::make_unique<HostSimulator>(HostScenario{});
    std::optional<HostScenario> scenario = LoadHostScenario(scenarioPathOrEmpty, error);
    if (!scenario) return nullptr;
    return std::make_unique<HostSimulator>(std::move(*scenario));
}

std::unique_ptr<eng::HostTransport> MakeHostSimulator(HostScenario scenario) {
    return std::make_unique<HostSimulator>(std::move(scenario));
}
