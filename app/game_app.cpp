#include "app/game_app.h"

#include "app/autoplay.h"
#include "app/bench.h"
#include "app/play_driver.h"
#include "app/script_runner.h"
#include "app/state_dump.h"
#include "core/piece_dump.h"
#include "host/analytics_log.h"
#include "host/cross_android_object.h"
#include "host/host_transports.h"
#include "platform/input.h"

#include "platform/clock.h"
#include "platform/draw.h"
#include "platform/frame.h"
#include "platform/frontend.h"
#include "platform/json.h"
#include "platform/log.h"
#include "platform/prefs.h"
#include "platform/random.h"
#include "platform/scene.h"
#include "platform/screen.h"
#include "scene/scene.h"

#ifdef CORAL_HAVE_SDL
#include "platform/sdl/sdl_frontend.h"
#endif

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <thread>

namespace {

constexpr float kFixedStep = 1.f / 60.f;

#ifndef CORAL_HAVE_SDL
int NotAvailableYet(const char* option) {
    std::fprintf(stderr, "coral: %s is not available yet\n", option);
    return 2;
}
#endif

}  // namespace

// Opens the player's store in the data folder. When that is impossible the game still runs, on a store
// kept in memory, and says plainly that progress will not be kept.
void OpenPlayerStore(const std::string& dir) {
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    if (ec) {
        eng::Log::Error("The data folder '" + dir + "' cannot be created (" + ec.message() +
                        "); this run keeps no progress.");
        eng::Prefs::Install(eng::MakeMemoryPrefStore());
        return;
    }
    auto store = eng::OpenSqlitePrefStore(dir + "/prefs.sqlite");
    if (!store) {
        eng::Log::Error("The store in '" + dir + "' cannot be opened; this run keeps no progress.");
        eng::Prefs::Install(eng::MakeMemoryPrefStore());
        return;
    }
    eng::Prefs::Install(std::move(store));
}

namespace {

std::string PrefsAsJson() {
    eng::Json out = eng::Json::object();
    for (const eng::PrefEntry& e : eng::Prefs::Get().AllEntries()) {
        switch (e.type) {
            case eng::PrefType::Int: out[e.key] = e.intValue; break;
            case eng::PrefType::Float: out[e.key] = e.floatValue; break;
            case eng::PrefType::String: out[e.key] = e.stringValue; break;
        }
    }
    return out.dump(2, ' ', false, nlohmann::json::error_handler_t::replace);
}

std::uint64_t SeedFromClock() {
    return static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
}

}  // namespace

