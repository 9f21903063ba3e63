#pragma once
// When a window's frames run and reach the screen. Frames are due on a steady grid, one period apart; a
// frame that presents must reach the screen at its due time, one that presents nothing is over at it. So a
// frame starts as late as the slowest of the last drawn frames allows (input is read as late as it can be),
// a frame done early is held until its present would end on time, and a frame that draws nothing waits for
// its due time: the screen's moments stay on the grid whether the frame was cheap, dear or not drawn.
// Times are passed in, so that the schedule is the same on any clock.
#include <array>
#include <chrono>

namespace eng {

enum class FrameShown { Nothing, Presented };

class FramePacer {
public:
    using Clock = std::chrono::steady_clock;
    using Duration = Clock::duration;
    // A little faster than a 60 Hz display's refresh, so that a frame a little late still meets it.
    static constexpr Duration kPeriod = std::chrono::microseconds(16'000);
    // No frame starts more than this before it is due, however slow the last ones were.
    static constexpr Duration kLongestLead = std::chrono::microseconds(8'000);
    static constexpr int kRemembered = 32;  // drawn frames whose times the estimates read

    explicit FramePacer(Clock::time_point firstDue) : due_(firstDue) {}

    Clock::time_point Due() const { return due_; }
    // When the next frame should begin its work.
    Clock::time_point StartTime() const;
    // When a frame whose drawing is issued should present (or, showing nothing, end).
    Clock::time_point ShowTime(FrameShown shown) const;
    // A drawn frame's times: from its start to its drawing issued, and its present.
    void NoteDrawnFrame(Duration work, Duration present);
    // After a frame ended at `now`: the next is due one period after it was. A frame later than a whole
    // period starts the grid again from `now`, rather than running frames back to back to catch up.
    void Advance(Clock::time_point now);
    // After a wait for input or for the scene's timed work: the next frame runs at once, at `now`.
    void Restart(Clock::time_point now);

    Duration WorkEstimate() const;     // the slowest remembered drawn frame's work, at most kLongestLead
    Duration PresentEstimate() const;  // the median remembered present

private:
    Clock::time_point due_;
    std::array<Duration, kRemembered> work_{}, present_{};
    int noted_ = 0;  // drawn frames remembered, at most kRemembered
    int next_ = 0;   // the slot the next drawn frame's times go to
};

}  // namespace eng
