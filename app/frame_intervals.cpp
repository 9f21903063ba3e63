/*
 * Keeps running totals as the frame loop reports each frame, and turns them into averages and a
 * rate only when the summary is asked for.
 */
#include "app/frame_intervals.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

bool FrameIntervals::Wanted() {
    const char* on = std::getenv("CORAL_FRAME_INTERVALS");
    return on && std::strcmp(on, "1") == 0;
}

void FrameIntervals::Frame(long long drawings, long long pixels) {
    const auto now = std::chrono::steady_clock::now();
    // The first frame has none before it to measure from, so it only starts the clock.
    if (any_) {
        const double ms = std::chrono::duration<double, std::milli>(now - last_).count();
        // The two counts overlap: a 40 ms interval adds one to both.
        missed_ += ms > kMissedMs;
        hitches_ += ms > kHitchMs;
        worstMs_ = std::max(worstMs_, ms);
    }
    if (!any_) first_ = now;
    any_ = true;
    last_ = now;
    ++frames_;
    drawings_ += drawings;
    pixels_ += pixels;
}

std::string FrameIntervals::Summary() const {
    // At least 1, so a run without frames does not divide by zero.
    const double n = static_cast<double>(std::max<long long>(1, frames_));
    char line[256];
    const double seconds = std::chrono::duration<double>(last_ - first_).count();
    std::snprintf(line, sizeof line,
                  "frame intervals: %lld frames, %lld more than 17.5 ms apart, %lld more than 33 ms, worst %.1f ms; %.0f drawings of %.0f pixels a frame; %.1f presented a second",
                  frames_, missed_, hitches_, worstMs_, static_cast<double>(drawings_) / n, static_cast<double>(pixels_) / n,
                  seconds > 0 ? static_cast<double>(presented_) / seconds : 0.0);
    return line;
}
