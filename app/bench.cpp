#include "app/bench.h"

#include "app/autoplay.h"
#include "app/first_frame_paint.h"
#include "app/game_app.h"
#include "app/play_driver.h"
#include "platform/compat.h"
#include "platform/draw.h"
#include "platform/frame.h"
#include "platform/frontend.h"
#include "platform/input.h"
#include "platform/log.h"
#include "platform/prefs.h"
#include "platform/random.h"
#include "platform/scene.h"
#include "platform/screen.h"
#include "scene/scene.h"

#ifdef CORAL_HAVE_SDL
#include "platform/sdl/sdl_frontend.h"
#endif

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstring>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

constexpr float kStep = 1.f / 60.f;
constexpr int kFollowUpFrames = 24;  // release, clearing, fit check and game-over test all fall inside
constexpr int kDrawnPlayFrames = 3600;  // a minute of play drawn as the game draws it

// Processor time of the calling thread only: sleeping and other programs do not count, and neither
// does work done on other threads.
double ThreadMs() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

// What this process has written so far, from /proc/self/io: every byte handed to write() (wchar) and the
// bytes that go to the disk (write_bytes); zeros where the kernel does not tell.
struct WrittenBytes {
    long long handed = 0, toDisk = 0;
};
WrittenBytes Written() {
    WrittenBytes w;
    std::ifstream io("/proc/self/io");
    std::string name;
    long long value = 0;
    while (io >> name >> value) {
        if (name == "wchar:") w.handed = value;
        if (name == "write_bytes:") w.toDisk = value;
    }
    return w;
}

struct Stats {
    double median = 0, p99 = 0, max = 0;
};
// Takes a copy because it sorts; the caller's frame times must keep their order, since release
// frames index into them. No values give all zeros.
Stats Summarise(std::vector<double> v) {
    Stats s;
    if (v.empty()) return s;
    std::sort(v.begin(), v.end());
    s.median = v[v.size() / 2];
    // With 200 values this is index 198, the second largest; with 50 it is index 49, the largest.
    s.p99 = v[std::min(v.size() - 1, v.size() * 99 / 100)];
    s.max = v.back();
    return s;
}

}  // namespace

