#pragma once
// Uniform random draws. One seed makes a whole run repeatable.
#include <cstdint>

namespace eng::Random {
void Seed(std::uint64_t seed);
// Uniform integer in [minInclusive, maxExclusive); returns minInclusive when the range is empty.
int Range(int minInclusive, int maxExclusive);
// Uniform float in the closed range [minInclusive, maxInclusive].
float Range(float minInclusive, float maxInclusive);
// Uniform float in the closed range [0, 1].
float Value();
// A fresh 64-bit draw, for seeding a generator of one's own from the shared one.
std::uint64_t Next();
}  // namespace eng::Random
