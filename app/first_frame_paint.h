#pragma once
// Before a window's first frame: the pictures it is about to draw for the first time are painted side by
// side on worker threads, so the first frame waits for the slowest of them rather than for all in turn.
#include <atomic>
#include <future>

void PaintWhatTheNextFrameShows();

// After the first frame: the pictures of everything switched off (the popups, the wallet, the wheel, the
// game-over popup, the celebration) are painted one after another on a worker of low priority, so the frame
// that first shows one draws it rather than painting it first. Once they are painted, the renderer is told
// where those objects would be drawn, and the copies it keeps of pictures at their drawn size are made on the
// same worker too. Ending it (or leaving its scope) stops after the item in hand and waits for it; the scene
// must outlive it.
class PaintAhead {
public:
    PaintAhead() = default;
    PaintAhead(const PaintAhead&) = delete;
    PaintAhead& operator=(const PaintAhead&) = delete;
    ~PaintAhead() { Stop(); }
    // Collects, on the game's thread, what is not painted yet, and starts the worker.
    void Start();
    // On the game's thread, once a frame: when the painting is done, hands the worker the resized copies of
    // what is switched off. Never waits for the worker.
    void Frame();
    // Waits until the worker has painted all it took, then has it make the resized copies and waits for them.
    void Finish();
    // Stops the worker after the item in hand and waits for it.
    void Stop();

private:
    enum class Stage { NotStarted, Painting, Resizing, Done };
    // On the game's thread: what the renderer would resize for the switched-off objects, to the worker.
    void StartResizing();
    Stage stage_ = Stage::NotStarted;
    std::atomic<bool> stop_{false};
    std::future<void> worker_;
};
