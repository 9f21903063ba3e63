#include "app/game_app.h"

#include "app/autoplay.h"
#include "app/bench.h"
#include "app/contact_sheet.h"
#include "app/first_frame_paint.h"
#include "app/frame_intervals.h"
#include "app/host_address.h"
#include "app/play_driver.h"
#include "app/script_runner.h"
#include "app/state_dump.h"
#include "app/text_dump.h"
#include "app/text_rules_dump.h"
#include "scene/piece_dump.h"
#include "core/playing_manager.h"
#include "presentation/camera_size.h"
#include "host/analytics_log.h"
#include "host/cross_android_object.h"
#include "host/host_transports.h"
#include "platform/input.h"

#include "platform/application.h"
#include "platform/clock.h"
#include "platform/compat.h"
#include "platform/data_folder_lock.h"
#include "platform/draw.h"
#include "platform/frame.h"
#include "platform/frame_pacer.h"
#include "platform/frontend.h"
#include "platform/idle_wait.h"
#include "platform/json.h"
#include "platform/launch_times.h"
#include "platform/main_loop.h"
#include "platform/log.h"
#include "platform/log_text.h"
#include "platform/prefs.h"
#include "platform/random.h"
#include "platform/scene.h"
#include "platform/screen.h"
#include "scene/scene.h"
#include "scene/store_notice.h"
#include "i18n/texts.h"

#ifdef CORAL_HAVE_SDL
#include "platform/sdl/sdl_frontend.h"
#endif

#include <chrono>
#include <csignal>
#include <string_view>
#include <cstdlib>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <optional>
#include <thread>
#include <utility>

#include <signal.h>
#include <unistd.h>

using namespace std::string_literals;

namespace {

constexpr float kFixedStep = 1.f / 60.f;

// The signal that asked a headless run to stop, or 0. Set by the handler, read by the frame loop.
volatile std::sig_atomic_t g_stopSignal = 0;

extern "C" void RequestStop(int signal) { g_stopSignal = signal; }

// A headless run told to stop (a terminal's Ctrl+C, a closed terminal, a test harness ending it) finishes the
// frame it is in and leaves through the same steps as a run that used up its frames.
void StopOnSignals() {
    struct sigaction action {};
    action.sa_handler = RequestStop;
    sigemptyset(&action.sa_mask);
    for (int signal : {SIGTERM, SIGINT, SIGHUP}) sigaction(signal, &action, nullptr);
}

// CORAL_FRAMES_END=TERM or KILL ends a run whose --frames have run out by that signal instead of by leaving
// on its own: a test can cut a game at an exact frame as a system shutdown or a power cut would. Anything
// else (or nothing) leaves as usual.
int FramesEndSignal() {
    const char* how = std::getenv("CORAL_FRAMES_END");
    if (!how) return 0;
    if (std::string_view(how) == "TERM") return SIGTERM;
    if (std::string_view(how) == "KILL") return SIGKILL;
    return 0;
}

#ifndef CORAL_HAVE_SDL
int NotAvailableYet(const char* option) {
    std::fprintf(stderr, "coral: %s is not available yet\n", option);
    return 2;
}
#endif

}  // namespace

namespace {

// The simulated host of a page's address; none, with the reason, when the address does not make a scenario.
std::unique_ptr<eng::HostTransport> HostSimulatorFromAddress(const std::string& query, std::string& error) {
    std::optional<std::string> text = ScenarioFromAddress(query, error);
    if (!text) return nullptr;
    std::optional<HostScenario> scenario = ParseHostScenario(*text, error);
    if (!scenario) {
        error = "the address's host settings: " + error;
        return nullptr;
    }
    return MakeHostSimulator(std::move(*scenario));
}

// Held from the first open of the folder's store to the end of the process.
eng::DataFolderLock& FolderLock() {
    static eng::DataFolderLock lock;
    return lock;
}

StoreOpening OpenReadOnly(const std::string& path) {
    auto store = eng::OpenSqlitePrefStore(path, eng::Checkpoints::OnlyWhenAsked, eng::StoreAccess::ReadOnly);
    if (!store) {
        eng::Prefs::Install(eng::MakeMemoryPrefStore());
        return StoreOpening::InMemory;
    }
    eng::Prefs::Install(std::move(store));
    return StoreOpening::ReadOnly;
}

bool FolderWritable(const std::string& dir) { return access(dir.c_str(), W_OK) == 0; }

}  // namespace

