#include "core/rules/piece_deal.h"

#include "core/rules/piece_catalogue.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace rules {

PieceDeal::PieceDeal(std::span<const DealEntry> entries) {
    int end = 1;
    for (const DealEntry& e : entries) {
        // A weight that would carry the sum past an int cannot be drawn fairly; it is left out like a zero.
        if (e.weight < 1 || e.weight > std::numeric_limits<int>::max() - end) {
            leftOut_.push_back(e.id);
            continue;
        }
        end += e.weight;
        ids_.push_back(e.id);
        ends_.push_back(end);
    }
}

const PieceDeal& PieceDeal::Catalogue() {
    static const PieceDeal deal = [] {
        std::vector<DealEntry> entries;
        for (int id = 0; id < kPieceCount; ++id) entries.push_back({id, Template(id).weight});
        return PieceDeal(entries);
    }();
    return deal;
}

int PieceDeal::Pick(int draw) const {
    if (draw < 1 || draw >= DrawEnd()) return -1;
    const auto it = std::upper_bound(ends_.begin(), ends_.end(), draw);
    return ids_[static_cast<std::size_t>(it - ends_.begin())];
}

int WholeBetween(RandomSource& random, int minInclusive, int maxInclusive) {
    if (maxInclusive < minInclusive) return minInclusive;
    // Worked in double, as the gold draws always were, so a seed pays the same amounts.
    const double r = random.Value();
    const double step = std::floor(minInclusive + r * (static_cast<double>(maxInclusive) - minInclusive + 1));
    return static_cast<int>(std::min(step, static_cast<double>(maxInclusive)));
}

}  // namespace rules
