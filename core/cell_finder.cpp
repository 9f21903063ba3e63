/*
 * Answers which cells lie near a point without measuring the distance to each one. Building sorts
 * the centres into a grid of square buckets stored as one flat array; a query walks the few
 * buckets its circle touches, tests the exact distance and puts the hits back into board order.
 * The owner checks whether the index is still current before it asks, and rebuilds it if not.
 */
#include "core/cell_finder.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {
// A centre rounded to the far side of a bucket edge is still looked for: circles are widened by this much.
constexpr float kEdgeSlack = 1e-3f;

// Compares bits, so a transform that differs only in the sign of a zero counts as moved; that
// costs one needless rebuild.
bool SameAffine(const eng::Affine2& a, const eng::Affine2& b) { return std::memcmp(&a, &b, sizeof a) == 0; }
}  // namespace

void CellFinder::Build(const eng::GameObject& board, const std::vector<eng::Ref<BlockBoard>>& cells) {
    entries_.clear();
    for (const auto& ref : cells)
        if (BlockBoard* cell = ref.get()) entries_.push_back({ref, cell->gameObject()->position().xy()});
    eng::Vec2 low{0, 0}, high{0, 0};
    // The box starts at a real centre; starting at (0, 0) would stretch the grid to the world
    // origin for a board lying far from it.
    if (!entries_.empty()) low = high = entries_.front().centre;
    for (const Entry& e : entries_) {
        low = {std::min(low.x, e.centre.x), std::min(low.y, e.centre.y)};
        high = {std::max(high.x, e.centre.x), std::max(high.y, e.centre.y)};
    }
    origin_ = low;
    // The + 1 gives the highest centre a bucket: centres from -4.5 to 4.5 make floor(9) + 1 = 10
    // columns.
    columns_ = static_cast<int>(std::floor((high.x - low.x) / kBucket)) + 1;
    rows_ = static_cast<int>(std::floor((high.y - low.y) / kBucket)) + 1;
    const std::size_t bucketCount = static_cast<std::size_t>(columns_) * static_cast<std::size_t>(rows_);
    std::vector<std::size_t> bucketOf(entries_.size());
    bucketStart_.assign(bucketCount + 1, 0);
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        const eng::Vec2 c = entries_[i].centre;
        const int bx = std::clamp(static_cast<int>(std::floor((c.x - origin_.x) / kBucket)), 0, columns_ - 1);
        const int by = std::clamp(static_cast<int>(std::floor((c.y - origin_.y) / kBucket)), 0, rows_ - 1);
        bucketOf[i] = static_cast<std::size_t>(by * columns_ + bx);
        // Counted one slot ahead so that the running sum turns counts into starts: counts 2, 0, 1
        // are held as 0, 2, 0, 1 and become 0, 2, 2, 3.
        ++bucketStart_[bucketOf[i] + 1];
    }
    for (std::size_t b = 0; b < bucketCount; ++b) bucketStart_[b + 1] += bucketStart_[b];
    bucketed_.resize(entries_.size());
    // One write position per bucket, beginning at its start; filling in entry order keeps each
    // bucket in board order.
    std::vector<int> filled(bucketStart_.begin(), bucketStart_.end() - 1);
    for (std::size_t i = 0; i < entries_.size(); ++i)
        bucketed_[static_cast<std::size_t>(filled[bucketOf[i]]++)] = {static_cast<int>(i), entries_[i].centre};
    boardAt_ = board.LocalToWorld();
    cellsData_ = cells.data();
    cellCount_ = cells.size();
    built_ = true;
}

// Only the board's own transform and the list's address and length are compared. After moving or
// replacing a single cell, call Forget.
bool CellFinder::UpToDate(const eng::GameObject& board, const std::vector<eng::Ref<BlockBoard>>& cells) const {
    return built_ && cellsData_ == cells.data() && cellCount_ == cells.size() && SameAffine(boardAt_, board.LocalToWorld());
}

void CellFinder::Gather(eng::Vec2 p, float radius) const {
    // near_ is shared by all queries of this finder, so a visit callback must not start another
    // query on it.
    near_.clear();
    if (entries_.empty() || !std::isfinite(p.x) || !std::isfinite(p.y)) return;
    const float reach = radius + kEdgeSlack;
    // Bucket numbers by truncation: below zero that rounds up, which only looks at one bucket more.
    auto range = [&](float at, float origin, int count, int& from, int& to) {
        // For p.x 3.2, origin 0 and radius 0.6, lo is 2.599 and hi 3.801, so columns 2 to 3 are
        // searched. Limits are applied before the cast, since a float too large for int has no
        // defined conversion.
        const float lo = (at - reach - origin) / kBucket, hi = (at + reach - origin) / kBucket;
        if (hi < 0 || lo >= static_cast<float>(count)) return false;
        from = lo <= 0 ? 0 : static_cast<int>(lo);
        to = hi >= static_cast<float>(count - 1) ? count - 1 : static_cast<int>(hi);
        return true;
    };
    int x0, x1, y0, y1;
    if (!range(p.x, origin_.x, columns_, x0, x1) || !range(p.y, origin_.y, rows_, y0, y1)) return;
    for (int by = y0; by <= y1; ++by) {
        const std::size_t row = static_cast<std::size_t>(by * columns_);
        const int* start = bucketStart_.data() + row;
        // Buckets of a row lie side by side, so columns x0 to x1 form a single run; the extra last
        // element of bucketStart_ ends the run of the very last bucket.
        for (int k = start[x0], end = start[x1 + 1]; k < end; ++k) {
            const Bucketed& b = bucketed_[static_cast<std::size_t>(k)];
            if (eng::Distance(p, b.centre) <= radius) near_.push_back(b.entry);
        }
    }
    // Near a point there is mostly one cell, or none.
    if (near_.size() > 1) std::sort(near_.begin(), near_.end());
}
