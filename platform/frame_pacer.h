#pragma once
// When a window's frames run and reach the screen. Frames are due on a steady grid, one period apart; a
// frame that presents must reach the screen at its due time, one that presents nothing is over at it. So a
// frame starts as late as the slowest of the last drawn frames allows (input is read as late as it can be),
// a frame done early is held until its present would end on time, and a frame that draws nothing ends where
// the last present would have ended against its due time: the frames' moments keep one beat whether a frame was
// cheap, dear or not drawn, even while the presents' estimate is still finding a change in their cost.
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
    // No frame starts more than this before it is due, however slow the last ones were: what it shows is at
    // most this old, and a software renderer on a busy machine takes most of it to draw and present.
    static constexpr Duration kLongestLead = std::chrono::microseconds(12'000);
    // Drawn frames whose work the start reads: two seconds, so that the dear frames of a placement, a few
    // a second, are remembered from one to the next.
    static constexpr int kWorksRemembered = 128;
    // Presents the hold reads: few, so that it follows a present that turned slower or faster within
    // a few frames; their median, so that one slow present is not taken for the rule.
    static constexpr int kPresentsRemembered = 8;
    // How far the hold moves in one frame. A present that turns faster at once would otherwise show one
    // frame early and the next one late by the whole change; this way the frames come back to the grid
    // a little each frame.
    static constexpr Duration kLeadStep = std::chrono::microseconds(500);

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
    Duration PresentEstimate() const;  // how long before its due time a drawn frame presents

private:
    template <int N>
    struct Remembered {
        std::array<Duration, N> values{};
        int count = 0, next = 0;
        void Add(Duration d);
        Duration Slowest() const;
        Duration Median() const;
    };
    Clock::time_point due_;
    Remembered<kWorksRemembered> work_;
    Remembered<kPresentsRemembered> present_;
    Duration presentLead_{};
    // How much later the last present ended than the lead foresaw. A frame late for its own work is not
    // counted: the frames after it are due on the grid again, not as late as it was.
    Duration shownAfterDue_{};
};

}  // namespace eng
