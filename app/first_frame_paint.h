#pragma once
// Before a window's first frame: the pictures it is about to draw for the first time are painted side by
// side on worker threads, so the first frame waits for the slowest of them rather than for all in turn.
#include <atomic>
#include <future>

void PaintWhatTheNextFrameShows();

// After the first frame: the pictures of everything switched off (the popups, the wallet, the wheel, the
// game-over popup, the celebration) are painted one after another on a worker of low priority, so the frame
// that first shows one draws it rather than painting it first. Ending it (or leaving its scope) stops after
// the picture in hand and waits for it; the scene must outlive it.
class PaintAhead {
public:
    PaintAhead() = default;
    PaintAhead(const PaintAhead&) = delete;
    PaintAhead& operator=(const PaintAhead&) = delete;
    ~PaintAhead() { Stop(); }
    // Collects, on the game's thread, what is not painted yet, and starts the worker.
    void Start();
    // Waits until the worker has painted all it took.
    void Finish();
    // Stops the worker after the picture in hand and waits for it.
    void Stop();

private:
    std::atomic<bool> stop_{false};
    std::future<void> worker_;
};
