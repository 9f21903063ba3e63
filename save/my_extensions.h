#pragma once
// Small helpers over the game's lists.
#include "platform/random.h"

#include <utility>

namespace MyExtensions {
// Shuffles a random-access list in place, every order equally likely (Fisher-Yates). Draws from the shared
// generator, so a seeded run shuffles the same way every time.
template <typename List>
void Shuffle(List& list) {
    using std::swap;
    for (auto n = list.size(); n > 1; --n) {
        const auto k = static_cast<decltype(n)>(eng::Random::Range(0, static_cast<int>(n)));
        swap(list[k], list[n - 1]);
    }
}
}  // namespace MyExtensions
