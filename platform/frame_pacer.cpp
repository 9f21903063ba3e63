#include "platform/frame_pacer.h"

#include <algorithm>

namespace eng {

FramePacer::Duration FramePacer::WorkEstimate() const {
    const int n = std::min(noted_, kRemembered);
    const Duration slowest = n > 0 ? *std::max_element(work_.begin(), work_.begin() + n) : Duration::zero();
    return std::min(slowest, kLongestLead);
}

FramePacer::Duration FramePacer::PresentEstimate() const {
    // The median: a present is held to end on time, so an estimate above most presents would show most
    // frames early and the next ones late.
    const int n = std::min(noted_, kRemembered);
    if (n == 0) return Duration::zero();
    std::array<Duration, kRemembered> sorted = present_;
    std::nth_element(sorted.begin(), sorted.begin() + n / 2, sorted.begin() + n);
    return std::min(sorted[static_cast<std::size_t>(n / 2)], kLongestLead);
}

FramePacer::Clock::time_point FramePacer::StartTime() const {
    return due_ - std::min(WorkEstimate() + PresentEstimate(), kLongestLead);
}

FramePacer::Clock::time_point FramePacer::ShowTime(FrameShown shown) const {
    return shown == FrameShown::Presented ? due_ - PresentEstimate() : due_;
}

void FramePacer::NoteDrawnFrame(Duration work, Duration present) {
    const auto slot = static_cast<std::size_t>(next_);
    work_[slot] = std::max(work, Duration::zero());
    present_[slot] = std::max(present, Duration::zero());
    next_ = (next_ + 1) % kRemembered;
    noted_ = std::min(noted_ + 1, kRemembered);
}

void FramePacer::Advance(Clock::time_point now) {
    due_ += kPeriod;
    if (due_ < now) due_ = now + kPeriod;
}

void FramePacer::Restart(Clock::time_point now) { due_ = now + std::min(WorkEstimate() + PresentEstimate(), kLongestLead); }

}  // namespace eng
