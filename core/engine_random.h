#pragma once
// The rules' chance drawn from the game's one shared stream, so that a seed replays a whole run.
#include "core/rules/random_source.h"
#include "platform/random.h"

class EngineRandom final : public rules::RandomSource {
public:
    int Range(int minInclusive, int maxExclusive) override { return eng::Random::Range(minInclusive, maxExclusive); }
    float Value() override { return eng::Random::Value(); }
};
