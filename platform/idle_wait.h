#pragma once
// When a window may stop ticking. A frame that draws nothing new and leaves no work due is followed by
// others like it; after a short run of them the loop waits for input or for the scene's next timed work
// instead of running frames that change nothing. The wait is never longer than kLongestWait: a component
// may change what it shows from its own Update once a worker's result is in (the music made, the store's
// writes failing), which wakes nothing, and such results are looked at at least that often.
namespace eng {

enum class FrameDrew { Nothing, Something };

class IdleWait {
public:
    static constexpr int kQuietFramesBeforeWaiting = 30;  // half a second at 60 frames a second
    static constexpr double kLongestWait = 0.5;

    // After every frame: whether it drew anything new, and whether a press is held (a held press is looked
    // at every frame, so that a drag follows the finger and a lost release is noticed).
    void NoteFrame(FrameDrew drew, bool pointerHeld);
    // Seconds to wait before the next frame, given the real seconds until the scene's next timed work
    // (SecondsUntilSceneWork); 0 runs it at once.
    double SecondsToWait(double secondsUntilSceneWork) const;

private:
    int quietFrames_ = 0;
};

}  // namespace eng
