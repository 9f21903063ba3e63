#pragma once
// The stamina panel: the step count, the countdown to the next regenerated step, and the regeneration
// itself (one step per 10 minutes while the count is below the limit).
#include "platform/scene.h"
#include "platform/ui.h"

#include <string>

class PhysicalScript : public eng::ComponentOf<PhysicalScript> {
public:
    static constexpr int kSecondsPerStep = 600;
    static constexpr float kClockTextY = 32.f;

    eng::Ref<eng::GameObject> physicalBg, physicalClock;  // shown only while regenerating
    eng::Ref<eng::Text> physicalClockText;
    eng::Ref<eng::Text> physicalTitleText;
    eng::Ref<eng::Text> physicalNumberText;

    void Start() override;
    void physicalTimer();
    // Spends one step here and shows it. A move spends its step in the model and stores it with the move;
    // the panel then only shows it (ShowStepSpent).
    void reducePhysical();
    // Shows the stored count after a step was spent, and starts the countdown when the count has just gone
    // below the limit with none running.
    void ShowStepSpent();
    void rewardPhysical(int value);

    void OnCloned(const eng::CloneMap& map) override {
        map.Remap(physicalBg);
        map.Remap(physicalClock);
        map.Remap(physicalClockText);
        map.Remap(physicalTitleText);
        map.Remap(physicalNumberText);
    }

private:
    void ShowCount(int count);
    void SetTextsY(float y);
    void StartRegenerationNow();
};
