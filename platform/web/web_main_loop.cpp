// The browser runs the frames: one per display refresh from its frame callback, since a page that kept the
// thread would never be drawn. Every frame whose writes committed a store transaction hands the data folder
// to IndexedDB at once, so that a closed tab keeps every step the player finished.
#include "platform/main_loop.h"
#include "platform/prefs.h"
#include "platform/web/web_page.h"

#include <emscripten.h>

#include <memory>
#include <utility>

namespace eng {
namespace {

struct BrowserLoop {
    std::function<bool()> frame;
    std::function<int()> finished;
    long long flushedTransactions = 0;
    bool firstFrameTold = false;

    void FlushIfCommitted() {
        const long long now = Prefs::Get().Transactions();
        if (now == flushedTransactions) return;
        flushedTransactions = now;
        web::FlushStorage();
    }
};

void RunOneFrame(void* arg) {
    auto* loop = static_cast<BrowserLoop*>(arg);
    const double started = emscripten_get_now();
    const bool goOn = loop->frame();
    web::ReportFrameTime(emscripten_get_now() - started);
    loop->FlushIfCommitted();
    if (!loop->firstFrameTold) {
        loop->firstFrameTold = true;
        web::ReportFirstFrame();
    }
    if (goOn) return;
    emscripten_cancel_main_loop();
    const int status = loop->finished();
    // The exit steps checkpoint the store: what they wrote reaches the browser's storage too.
    web::FlushStorage();
    web::ReportExit(status);
    delete loop;
}

}  // namespace

int RunMainLoop(std::function<bool()> frame, std::function<int()> finished) {
    auto* loop = new BrowserLoop{std::move(frame), std::move(finished)};
    loop->flushedTransactions = Prefs::Get().Transactions();
    // What the launch wrote (a first run's defaults, a repaired store) is kept before the first frame.
    web::FlushStorage();
    // 0: at the display's refresh; no simulated infinite loop, so the caller returns and main() ends
    // while the runtime stays for the frames.
    emscripten_set_main_loop_arg(RunOneFrame, loop, 0, 0);
    return 0;
}

}  // namespace eng
