#pragma once
// The times between the frames a window shows, for the benchmark that sets them beside a reference SDL
// program drawing as many pictures of the same area (CORAL_FRAME_INTERVALS=1). A frame more than 17.5 ms
// after the one before missed a 60 Hz display's refresh; one over 33 ms missed two.
#include <chrono>
#include <string>

class FrameIntervals {
public:
    static constexpr double kMissedMs = 17.5, kHitchMs = 33.0;
    // On when the environment asks for the figures.
    static bool Wanted();
    // After every frame of the loop, shown anew or not (the screen holds a frame either way); `drawings` and
    // `pixels` are what the screen shows (the reference draws as many every frame).
    void Frame(long long drawings, long long pixels);
    // The frame of the loop just counted was presented anew (not the screen's last frame left standing).
    void Presented() { ++presented_; }
    // One line: frames shown, those more than 17.5 ms and more than 33 ms after the one before (the first
    // frame apart), the worst interval, the pictures and pixels of a shown frame on average, and how many of
    // the frames were presented anew, a second of the run.
    std::string Summary() const;

private:
    std::chrono::steady_clock::time_point last_{};
    bool any_ = false;
    std::chrono::steady_clock::time_point first_{};
    long long frames_ = 0, missed_ = 0, hitches_ = 0, drawings_ = 0, pixels_ = 0, presented_ = 0;
    double worstMs_ = 0;
};
