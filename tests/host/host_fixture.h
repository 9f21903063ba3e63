#pragma once
// A bridge in a headless scene, with a loading screen, a wait overlay and a balance icon that record what
// the bridge asks of them, over a host that records every call (or over the host simulator).
#include "host/analytics_log.h"
#include "host/bridge_views.h"
#include "host/cross_android_object.h"
#include "host/host_protocol.h"
#include "host/host_transports.h"
#include "platform/audio.h"
#include "platform/host.h"
#include "platform/log.h"
#include "platform/prefs.h"
#include "platform/scene.h"
#include "platform/time.h"
#include "presentation/ui_wait.h"
#include "save/public.h"
#include "tests/support/temp_dir.h"
#include "tests/support/fixed_step.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

struct RecordedCall {
    std::string method;
    eng::HostArgs args;
};

// What a test sets and reads of its recording host; shared because the bridge owns the transport.
struct HostRecord {
    eng::HostPlatform platform = eng::HostPlatform::Android;
    bool activityFound = true;
    std::map<std::string, eng::HostReply> replies;  // methods not listed answer nothing
    std::vector<RecordedCall> calls;
    std::vector<std::string> fieldReads;  // "class.field"
    std::vector<eng::HostMessage> outbox;  // handed to the bridge at its next take

    void Send(std::string name, std::string argument = "") { outbox.push_back({std::move(name), std::move(argument)}); }
    std::vector<RecordedCall> CallsTo(std::string_view method) const {
        std::vector<RecordedCall> out;
        for (const RecordedCall& c : calls)
            if (c.method == method) out.push_back(c);
        return out;
    }
};

class RecordingHost final : public eng::HostTransport {
public:
    explicit RecordingHost(std::shared_ptr<HostRecord> record) : r_(std::move(record)) {}
    eng::HostPlatform platform() const override { return r_->platform; }
    std::optional<eng::HostObject> ReadStaticField(const std::string& className, const std::string& field,
                                                   std::string& error) override {
        r_->fieldReads.push_back(className + "." + field);
        if (!r_->activityFound) {
            error = "ClassNotFoundException";
            return std::nullopt;
        }
        return 7;
    }
    eng::HostReply Call(eng::HostObject target, const std::string& method, const eng::HostArgs& args) override {
        EXPECT_EQ(target, 7u) << method;
        r_->calls.push_back({method, args});
        auto it = r_->replies.find(method);
        return it == r_->replies.end() ? eng::HostReply::Nothing() : it->second;
    }
    std::vector<eng::HostMessage> TakeMessages() override { return std::exchange(r_->outbox, {}); }

private:
    std::shared_ptr<HostRecord> r_;
};

class FakeLoading : public eng::ComponentOf<FakeLoading, HostLoadingScreen> {
public:
    int logos = 0;
    int closes = 0;
    std::string languageAtLogo;
    void ShowLogo() override {
        ++logos;
        languageAtLogo = Public::Instance().Language;
    }
    void close() override { ++closes; }
};

class FakeBalanceIcon : public eng::ComponentOf<FakeBalanceIcon, HostBalanceIcon> {
public:
    int shows = 0;
    bool cashLayerAtShow = false;
    void Show() override {
        ++shows;
        cashLayerAtShow = Public::Instance().isWangzhuan;
    }
};

// The answers of a rewarded-video callback.
struct VideoResults {
    std::vector<std::string> results;
    CrossAndroidObject::RewardAction Callback() {
        return [this](const std::string& r) { results.push_back(r); };
    }
};

class HostTest : public ::testing::Test {
protected:
    static constexpr float kStep = fixed_step::kStep;

    void SetUp() override {
        eng::Scene::Current().Clear();
        eng::Prefs::Install(eng::MakeMemoryPrefStore());
        Public::Reset();
        eng::Audio::Reset();
        eng::Time::SetTimeScale(1);
        record = std::make_shared<HostRecord>();
        record->replies[std::string(HostMethod::getCountry)] = eng::HostReply::Text("LANG_JP");
        record->replies[std::string(HostMethod::getLanguage)] = eng::HostReply::Text("ja");
        record->replies[std::string(HostMethod::getAF)] = eng::HostReply::Text("");
    }
    // The next case of a table starts afresh inside one test, as between two tests.
    void ResetWorld() {
        TearDown();
        SetUp();
    }
    void TearDown() override {
        eng::Scene::Current().Clear();
        CrossAndroidObject::InstallTransport(nullptr);
        AnalyticsLog::SetDataFolder("");
        eng::Time::SetTimeScale(1);
        eng::Audio::Reset();
    }

    // Builds the scene over the recording host (or the given transport) and runs its first frame.
    CrossAndroidObject* Launch(std::unique_ptr<eng::HostTransport> transport = nullptr, bool debugMode = false) {
        CrossAndroidObject::InstallTransport(transport ? std::move(transport) : std::make_unique<RecordingHost>(record));
        eng::GameObject* root = eng::CreateObject("Game");
        loading = eng::CreateObject("Loading", root)->AddComponent<FakeLoading>();
        eng::GameObject* waitObject = eng::CreateObject("UIWait", root);
        wait = waitObject->AddComponent<UIWait>();
        waitObject->SetActive(false);
        eng::CreateObject("Popup above the overlay", root);
        balance = eng::CreateObject("MoneyManager", root)->AddComponent<FakeBalanceIcon>();
        bridge = eng::CreateObject("CrossAndroidObject", root)->AddComponent<CrossAndroidObject>();
        bridge->Loading = loading;
        bridge->UIWait = wait;
        bridge->_DEBUG_TYPE = debugMode;
        Frames(1);
        return bridge;
    }

    // The host simulator over a scenario written to a file, as a player passes it.
    std::unique_ptr<eng::HostTransport> Simulator(const std::string& scenario) {
        const std::string path = scenarioDir.File("scenario.txt");
        std::ofstream(path, std::ios::binary) << scenario;
        std::string error;
        std::unique_ptr<eng::HostTransport> simulator = MakeHostSimulator(path, error);
        EXPECT_TRUE(simulator) << error;
        return simulator;
    }

    void Frames(int n) { fixed_step::SceneTicks(n); }
    void Seconds(float seconds) { Frames(fixed_step::FramesIn(seconds)); }
    // Ticks until the condition holds; the game seconds that took, or -1 after `limit` seconds.
    template <class F>
    double SecondsUntil(F condition, double limit) {
        const double start = eng::Time::unscaledTime();
        while (eng::Time::unscaledTime() - start < limit) {
            if (condition()) return eng::Time::unscaledTime() - start;
            Frames(1);
        }
        return -1;
    }
    // The loading screen ends itself when told to: it is destroyed at the end of the frame.
    void DestroyLoading() {
        eng::Destroy(loading->gameObject());
        Frames(1);
    }

    TempDir scenarioDir;
    std::shared_ptr<HostRecord> record;
    CrossAndroidObject* bridge = nullptr;
    FakeLoading* loading = nullptr;
    UIWait* wait = nullptr;
    FakeBalanceIcon* balance = nullptr;
};
