#pragma once
// The whole scene with its loading screen, over a recording host (or none), with the analytics log of the
// run kept in a temporary folder.
#include "host/analytics_log.h"
#include "host/host_transports.h"
#include "platform/application.h"
#include "startup/loading.h"
#include "tests/game/game_fixture.h"
#include "tests/host/host_fixture.h"
#include "tests/support/screen_point.h"

#include <fstream>
#include <string>
#include <vector>

class StartupTest : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        eng::Log::SetConsoleEnabled(false);
        eng::Application::Reset();
        AnalyticsLog::SetDataFolder(logDir.Path().string());
        record = std::make_shared<HostRecord>();
        record->replies[std::string(HostMethod::getCountry)] = eng::HostReply::Text("LANG_US");
        record->replies[std::string(HostMethod::getLanguage)] = eng::HostReply::Text("en");
        record->replies[std::string(HostMethod::getAF)] = eng::HostReply::Text("");
    }
    void TearDown() override {
        GameFixture::TearDown();
        CrossAndroidObject::InstallTransport(nullptr);
        AnalyticsLog::SetDataFolder("");
        eng::Application::Reset();
    }

    enum class Host { Recording, None };
    // Launches with the loading screen; beforeStart may change scene settings first.
    void LaunchWithLoading(Host host, const std::function<void()>& beforeStart = nullptr) {
        CrossAndroidObject::InstallTransport(host == Host::Recording ? std::unique_ptr<eng::HostTransport>(std::make_unique<RecordingHost>(record))
                                                                     : MakeNoHost());
        Launch(
            [&] {
                loading = eng::Scene::Current().FindFirstIncludingInactive<Loading>();
                if (beforeStart) beforeStart();
            },
            LoadingScreen::Kept);
        ASSERT_NE(loading, nullptr);
    }
    bool LoadingGone() const { return eng::Scene::Current().FindFirstIncludingInactive<Loading>() == nullptr; }
    float Fill() const { return loading && loading->gress ? loading->gress->fillAmount : -1.f; }

    // Presses and releases the pointer on the middle of the named interface object, a frame apart.
    void Press(const std::string& objectName) {
        const std::optional<eng::Vec2> point = ScreenCentreOf(objectName);
        ASSERT_TRUE(point) << objectName;
        eng::Input::PointerDown(*point);
        Frames(1);
        eng::Input::PointerUp(*point);
        Frames(1);
    }

    // The names of the version events of the run, in order.
    std::vector<std::string> VersionEvents() const {
        std::vector<std::string> events;
        std::ifstream in(logDir.Path() / AnalyticsLog::kFileName);
        for (std::string line; std::getline(in, line);) {
            eng::Json j = eng::Json::parse(line, nullptr, false);
            if (j.is_object() && j.value("channel", "") == "version") events.push_back(j.value("event", ""));
        }
        return events;
    }
    // Runs until the loading screen is gone; the game seconds that took, or -1 after `limit` seconds.
    double SecondsUntilGone(double limit) {
        for (int frame = 0; frame < static_cast<int>(limit * 60); ++frame) {
            if (LoadingGone()) return frame / 60.0;
            Frames(1);
        }
        return -1;
    }

    TempDir logDir;
    std::shared_ptr<HostRecord> record;
    Loading* loading = nullptr;
};
