// A window's frames reach the screen on a steady grid: a cheap frame, a dear one and one that draws nothing
// all end at their due time, so the time between two of them is one period whatever each cost. The loop is
// played here on a clock of its own, with the costs each case gives its frames.
#include "platform/frame_pacer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

using namespace eng;
using namespace std::chrono_literals;

namespace {

using Clock = FramePacer::Clock;
using Duration = FramePacer::Duration;

struct FrameCost {
    bool drawn;
    Duration work;     // from the frame's start to its drawing issued
    Duration present;  // the present itself (none when nothing is drawn)
};

// The frames' ends (a present's end, or the end of a frame that showed nothing), the loop run as the game's
// runs it: wait for the start, work, hold until the show time, present, advance. A wait ends when asked.
std::vector<Clock::time_point> PlayFrames(const std::vector<FrameCost>& frames) {
    Clock::time_point now{};
    FramePacer pacer(now);
    std::vector<Clock::time_point> ends;
    for (const FrameCost& f : frames) {
        now = std::max(now, pacer.StartTime());
        const Clock::time_point began = now;
        now += f.work;
        const Clock::time_point ready = now;
        const FrameShown shown = f.drawn ? FrameShown::Presented : FrameShown::Nothing;
        now = std::max(now, pacer.ShowTime(shown));
        if (f.drawn) {
            now += f.present;
            pacer.NoteDrawnFrame(ready - began, f.present);
        }
        ends.push_back(now);
        pacer.Advance(now);
    }
    return ends;
}

std::vector<FrameCost> Repeat(const std::vector<FrameCost>& pattern, int times) {
    std::vector<FrameCost> frames;
    for (int i = 0; i < times; ++i) frames.insert(frames.end(), pattern.begin(), pattern.end());
    return frames;
}

TEST(FramePacerTest, FramesEndOnePeriodApartWhateverEachCost) {
    // Before, the next frame was due a period after the last one began, so a drawn frame after one that drew
    // nothing ended a present later: 16 + 1.5 ms, a refresh missed every other frame.
    const FrameCost drawn{true, 500us, 1500us};
    const FrameCost nothing{false, 100us, 0us};
    // Presents that turn five times faster at once: the first fast one shows early, as nothing can foresee
    // it, and the frames after come back to the grid half a millisecond a frame, never a whole jump late.
    std::vector<FrameCost> turningFast = Repeat({{true, 500us, 6000us}}, 40);
    const std::vector<FrameCost> fast = Repeat({{true, 500us, 1000us}, nothing}, 40);
    turningFast.insert(turningFast.end(), fast.begin(), fast.end());
    // A first frame that paints its pictures for long, and presents slowly, before cheap ones: the frames
    // after it start the grid again from its end, and none is later than a period after the one before.
    std::vector<FrameCost> longFirst = {{true, 14ms, 5ms}};
    const std::vector<FrameCost> cheap = Repeat({nothing, drawn}, 40);
    longFirst.insert(longFirst.end(), cheap.begin(), cheap.end());
    struct Case {
        std::string name;
        std::vector<FrameCost> frames;
        double shortestMs, longestMs;
        std::size_t firstChecked = 24;  // the frames before teach the pacer what a present costs
    };
    const std::vector<Case> cases = {
        {"every other frame drawn", Repeat({drawn, nothing}, 60), 15.95, 16.05},
        {"every frame drawn", Repeat({drawn}, 120), 15.95, 16.05},
        {"drawn frames of uneven cost", Repeat({{true, 300us, 1200us}, {true, 2500us, 1400us}, nothing, {true, 900us, 1300us}}, 30), 15.75, 16.25},
        {"long runs of nothing between drawn frames", Repeat({drawn, nothing, nothing, nothing, nothing, nothing}, 20), 15.95, 16.05},
        {"presents that turn faster at once", turningFast, 10.9, 16.55},
        {"a long first frame", longFirst, 11.0, 16.55, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<Clock::time_point> ends = PlayFrames(c.frames);
        // Every interval is the period, give or take the spread of the presents around their median.
        for (std::size_t i = c.firstChecked; i < ends.size(); ++i) {
            const double ms = std::chrono::duration<double, std::milli>(ends[i] - ends[i - 1]).count();
            ASSERT_LE(ms, c.longestMs) << "frame " << i;
            ASSERT_GE(ms, c.shortestMs) << "frame " << i;
        }
    }
}

TEST(FramePacerTest, AFrameStartsAsLateAsTheSlowestRecentFrameAllows) {
    Clock::time_point now{};
    FramePacer pacer(now);
    EXPECT_EQ(pacer.StartTime(), now) << "nothing known yet: the frame starts at its due time";
    const std::vector<Duration> presents = {1ms, 1ms, 9ms, 1ms, 2ms};  // one slow present is not the rule
    for (Duration present : presents) pacer.NoteDrawnFrame(3ms, present);
    pacer.NoteDrawnFrame(5ms, 1ms);
    EXPECT_EQ(pacer.WorkEstimate(), 5ms);
    EXPECT_EQ(pacer.PresentEstimate(), 1ms);
    EXPECT_EQ(pacer.StartTime(), pacer.Due() - 6ms);
    EXPECT_EQ(pacer.ShowTime(FrameShown::Presented), pacer.Due() - 1ms);
    EXPECT_EQ(pacer.ShowTime(FrameShown::Nothing), pacer.Due());

    // A slow frame is remembered for a while, then forgotten.
    for (int i = 0; i < FramePacer::kWorksRemembered - 1; ++i) pacer.NoteDrawnFrame(2ms, 1ms);
    EXPECT_EQ(pacer.WorkEstimate(), 5ms);
    pacer.NoteDrawnFrame(2ms, 1ms);
    EXPECT_EQ(pacer.WorkEstimate(), 2ms);

    // However slow the frames, none starts more than the longest lead before it is due.
    pacer.NoteDrawnFrame(400ms, 30ms);
    EXPECT_EQ(pacer.WorkEstimate(), FramePacer::kLongestLead);
    EXPECT_EQ(pacer.StartTime(), pacer.Due() - FramePacer::kLongestLead);
}

TEST(FramePacerTest, ALateFrameKeepsTheGridOrStartsItAgain) {
    struct Case {
        std::string name;
        Duration endedAfterDue;
        Duration nextDueAfterTheLast;  // from the due time of the frame that ended
    };
    const std::vector<Case> cases = {
        {"on time", 0us, FramePacer::kPeriod},
        {"early", -2ms, FramePacer::kPeriod},
        {"late by less than a period: the next frame is still due on the grid", 10ms, FramePacer::kPeriod},
        {"late by more than a period: no frames back to back to catch up", 40ms, 40ms + FramePacer::kPeriod},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Clock::time_point due = Clock::time_point{} + 1s;
        FramePacer pacer(due);
        pacer.Advance(due + c.endedAfterDue);
        EXPECT_EQ(pacer.Due() - due, c.nextDueAfterTheLast);
    }
}

TEST(FramePacerTest, AfterAWaitTheNextFrameRunsAtOnce) {
    const Clock::time_point woke = Clock::time_point{} + 3s;
    FramePacer pacer(Clock::time_point{});
    pacer.NoteDrawnFrame(2ms, 1ms);
    pacer.Restart(woke);
    EXPECT_EQ(pacer.StartTime(), woke);
    EXPECT_EQ(pacer.ShowTime(FrameShown::Presented), woke + 2ms);
}

}  // namespace