// In the player's language, as the folder's store names it; the folder's path under it.
std::string FolderRefusedWindowText(const std::string& dir, std::size_t slot) {
    std::string country(kDefaultCountryKey);
    if (auto store = eng::OpenSqlitePrefStore(dir + "/prefs.sqlite", eng::Checkpoints::OnlyWhenAsked, eng::StoreAccess::ReadOnly))
        country = store->GetString("Language", country);
    return StoreNoticeText(country, slot) + "\n\n" + dir;
}

std::string FolderRefusalMessage(StoreOpening opening, const std::string& dir) {
    switch (opening) {
        case StoreOpening::FolderInUse:
            return "the data folder '" + dir + "' is in use by another copy of the game; close it and start again";
        case StoreOpening::FolderNotLockable:
            return "the data folder '" + dir + "' cannot be locked against a second copy of the game, so the game does not play on it";
        default: return "";
    }
}

// Opens the player's store in the data folder. When that is impossible the game still runs, on a store
// kept in memory, and says plainly that progress will not be kept.
StoreOpening OpenPlayerStore(const std::string& dir, StoreUse use) {
    const std::string path = dir + "/prefs.sqlite";
    if (use == StoreUse::Look) {
        std::error_code ec;
        if (!std::filesystem::exists(path, ec)) {
            eng::Prefs::Install(eng::MakeMemoryPrefStore());
            return StoreOpening::InMemory;
        }
        return OpenReadOnly(path);
    }
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    if (ec) {
        eng::Log::Error("The data folder '" + dir + "' cannot be created (" + ec.message() +
                        "); this run keeps no progress.");
        eng::Prefs::Install(eng::MakeMemoryPrefStore());
        return StoreOpening::InMemory;
    }
    if (!FolderWritable(dir)) {
        const StoreOpening opened = OpenReadOnly(path);
        eng::Log::Error("The data folder '" + dir + "' cannot be written to; " +
                        (opened == StoreOpening::ReadOnly ? "the progress it holds is shown, but "s : ""s) +
                        "nothing played in this run will be saved.");
        return opened;
    }
    std::string why;
    switch (FolderLock().Acquire(dir, why)) {
        case eng::FolderLockResult::Held: break;
        case eng::FolderLockResult::HeldByAnother: return StoreOpening::FolderInUse;
        case eng::FolderLockResult::Failed:
            // Without a lock a second copy would go unnoticed and the last writer would win: a folder that
            // cannot be locked is not played on.
            eng::Log::Error("The data folder '" + dir + "' cannot be locked against a second copy of the game: " + why);
            return StoreOpening::FolderNotLockable;
    }
    if (!why.empty()) eng::Log::Warning("The data folder '" + dir + "' is locked against a second copy through one of its two locks: " + why);
    auto store = eng::OpenSqlitePrefStore(path);
    if (!store || !store->Saves()) {
        // A store that cannot be opened for writing (a full disk, a file this user may not write) still
        // shows the progress it holds: never a fresh game over an intact store.
        store.reset();
        const StoreOpening opened = OpenReadOnly(path);
        if (opened == StoreOpening::ReadOnly) {
            eng::Log::Error("The store in '" + dir + "' cannot be written to; the progress it holds is shown, but nothing played in this run will be saved.");
        } else {
            eng::Log::Error("The store in '" + dir + "' cannot be opened; this run keeps no progress.");
        }
        return opened;
    }
    eng::Prefs::Install(std::move(store));
    return StoreOpening::Saving;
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
    // The replace handler writes a substitute character for bytes that are not valid UTF-8; the
    // default handler would throw, and one bad string would stop the whole dump.
    return out.dump(2, ' ', false, nlohmann::json::error_handler_t::replace);
}

std::uint64_t SeedFromClock() {
    return static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
}

}  // namespace

