#pragma once
// The centres of a board's cells in world space, sorted into square buckets, so that the preview of a
// dragged piece and the fit test ask only about the few cells near a point instead of every cell. The
// answer is the same as a walk over every cell in the board's order with the same distance test.
#include "core/block_board.h"
#include "platform/math.h"
#include "platform/scene.h"

#include <vector>

class CellFinder {
public:
    // Bucket side in world units, a little under the cells' pitch: a circle of the fit or snap distance about
    // a point covers 2×2 buckets (3 along an axis only by a hair), each holding a cell or none. Any radius
    // may be asked.
    static constexpr float kBucket = 1.f;

    // Takes the cells' centres as they are now; the board is where the centres were read from.
    void Build(const eng::GameObject& board, const std::vector<eng::Ref<BlockBoard>>& cells);
    void Forget() { built_ = false; }
    // Built for these cells and the board has not moved, turned or scaled since.
    bool UpToDate(const eng::GameObject& board, const std::vector<eng::Ref<BlockBoard>>& cells) const;

    // Calls visit(cell) for every live cell whose centre is at most `radius` from p, in the board's order,
    // until visit returns true.
    template <class Visit>
    void ForEachWithin(eng::Vec2 p, float radius, Visit&& visit) const {
        Gather(p, radius);
        for (int i : near_) {
            BlockBoard* cell = entries_[static_cast<std::size_t>(i)].cell.get();
            if (cell && visit(cell)) return;
        }
    }

private:
    struct Entry {
        eng::Ref<BlockBoard> cell;
        eng::Vec2 centre;
    };
    // Fills near_ with the board-order indices of the cells whose centres are at most radius from p.
    void Gather(eng::Vec2 p, float radius) const;

    bool built_ = false;
    eng::Affine2 boardAt_{};
    const void* cellsData_ = nullptr;
    std::size_t cellCount_ = 0;
    std::vector<Entry> entries_;  // one per cell of the board, in its order (none kept for a missing cell)
    eng::Vec2 origin_{};          // lower-left corner of bucket (0, 0)
    int columns_ = 0, rows_ = 0;
    // The buckets, row-major, as runs of bucketed_: the entries of bucket b (in the board's order) are
    // bucketed_[bucketStart_[b] .. bucketStart_[b + 1]).
    struct Bucketed {
        int entry;
        eng::Vec2 centre;
    };
    std::vector<int> bucketStart_;
    std::vector<Bucketed> bucketed_;
    mutable std::vector<int> near_;
};
