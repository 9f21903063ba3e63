#pragma once
// Where the rules get their chance from. The game hands them its one shared, seedable stream, so a seed
// replays a whole run; tests hand them a scripted one.

namespace rules {

class RandomSource {
public:
    virtual ~RandomSource() = default;
    // Uniform integer in [minInclusive, maxExclusive); minInclusive when the range is empty.
    virtual int Range(int minInclusive, int maxExclusive) = 0;
    // Uniform float in the closed range [0, 1].
    virtual float Value() = 0;
};

// floor(min + r * (max - min + 1)) for a fresh r in [0, 1], the way the game draws its gold amounts; the
// one draw r = 1 that would give max + 1 gives max.
int WholeBetween(RandomSource& random, int minInclusive, int maxInclusive);

}  // namespace rules
