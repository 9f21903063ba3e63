#pragma once
// The floating score shown where the last piece was placed: it rises and fades, then removes itself.
#include "platform/scene.h"

class SuspendedScript : public eng::ComponentOf<SuspendedScript> {
public:
    static constexpr float kRise = 1.f, kSeconds = 0.8f;

    int score() const { return score_; }
    void showScore(int score);

private:
    int score_ = 0;
};