int RunBench(const CommandLine& o) {
    const auto wallStart = std::chrono::steady_clock::now();
    const long long frames = o.frames.value_or(36000);  // ten minutes of play
    std::string dir = o.dataDir;
    bool ownDir = dir.empty();
    if (ownDir) dir = (std::filesystem::temp_directory_path() / ("coral-bench-" + std::to_string(::getpid()))).string();
    eng::Random::Seed(o.seed.value_or(1));
    eng::Log::SetConsoleLevel(eng::LogLevel::Warning);
    if (const std::string refused = FolderRefusalMessage(OpenPlayerStore(dir), dir); !refused.empty()) {
        std::fprintf(stderr, "coral: %s\n", refused.c_str());
        return 3;
    }

    std::unique_ptr<eng::Frontend> frontend;
#ifdef CORAL_HAVE_SDL
    frontend = eng::MakeSdlFrontend(eng::FrontendOptions::Offscreen(o.width, o.height));
#endif
    if (!frontend) eng::Screen::Set(o.width, o.height, eng::Rect(0, 0, static_cast<float>(o.width), static_cast<float>(o.height)));

    BuildScene();
    eng::RunFrame(kStep);
    // As in the game's window: after the first frame, what is switched off is painted and resized ahead on
    // a worker, whose time is not the game thread's.
    PaintAhead paintAhead;
    if (frontend) {
        eng::Draw::DrawSceneIfChanged();
        frontend->Present();
        if (eng::kWorkers == eng::Workers::Threads) paintAhead.Start();
    }
    const double startMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - wallStart).count();

    PlayDriver driver;
    Autoplay bot(o.seed.value_or(1));
    std::vector<double> update, draw;
    update.reserve(static_cast<std::size_t>(frames));
    std::vector<long long> releases;
    eng::PrefStore& store = eng::Prefs::Get();
    store.Checkpoint();
    const WrittenBytes writtenBefore = Written();
    const long long transactionsBefore = store.Transactions();
    long long savingFrames = 0, mostInAFrame = 0;  // frames that wrote, and the most commits one frame made
    const double playStart = ThreadMs();
    for (long long f = 0; f < frames; ++f) {
        double t0 = ThreadMs();
        eng::Input::BeginFrame();
        bot.Step(driver);
        driver.Feed();
        if (driver.releasedThisFrame()) releases.push_back(f);
        const long long committed = store.Transactions();
        {
            eng::PrefWriteGroup frameWrites(store);  // as the game's own loop: a frame's saves are one write
            eng::RunFrame(kStep);
        }
        paintAhead.Frame();
        const long long frameTransactions = store.Transactions() - committed;
        savingFrames += frameTransactions > 0;
        mostInAFrame = std::max(mostInAFrame, frameTransactions);
        update.push_back(ThreadMs() - t0);
    }
    const double playMs = ThreadMs() - playStart;
    // The log folded into the file counts too: that is written for the placements as well.
    store.Checkpoint();
    const WrittenBytes writtenAfter = Written();
    const long long transactions = store.Transactions() - transactionsBefore;

    // A placement's follow-up: what the frames after a release cost beyond an ordinary frame.
    const Stats frame = Summarise(update);
    std::vector<double> followUp;
    for (long long r : releases) {
        if (r + kFollowUpFrames > frames) break;
        double sum = 0;
        for (long long f = r; f < r + kFollowUpFrames; ++f) sum += update[static_cast<std::size_t>(f)] - frame.median;
        followUp.push_back(std::max(0.0, sum));
    }
    // Drawing, on frames of real play: the bot plays on, and every frame is drawn as the game draws it,
    // only where it changed (a dragged piece, a clearing's particles and score, a popup and its dimming);
    // frames that show nothing new are not drawn and not counted. Drags are counted apart as well.
    std::vector<double> changed, dragged, copied;
    std::vector<long long> changedPixels;
    if (frontend) {
        eng::Draw::ForgetShownFrame();
        for (int i = 0; i < kDrawnPlayFrames; ++i) {
            eng::Input::BeginFrame();
            bot.Step(driver);
            driver.Feed();
            {
                eng::PrefWriteGroup frameWrites(store);
                eng::RunFrame(kStep);
            }
            const bool dragging = driver.Gesturing();
            paintAhead.Frame();
            double t0 = ThreadMs();
            const bool drew = eng::Draw::DrawSceneIfChanged();
            const double ms = ThreadMs() - t0;
            if (!drew) continue;
            changed.push_back(ms);
            changedPixels.push_back(eng::Draw::PixelsLastDrawn());
            if (dragging) dragged.push_back(ms);
        }
        // The floor of each changed frame: a copy of as many 32-bit pixels as it drew, out of a frame the
        // screen's size into another, timed here so that it meets the same machine as the drawing.
        std::vector<std::uint32_t> from(static_cast<std::size_t>(o.width) * static_cast<std::size_t>(o.height), 0x336699ffu), to(from.size());
        for (long long pixels : changedPixels) {
            const std::size_t n = std::min(from.size(), static_cast<std::size_t>(pixels));
            double t0 = ThreadMs();
            std::memcpy(to.data(), from.data(), n * sizeof from[0]);
            asm volatile("" : : "r"(to.data()) : "memory");  // the copy is done before the clock is read
            copied.push_back(ThreadMs() - t0);
        }
        // The whole frame, as every frame was drawn before only changes were: the screen where play stopped.
        for (int i = 0; i < 300; ++i) {
            eng::RunFrame(kStep);
            double t0 = ThreadMs();
            eng::Draw::DrawScene();
            draw.push_back(ThreadMs() - t0);
        }
    }
    const long long slow = std::count_if(update.begin(), update.end(), [](double ms) { return ms > 16.7; });
    const Stats follow = Summarise(followUp), drawStats = Summarise(draw);
    const Stats changedStats = Summarise(changed), draggedStats = Summarise(dragged), copiedStats = Summarise(copied);

    std::printf("coral bench: %dx%d, seed %llu, %lld frames of autoplay, %d placements\n", o.width, o.height,
                static_cast<unsigned long long>(o.seed.value_or(1)), frames, driver.placements());
    std::printf("%-34s %10s %10s %10s\n", "measure", "median", "p99", "max");
    std::printf("%-34s %7.3f ms %7.3f ms %7.3f ms\n", "frame update", frame.median, frame.p99, frame.max);
    std::printf("%-34s %7.3f ms %7.3f ms %7.3f ms\n", "placement follow-up (processor)", follow.median, follow.p99, follow.max);
    if (frontend) {
        std::printf("%-34s %7.3f ms %7.3f ms %7.3f ms\n", "draw a changed frame (software)", changedStats.median, changedStats.p99, changedStats.max);
        std::printf("%-34s %7.3f ms %7.3f ms %7.3f ms\n", "memcpy of a changed frame's pixels", copiedStats.median, copiedStats.p99, copiedStats.max);
        std::printf("%-34s %7.3f ms %7.3f ms %7.3f ms\n", "draw a frame of a drag (software)", draggedStats.median, draggedStats.p99, draggedStats.max);
        std::printf("%-34s %7.3f ms %7.3f ms %7.3f ms\n", "draw a whole frame (software)", drawStats.median, drawStats.p99, drawStats.max);
        std::printf("%-34s %7.1f %% of the frames of play\n", "changed frames drawn",
                    100.0 * static_cast<double>(changed.size()) / kDrawnPlayFrames);
    }
    std::printf("%-34s %7.1f ms\n", "start to first drawn frame", startMs);
    std::printf("%-34s %lld\n", "frames over 16.7 ms", slow);
    const double placed = std::max(1, driver.placements());
    std::printf("%-34s %7.2f per placement\n", "store transactions", static_cast<double>(transactions) / placed);
    std::printf("%-34s %7.2f per saving frame, at most %lld\n", "store transactions in a step",
                savingFrames > 0 ? static_cast<double>(transactions) / static_cast<double>(savingFrames) : 0.0, mostInAFrame);
    std::printf("%-34s %7.0f bytes per placement\n", "written (wchar)", static_cast<double>(writtenAfter.handed - writtenBefore.handed) / placed);
    std::printf("%-34s %7.0f bytes per placement\n", "written to disk (write_bytes)", static_cast<double>(writtenAfter.toDisk - writtenBefore.toDisk) / placed);
    std::printf("%-34s %7.0f per processor second\n", "autoplay placements",
                playMs > 0 ? driver.placements() / (playMs / 1000.0) : 0.0);

    paintAhead.Stop();
    eng::Scene::Current().Clear();
    frontend.reset();
    if (ownDir) std::filesystem::remove_all(dir);
    return 0;
}
