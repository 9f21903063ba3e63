/*
 * Runs a board as a whole: it empties the cells for a new game, shows or hides one cell by its
 * index, and plays the grey sweep that ends a game. Two results worked out from the cell list, the
 * cell finder and the plain-grid answer, are kept between calls and dropped by Reset. The block
 * scale is measured by a routine that Reset starts, so it is not up to date until that routine's
 * delay has passed.
 */
#include "core/board_container.h"

#include "core/game_manager.h"
#include "core/play_events.h"
#include "save/my_extensions.h"
#include "platform/log.h"
#include "platform/time.h"
#include "platform/timer.h"

#include <string>

void BoardContainer::Reset() {
    cells_.Forget();
    grid_ = {};
    StartRoutine(SetBlockScale());
    eng::SpritePtr filled = play_events::BoardLook(0);
    for (auto& cell : blocks) {
        if (!cell) continue;
        cell->VisibleBlock(false);
        cell->VisibleHightLight(false);
        if (cell->block) cell->block->sprite = filled;  // undoes the grey of the last game-over sweep
    }
}

const CellFinder& BoardContainer::Cells() {
    if (!cells_.UpToDate(*gameObject(), blocks)) cells_.Build(*gameObject(), blocks);
    return cells_;
}

// The answer is kept for one list address, count and size, so cells exchanged inside the same
// storage go unnoticed until Reset.
bool BoardContainer::IsPlainGrid(int width, int height) {
    if (grid_.cells == blocks.data() && grid_.count == blocks.size() && grid_.width == width && grid_.height == height)
        return grid_.plain;
    // Stored as false first, so every early return below leaves a remembered no.
    grid_ = {blocks.data(), blocks.size(), width, height, false};
    const std::size_t n = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
    if (width <= 0 || height <= 0 || blocks.size() != n || allBlocksInBoard.size() != n) return false;
    for (std::size_t i = 0; i < n; ++i) {
        const BlockBoard* cell = blocks[i].get();
        if (!cell || cell != allBlocksInBoard[i].get()) return false;
        // Row by row order: at width 10, index 23 must hold x 3 and y 2.
        if (cell->blockIndex != static_cast<int>(i) || cell->x != static_cast<int>(i) % width ||
            cell->y != static_cast<int>(i) / width)
            return false;
    }
    grid_.plain = true;
    return true;
}

eng::Routine BoardContainer::SetBlockScale() {
    co_await eng::WaitSeconds{kMeasureDelaySeconds};
    if (!blockPrefab || !placeBlockPoint) co_return;
    // Keeping the world size makes the local scale relative to the new parent.
    blockPrefab->SetParent(placeBlockPoint.get(), eng::WorldPositionStays::Yes);
    blockScale = blockPrefab->localScale().x * gameObject()->localScale().x;
}

BlockBoard* BoardContainer::VisibleBlock(int index, bool visible) {
    if (index < 0 || index >= static_cast<int>(allBlocksInBoard.size()) || !allBlocksInBoard[index]) {
        eng::Log::Warning("Board " + gameObject()->name() + " has no cell " + std::to_string(index));
        return nullptr;
    }
    BlockBoard* cell = allBlocksInBoard[static_cast<std::size_t>(index)].get();
    cell->VisibleBlock(visible);
    // A preview may have left the block half transparent; this makes it opaque white again.
    if (visible)
        cell->ShowPlaceBlock(true);
    else
        eng::Log::Info("Hide 4");
    return cell;
}

eng::Routine BoardContainer::GameOver() {
    // A copy is shuffled because IsPlainGrid depends on the order of blocks.
    std::vector<eng::Ref<BlockBoard>> order = blocks;
    MyExtensions::Shuffle(order);
    GameManager::Instance()->VisibleButton(false);
    eng::SpritePtr grey = play_events::BoardLook(1);
    // Each filled cell greys 0.02 s after the one before, counted from the start of the sweep so that the
    // pace does not depend on the frame rate (a frame may grey more than one cell).
    const double start = eng::Time::time();
    int greyed = 0;
    for (auto& cell : order) {
        if (!cell || cell->CanPlace()) continue;
        if (cell->block) cell->block->sprite = grey;
        // If the routine wakes at 0.05 s, the second cell (due 0.04) passes without waiting and
        // the third waits until 0.06.
        const double due = start + kSweepStepSeconds * ++greyed;
        if (eng::Time::time() < due) co_await eng::WaitSeconds{static_cast<float>(due - eng::Time::time())};
    }
    Timer::Schedule(this, kPopupDelaySeconds, [] { GameManager::Instance()->GameOver(); });
}

void BoardContainer::ShakeBoard() {
    if (shake) shake->PlayDefault();
}
