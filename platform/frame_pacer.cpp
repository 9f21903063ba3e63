/*
 * Keeps a due time and works back from it, using the measured costs of drawn frames.
 * NoteDrawnFrame feeds the estimates, StartTime and ShowTime subtract them from the due time, and
 * Advance or Restart then moves that time on.
 */
#include "platform/frame_pacer.h"

#include <algorithm>

namespace eng {

template <int N>
void FramePacer::Remembered<N>::Add(Duration d) {
    values[static_cast<std::size_t>(next)] = std::max(d, Duration::zero());
    // Once N values are held, the next one overwrites the oldest.
    next = (next + 1) % N;
    count = std::min(count + 1, N);
}

template <int N>
FramePacer::Duration FramePacer::Remembered<N>::Slowest() const {
    return count > 0 ? *std::max_element(values.begin(), values.begin() + count) : Duration::zero();
}

template <int N>
FramePacer::Duration FramePacer::Remembered<N>::Median() const {
    if (count == 0) return Duration::zero();
    std::array<Duration, N> sorted = values;
    // Reorders a copy, since the ring's order decides which value is replaced next. With 8 values
    // this picks index 4, the fifth smallest.
    std::nth_element(sorted.begin(), sorted.begin() + count / 2, sorted.begin() + count);
    return sorted[static_cast<std::size_t>(count / 2)];
}

FramePacer::Duration FramePacer::WorkEstimate() const { return std::min(work_.Slowest(), kLongestLead); }

FramePacer::Duration FramePacer::PresentEstimate() const { return presentLead_; }

FramePacer::Clock::time_point FramePacer::StartTime() const {
    return due_ - std::min(WorkEstimate() + PresentEstimate(), kLongestLead);
}

FramePacer::Clock::time_point FramePacer::ShowTime(FrameShown shown) const {
    return shown == FrameShown::Presented ? due_ - PresentEstimate() : due_ + shownAfterDue_;
}

void FramePacer::NoteDrawnFrame(Duration work, Duration present) {
    // Must be read before Add raises the count.
    const bool first = present_.count == 0;
    work_.Add(work);
    present_.Add(present);
    const Duration wanted = std::min(present_.Median(), kLongestLead);
    // The first present is all there is to go by; after it the lead moves a step a frame.
    if (first) {
        presentLead_ = wanted;
        shownAfterDue_ = Duration::zero();
        return;
    }
    // Measured against the lead this frame used, so it must come before the lead moves: a 5 ms
    // present against a 3 ms lead gives +2 ms.
    shownAfterDue_ = std::clamp(present - presentLead_, -kLongestLead, kLongestLead);
    presentLead_ = std::clamp(wanted, presentLead_ - kLeadStep, presentLead_ + kLeadStep);
}

void FramePacer::Advance(Clock::time_point now) {
    due_ += kPeriod;
    // Due at 100 ms and ended at 120 ms: 116 has passed, so the next is due at 136.
    if (due_ < now) due_ = now + kPeriod;
}

void FramePacer::Restart(Clock::time_point now) { due_ = now + std::min(WorkEstimate() + PresentEstimate(), kLongestLead); }

}  // namespace eng
