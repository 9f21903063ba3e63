#pragma once
// The shape of the screen, which picks the layout presets: the longer side over the shorter one.

// Large2: taller than 2:1; Equal2: exactly 2:1; Normal: between the tablet bound and 2:1; Tablet: up to
// the tablet bound (1.5 unless a component sets its own).
enum class RatioClass { Normal, Large2, Equal2, Tablet };

class RatioResolution {
public:
    // The longer side of the screen in pixels divided by the shorter; the orientation does not matter.
    static float GetResolution();
    static RatioClass Classify(float ratio, float tabletBound = kTabletBound);
    static RatioClass Current(float tabletBound = kTabletBound) { return Classify(GetResolution(), tabletBound); }
    static constexpr float kTabletBound = 1.5f;
};