namespace {

// The options that answer without a game (help, the benchmark, the piece dump) and those that cannot be
// used as given; an exit status for either, none when the game is to run. Loads the script when one is given.
std::optional<int> AnswerBeforePlay(const CommandLine& o, std::optional<ScriptRunner>& script) {
    if (o.help) {
        std::fputs(CommandLineUsage(), stdout);
        return 0;
    }
    if (o.bench) return RunBench(o);
    if (o.dumpPieces) {
        std::puts(DumpPiecesJson().c_str());
        return 0;
    }
    if (o.autoplay && !o.scriptFile.empty()) {
        std::fprintf(stderr, "coral: --autoplay and --script cannot be used together\n");
        return 2;
    }
    if (!o.scriptFile.empty()) {
        std::string error;
        script.emplace();
        if (!script->Load(o.scriptFile, error)) {
            std::fprintf(stderr, "coral: %s\n", error.c_str());
            return 2;
        }
    }
#ifndef CORAL_HAVE_SDL
    if (!o.headless) return NotAvailableYet("a window (this build has no desktop front end)");
#endif
    return std::nullopt;
}

// The player's store, the front end (a window, or an offscreen one for a screenshot) and the host; an exit
// status when one of them cannot be had, or when the store dump was all that was asked.
std::optional<int> OpenWorld(const CommandLine& o, std::unique_ptr<eng::Frontend>& frontend) {
    eng::Random::Seed(o.seed.value_or(SeedFromClock()));
    const std::string dataDir = o.dataDir.empty() ? DefaultDataDir() : o.dataDir;
    OpenPlayerStore(dataDir);
    if (o.dumpPrefs) {
        std::puts(PrefsAsJson().c_str());
        return 0;
    }
    eng::Clock::UseSource(o.headless ? eng::Clock::Source::GameTime : eng::Clock::Source::RealTime);
#ifdef CORAL_HAVE_SDL
    if (!o.headless || !o.screenshotFile.empty()) {
        eng::FrontendOptions fo;
        fo.mode = o.headless ? eng::FrontendOptions::Mode::Offscreen : eng::FrontendOptions::Mode::Window;
        fo.width = o.width;
        fo.height = o.height;
        fo.audio = !o.headless;
        frontend = MakeSdlFrontend(fo);
        if (!frontend) {
            std::fprintf(stderr, "coral: the display cannot be opened (see the log above)\n");
            return 1;
        }
    }
#endif
    if (!frontend) eng::Screen::Set(o.width, o.height, eng::Rect(0, 0, static_cast<float>(o.width), static_cast<float>(o.height)));

    AnalyticsLog::SetDataFolder(dataDir);
    std::string hostError;
    auto transport = o.host == CommandLine::HostKind::Simulator ? MakeHostSimulator(o.hostScenario, hostError) : MakeNoHost();
    if (!transport) {
        std::fprintf(stderr, "coral: %s\n", hostError.c_str());
        return 2;
    }
    CrossAndroidObject::InstallTransport(std::move(transport));
    return std::nullopt;
}

// The frame loop: the bot's or the script's pointer, the frame, the drawing; headless on the fixed step,
// in a window on the wall clock. The exit status.
int PlayFrames(const CommandLine& o, eng::Frontend* frontend, std::optional<ScriptRunner>& script, PlayDriver& driver) {
    std::optional<Autoplay> bot;
    if (o.autoplay) bot.emplace(o.seed.value_or(1));
    bool scriptDone = false;

    using clock = std::chrono::steady_clock;
    auto last = clock::now();
    for (long long frame = 0; !o.frames || frame < *o.frames; ++frame) {
        if (frontend) {
            if (!frontend->PumpEvents()) break;
        } else {
            eng::Input::BeginFrame();
        }
        if (bot) bot->Step(driver);
        if (script) {
            ScriptRunner::Status st = script->Step(driver);
            if (st == ScriptRunner::Status::Failed) {
                std::fprintf(stderr, "coral: %s\n", script->error().c_str());
                return 1;
            }
            if (st == ScriptRunner::Status::Done) {
                scriptDone = true;
                break;
            }
        }
        driver.Feed();
        float dt = kFixedStep;
        if (!o.headless) {
            // The desktop follows the wall clock, but a stall (a dragged window) never jumps the game far.
            auto now = clock::now();
            dt = std::min(0.1f, std::chrono::duration<float>(now - last).count());
            last = now;
        }
        eng::RunFrame(dt);
        if (frontend) {
            bool focused = true;
            if (frontend->TakeFocusChange(focused)) OnFocusChanged(focused);
            eng::Draw::DrawScene();
            frontend->Present();
        }
        if (!o.headless) {
            auto target = last + std::chrono::microseconds(16'000);
            std::this_thread::sleep_until(target);
        }
    }
    if (script && !scriptDone) {
        std::fprintf(stderr, "coral: the script did not finish within %lld frames\n", o.frames.value_or(0));
        return 1;
    }
    return 0;
}

}  // namespace

int RunGame(const CommandLine& o) {
    std::optional<ScriptRunner> script;
    if (std::optional<int> answered = AnswerBeforePlay(o, script)) return *answered;
    std::unique_ptr<eng::Frontend> frontend;
    if (std::optional<int> failed = OpenWorld(o, frontend)) return *failed;

    BuildScene();
    PlayDriver driver;
    int status = PlayFrames(o, frontend.get(), script, driver);
    if (o.dumpState) std::puts(DumpStateJson(driver.placements()).c_str());
    if (!o.screenshotFile.empty() && !eng::Draw::SaveScreenshot(o.screenshotFile)) status = 1;
    eng::Scene::Current().Clear();
    return status;
}
