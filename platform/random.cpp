// xoshiro256** seeded through splitmix64: small, fast and the same on every compiler and library, so a
// seed replays a run exactly (the standard distributions differ between library versions).
#include "platform/random.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <random>

namespace eng::Random {
namespace {
struct State {
    std::uint64_t s[4];
};

std::uint64_t SplitMix(std::uint64_t& x) {
    std::uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

State Seeded(std::uint64_t seed) {
    State st;
    for (auto& word : st.s) word = SplitMix(seed);
    return st;
}

State& Shared() {
    // Unseeded runs differ from each other, as a player expects.
    static State st = Seeded(std::random_device{}() ^
                             static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
    return st;
}

std::uint64_t Rotl(std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }
}  // namespace

void Seed(std::uint64_t seed) { Shared() = Seeded(seed); }

std::uint64_t Next() {
    auto& s = Shared().s;
    const std::uint64_t result = Rotl(s[1] * 5, 7) * 9;
    const std::uint64_t t = s[1] << 17;
    s[2] ^= s[0];
    s[3] ^= s[1];
    s[1] ^= s[2];
    s[0] ^= s[3];
    s[2] ^= t;
    s[3] = Rotl(s[3], 45);
    return result;
}

int Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    const std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) - minInclusive);
    // Rejecting the top partial block keeps every value equally likely.
    const std::uint64_t limit = UINT64_MAX - UINT64_MAX % span;
    std::uint64_t draw;
    do {
        draw = Next();
    } while (draw >= limit);
    return static_cast<int>(minInclusive + static_cast<std::int64_t>(draw % span));
}

float Value() {
    // 24 bits fill a float's mantissa exactly; dividing by 2^24 - 1 makes both 0 and 1 reachable.
    constexpr float kTop = static_cast<float>((1u << 24) - 1);
    return static_cast<float>(Next() >> 40) / kTop;
}

float Range(float minInclusive, float maxInclusive) {
    const float v = minInclusive + (maxInclusive - minInclusive) * Value();
    // Rounding may step a hair past the end; the range is closed, never wider.
    if (minInclusive <= maxInclusive) return std::clamp(v, minInclusive, maxInclusive);
    return std::clamp(v, maxInclusive, minInclusive);
}

}  // namespace eng::Random
