#pragma once
// The weighted deal: a draw b from 1 up to (not including) 1 + the sum of the weights picks the piece
// whose run of the weights holds b. The runs are kept as their cumulative ends, so a pick is one binary
// search rather than a walk over every template.
#include "core/rules/random_source.h"

#include <span>
#include <string>
#include <vector>

namespace rules {

struct DealEntry {
    int id = 0;
    int weight = 0;
};

class PieceDeal {
public:
    PieceDeal() = default;  // deals nothing
    // Entries in the order given; one with a weight below 1 takes no part, and is named in LeftOut().
    explicit PieceDeal(std::span<const DealEntry> entries);
    // Every piece of the catalogue with its own weight, in identifier order: the game's deal.
    static const PieceDeal& Catalogue();

    // One past the highest draw: the deal draws b in [1, DrawEnd()). 1 when nothing can be dealt.
    int DrawEnd() const { return ends_.empty() ? 1 : ends_.back(); }
    // The identifier a draw picks, -1 for a draw outside [1, DrawEnd()).
    int Pick(int draw) const;
    // One draw from the stream, as the tray deals a slot.
    int Draw(RandomSource& random) const { return Pick(random.Range(1, DrawEnd())); }
    const std::vector<int>& LeftOut() const { return leftOut_; }

private:
    std::vector<int> ids_;
    std::vector<int> ends_;  // ends_[i]: one past the last draw that picks ids_[i]
    std::vector<int> leftOut_;
};

}  // namespace rules