namespace {

// The words of every screen for one country; with --contact-sheet a picture of them all instead.
int DumpTexts(const CommandLine& o) {
    if (!o.contactSheetFile.empty()) return WriteContactSheet(o.dumpTextsKey, o.contactSheetFile);
    std::fputs(DumpTextsJsonLines(CollectTexts(o.dumpTextsKey, o.width, o.height)).c_str(), stdout);
    return 0;
}

// The options that answer without a game (help, the benchmark, the piece dump) and those that cannot be
// used as given; an exit status for either, none when the game is to run. Loads the script when one is given.
std::optional<int> AnswerBeforePlay(const CommandLine& o, std::optional<ScriptRunner>& script) {
    if (o.help) {
        std::fputs(CommandLineUsage().c_str(), stdout);
        return 0;
    }
    // Refused before anything runs: a pipe would hold the game at its last frame until something read it.
    for (const auto& [option, path] : {std::pair{"--screenshot", &o.screenshotFile}, std::pair{"--contact-sheet", &o.contactSheetFile}}) {
        if (path->empty()) continue;
        if (const std::string problem = eng::PictureTargetProblem(*path); !problem.empty()) {
            std::fprintf(stderr, "coral: %s cannot write to '%s': %s\n", option, PrintableForLog(*path).c_str(), problem.c_str());
            return 2;
        }
    }
    if (o.bench) return RunBench(o);
    if (!o.dumpTextsKey.empty()) return DumpTexts(o);
    if (o.dumpTextRules) {
        std::fputs(DumpTextRulesJsonLines().c_str(), stdout);
        return 0;
    }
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

// The player's store (how it opened goes to `opening`), the host and the front end (a window, or an
// offscreen one for a screenshot); an exit status when one of them cannot be had, or when the store dump was
// all that was asked. A window runs `buildScene` while its renderer is made and says so in `sceneBuilt`.
std::optional<int> OpenWorld(const CommandLine& o, std::unique_ptr<eng::Frontend>& frontend, StoreOpening& opening,
                             const std::function<void()>& buildScene, bool& sceneBuilt) {
    // From the first moment: a signal that comes while the store opens or the scene is built still ends the
    // run through its exit steps.
    if (o.headless) StopOnSignals();
    eng::Random::Seed(o.seed.value_or(SeedFromClock()));
    const std::string dataDir = o.dataDir.empty() ? DefaultDataDir() : o.dataDir;
    // A dump of a stopped game only reads, so it may look at a folder another copy is playing on.
    const bool onlyLooks = o.dumpPrefs || (o.dumpState && o.frames && *o.frames == 0);
    opening = OpenPlayerStore(dataDir, onlyLooks ? StoreUse::Look : StoreUse::Play);
    eng::LaunchTimes::Mark("store open");
    if (opening == StoreOpening::FolderInUse || opening == StoreOpening::FolderNotLockable) {
        std::fprintf(stderr, "coral: %s\n", FolderRefusalMessage(opening, dataDir).c_str());
#ifdef CORAL_HAVE_SDL
        if (!o.headless) {
            const std::size_t slot = opening == StoreOpening::FolderInUse ? StoreNoticeSlot::FolderInUse : StoreNoticeSlot::FolderNotLockable;
            eng::ShowStartupRefusal("Coral Blocks", FolderRefusedWindowText(dataDir, slot));
        }
#endif
        return 3;
    }
    if (o.dumpPrefs) {
        std::puts(PrefsAsJson().c_str());
        return 0;
    }
    eng::Clock::UseSource(o.headless ? eng::Clock::Source::GameTime : eng::Clock::Source::RealTime, o.clockStartEpoch);

    // The host comes before the window: the scene, which asks it for the country, may be built while the
    // window's renderer is made.
    AnalyticsLog::SetDataFolder(dataDir);
    std::string hostError;
    auto transport = o.host != CommandLine::HostKind::Simulator ? MakeNoHost()
                     : o.hostAddress                             ? HostSimulatorFromAddress(*o.hostAddress, hostError)
                                                                 : MakeHostSimulator(o.hostScenario, hostError);
    if (!transport) {
        std::fprintf(stderr, "coral: %s\n", hostError.c_str());
        return 2;
    }
    CrossAndroidObject::InstallTransport(std::move(transport));

    // A desktop window (or a picture of one) can take any shape; the game keeps its portrait column in it.
    eng::Screen::SetGameAreaShape(eng::Screen::GameAreaShape::PortraitColumn);
    // A window has few pixels beside a phone: its tray is shown larger where its squares would be small.
    if (!o.headless || o.windowLayout) CameraSize::SetSmallestTraySquarePixels(kDesktopTraySquarePixels);
#ifdef CORAL_HAVE_SDL
    // Nothing to show a window on: said in one line before SDL is started at all.
    if (!o.headless && !eng::SdlDisplayNamed()) {
        std::fprintf(stderr, "coral: there is no display to open the window on; use --headless to run without one\n");
        return 2;
    }
    if (!o.headless || !o.screenshotFile.empty()) {
        eng::FrontendOptions fo;
        fo.mode = o.headless ? eng::FrontendOptions::Mode::Offscreen : eng::FrontendOptions::Mode::Window;
        fo.width = o.width;
        fo.height = o.height;
        // A desktop window is as tall as the display allows, so its width decides how big the board and the
        // tray are: the phone's tall shape would leave a narrow column. In the tablet's shape the board's
        // cells measure 41 px and the tray's smallest squares 20 px at 977 px of window height (a 1080p
        // display), against 35 and 13 in the phone's 1080x2340, where the width holds the tray back.
        if (!o.headless && !o.sizeGiven) {
            fo.width = kDesktopShape.width;
            fo.height = kDesktopShape.height;
        }
        fo.audio = !o.headless;
        if (!o.headless) {
            // The scene and the pictures of its first frame, on a worker while the renderer is made.
            fo.whileRendererOpens = [&buildScene, &sceneBuilt] {
                buildScene();
                eng::LaunchTimes::Mark("scene built beside the renderer");
                PaintWhatTheNextFrameShows();
                eng::LaunchTimes::Mark("its pictures painted");
                sceneBuilt = true;
            };
        }
        frontend = MakeSdlFrontend(fo);
        if (!frontend) {
            // No display at all is a way of starting the game, not a failure of it: said plainly, with the
            // usage errors' status.
            if (!o.headless && !eng::SdlDisplayAvailable()) {
                std::fprintf(stderr, "coral: there is no display to open the window on; use --headless to run without one\n");
                return 2;
            }
            std::fprintf(stderr, "coral: the display cannot be opened (see the log above)\n");
            return 1;
        }
    }
#endif
    // Headless (with or without an offscreen picture) the screen is the given size, with a simulated notch
    // when --safe-area says so.
    if (!frontend || o.headless) {
        const CommandLine::SafeInsets& in = o.safeInsets;
        eng::Screen::Set(o.width, o.height,
                         eng::Rect(static_cast<float>(in.left), static_cast<float>(in.top), static_cast<float>(o.width - in.left - in.right),
                                   static_cast<float>(o.height - in.top - in.bottom)));
    }
    return std::nullopt;
}

// Writes that fail (a disk that has filled up) are said on screen from the frame after the first failure; the
// line goes once a write succeeds again, which writes everything played since.
void ShowWhetherWritesFail(bool& shown) {
    const bool failing = eng::Prefs::Get().WritesFailing();
    if (failing == shown) return;
    shown = failing;
    if (failing) {
        ShowStoreNotice(StoreNotice::WritesFailing);
    } else {
        HideStoreNotice();
    }
}

// The frame loop: the bot's or the script's pointer, the frame, the drawing; headless on the fixed step,
// in a window on the wall clock. One Step is one frame, so that a page can run them from the browser's
// own frame callback as a desktop runs them in a loop.
class FramePlayer {
public:
    FramePlayer(const CommandLine& o, eng::Frontend* frontend, std::optional<ScriptRunner>& script, PlayDriver& driver)
        : o_(o), frontend_(frontend), script_(script), driver_(driver), last_(clock::now()) {
        if (o.autoplay) bot_.emplace(o.seed.value_or(1));
        if (frontend && !o.headless && FrameIntervals::Wanted()) intervals_.emplace();
        // A browser calls the next frame at its display's refresh; everywhere else the loop paces them.
        if (frontend && !o.headless && eng::kFramePacing == eng::FramePacing::ByTheGame) pacer_.emplace(clock::now());
    }

    // Plays one frame; false once the run is over, with its exit status in Status().
    bool Step() {
        if (g_stopSignal == 0 && o_.frames && frame_ >= *o_.frames) {
            // The frames ran out: the frame's writes are in, as they would be when a signal came now.
            if (const int end = FramesEndSignal(); end != 0) std::raise(end);
        }
        if ((o_.frames && frame_ >= *o_.frames) || g_stopSignal != 0) return Over();
        ShowWhetherWritesFail(failingShown_);
        const clock::time_point began = clock::now();
        if (frontend_) {
            if (!frontend_->PumpEvents()) return Over();
        } else {
            eng::Input::BeginFrame();
        }
        {
            // Everything a frame writes reaches the store in one transaction at its end, before the next
            // frame reads input: a finished step is on disk before the player can make the next one.
            eng::PrefWriteGroup frameWrites(eng::Prefs::Get());
            if (bot_) bot_->Step(driver_);
            if (script_) {
                ScriptRunner::Status st = script_->Step(driver_);
                if (st == ScriptRunner::Status::Failed) {
                    std::fprintf(stderr, "coral: %s\n", script_->error().c_str());
                    paintAhead_.Stop();
                    status_ = 1;
                    return false;
                }
                if (st == ScriptRunner::Status::Done) {
                    scriptDone_ = true;
                    return Over();
                }
            }
            driver_.Feed();
            float dt = kFixedStep;
            if (!o_.headless) {
                // The desktop follows the wall clock, but a stall (a dragged window) never jumps the game far;
                // a wait for input is time the game lived through.
                auto now = clock::now();
                dt = std::min(0.1f + waited_, std::chrono::duration<float>(now - last_).count());
                last_ = now;
            }
            eng::RunFrame(dt);
            // The player refused the terms: the game ends after this frame (the store is already checkpointed).
            if (eng::Application::QuitRequested()) return Over();
            if (frontend_) {
                bool focused = true;
                if (frontend_->TakeFocusChange(focused)) OnFocusChanged(focused);
                if (frame_ == 0) {
                    eng::LaunchTimes::Mark("first frame run");
                    PaintWhatTheNextFrameShows();
                    eng::LaunchTimes::Mark("first pictures painted");
                }
                // A frame that would draw what the screen already shows is neither drawn nor shown again.
                const bool drew = eng::Draw::DrawSceneIfChanged();
                const eng::FrameShown shown = drew ? eng::FrameShown::Presented : eng::FrameShown::Nothing;
                const clock::time_point ready = clock::now();
                if (pacer_) std::this_thread::sleep_until(pacer_->ShowTime(shown));
                const clock::time_point presenting = clock::now();
                if (drew) frontend_->Present();
                if (pacer_ && drew) pacer_->NoteDrawnFrame(ready - began, clock::now() - presenting);
                if (frame_ == 0) eng::LaunchTimes::Mark("first frame shown");
                // Pictures the next seconds may show are painted on a worker; where workers run inline (a
                // browser) that would be one long frame, so they are painted when first drawn there.
                if (frame_ == 0 && !o_.headless && eng::kWorkers == eng::Workers::Threads) paintAhead_.Start();
                paintAhead_.Frame();
                if (intervals_) {
                    const eng::Draw::ShownDrawings shows = eng::Draw::CountShownDrawings();
                    intervals_->Frame(shows.count, shows.pixels);
                    if (drew) intervals_->Presented();
                }
                // The bot and a script act every frame; a player's window waits while nothing changes.
                idle_.NoteFrame(drew || bot_ || script_ ? eng::FrameDrew::Something : eng::FrameDrew::Nothing,
                                eng::Input::PointerHeld());
            }
        }
        ++frame_;
        waited_ = 0;
        if (pacer_) WaitForTheNextFrame();
        return true;
    }

    int Status() const { return status_; }

private:
    using clock = std::chrono::steady_clock;

    // Until the next frame's start on the grid; or, after a run of quiet frames, until input comes or the
    // scene's next timed work is due, never sooner than the grid's start, after which the grid starts again.
    void WaitForTheNextFrame() {
        const clock::time_point now = clock::now();
        pacer_->Advance(now);
        const clock::time_point start = pacer_->StartTime();
        const double idle = idle_.SecondsToWait(eng::SecondsUntilSceneWork());
        if (idle <= 0) {
            std::this_thread::sleep_until(start);
            return;
        }
        const double untilStart = std::chrono::duration<double>(start - now).count();
        const double wait = std::max(idle, untilStart);
        frontend_->WaitForEvent(wait);
        const clock::time_point woke = clock::now();
        waited_ = std::chrono::duration<float>(woke - now).count();
        pacer_->Restart(woke);
    }

    bool Over() {
        ShowWhetherWritesFail(failingShown_);
        // Painting ahead ends with the frames, before the scene is cleared.
        paintAhead_.Stop();
        if (intervals_) {
            std::fprintf(stderr, "coral: %s\n", intervals_->Summary().c_str());
            intervals_.reset();
        }
        if (const int stopSignal = g_stopSignal; stopSignal != 0) {
            eng::Log::Info("Stopped by signal " + std::to_string(stopSignal) + "; leaving through the usual exit steps");
            status_ = 128 + stopSignal;
        } else if (script_ && !scriptDone_ && !eng::Application::QuitRequested()) {
            // A script whose player refused the terms ends with the game, as it should.
            std::fprintf(stderr, "coral: the script did not finish within %lld frames\n", o_.frames.value_or(0));
            status_ = 1;
        }
        return false;
    }

    const CommandLine& o_;
    eng::Frontend* frontend_;
    std::optional<ScriptRunner>& script_;
    PlayDriver& driver_;
    std::optional<Autoplay> bot_;
    bool scriptDone_ = false;
    bool failingShown_ = false;  // the line saying that writes fail is on screen
    eng::IdleWait idle_;
    float waited_ = 0;  // seconds the last frame's end waited for input
    std::optional<eng::FramePacer> pacer_;  // a window's frames on the grid of their due times
    PaintAhead paintAhead_;
    std::optional<FrameIntervals> intervals_;
    long long frame_ = 0;
    int status_ = 0;
    clock::time_point last_;
};

// One run of the game: everything the frames need lives here, on the heap, so that a run driven by the
// browser's frame callbacks outlives the call that started it.
struct GameRun {
    explicit GameRun(const CommandLine& options) : o(options) {}
    CommandLine o;
    std::optional<ScriptRunner> script;
    std::unique_ptr<eng::Frontend> frontend;
    PlayDriver driver;
    std::optional<FramePlayer> player;

    // The steps after the last frame: the picture, the clearing under way, the dumps, the store's fold.
    int Finish(int status) {
        // The picture is of the last frame played, before the exit steps below change anything.
        if (!o.screenshotFile.empty() && !eng::Draw::SaveScreenshot(o.screenshotFile)) status = 1;
        // A run may end between a placement and its clearing (a script's last step, a signal): the clearing is
        // finished first, so the store never keeps a board with a full line, and the dump shows what it keeps.
        if (PlayingManager* playing = PlayingManager::Instance()) playing->FinishPendingClearings();
        if (o.dumpState) std::puts(DumpStateJson(driver.placements()).c_str());
        std::fflush(stdout);
        // The log is folded into the file, so the next launch opens at once.
        eng::Prefs::Get().Checkpoint();
        eng::Scene::Current().Clear();
        eng::LaunchTimes::Mark("scene cleared");
        return status;
    }
};

}  // namespace

int RunGame(const CommandLine& options) {
    auto run = std::make_unique<GameRun>(options);
    const CommandLine& o = run->o;
    if (std::optional<int> answered = AnswerBeforePlay(o, run->script)) return *answered;
    StoreOpening opening{};
    eng::LaunchTimes::Mark("started");
    auto buildScene = [] {
        eng::Application::Reset();
        BuildScene();
    };
    bool sceneBuilt = false;
    if (std::optional<int> failed = OpenWorld(o, run->frontend, opening, buildScene, sceneBuilt)) {
        // A window whose renderer could not be made may have had its scene built meanwhile.
        if (sceneBuilt) eng::Scene::Current().Clear();
        return *failed;
    }

    eng::LaunchTimes::Mark("world open");
    if (!sceneBuilt) buildScene();
    eng::LaunchTimes::Mark("scene built");
    if (opening == StoreOpening::ReadOnly) ShowStoreNotice(StoreNotice::ReadOnly);
    if (opening == StoreOpening::InMemory) ShowStoreNotice(StoreNotice::NotSaved);

    run->player.emplace(o, run->frontend.get(), run->script, run->driver);
    GameRun* playing = run.get();
    return eng::RunMainLoop([playing] { return playing->player->Step(); },
                            [owned = std::shared_ptr<GameRun>(std::move(run))] { return owned->Finish(owned->player->Status()); });
}
