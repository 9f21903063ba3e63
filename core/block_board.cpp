#include "core/block_board.h"

#include <algorithm>

namespace {
bool LineFull(const std::vector<eng::Ref<BlockBoard>>& line) {
    return std::none_of(line.begin(), line.end(), [](const eng::Ref<BlockBoard>& c) { return c && c->CanPlace(); });
}
void HighlightLine(const std::vector<eng::Ref<BlockBoard>>& line, bool visible,
                   const std::vector<eng::Ref<BlockBoard>>& except) {
    for (const auto& c : line) {
        if (!c) continue;
        if (std::find(except.begin(), except.end(), c) != except.end()) continue;
        c->VisibleHightLight(visible);
    }
}
}  // namespace

bool BlockBoard::CanPlace() const { return !block || !block->gameObject()->activeSelf(); }

bool BlockBoard::HighLight() const { return blockHightLight && blockHightLight->gameObject()->activeSelf(); }

void BlockBoard::VisibleBlock(bool visible) {
    if (block) block->gameObject()->SetActive(visible);
    if (!visible) VisibleHightLight(false);
    RefreshBackground();
}

void BlockBoard::ShowPlaceBlock(bool place) {
    if (!block) return;
    block->color = place ? eng::Color::White() : block->color.WithAlpha(0.5f);
    RefreshBackground();
}

void BlockBoard::SetBackgroundLook(const eng::SpritePtr& look) {
    if (!background) return;
    background->sprite = look;
    RefreshBackground();
}

void BlockBoard::RefreshBackground() {
    // A placed block covers its cell whole, so the empty cell under it is not drawn at all (a hundred of
    // them are a good part of a frame); a previewed block is see-through and shows it. Nor is a background
    // that only repeats what the board's picture shows there.
    if (!background) return;
    const bool covered = block && block->gameObject()->activeSelf() && block->color.a >= 1.f;
    const bool repeatsBoard = underlayLook && background->sprite == underlayLook;
    background->SetEnabled(!covered && !repeatsBoard);
}

void BlockBoard::VisibleHightLight(bool visible) {
    if (visible) {
        if (::BlockObj* square = BlockObj()) square->VisibleBlockDestroyLine(true);
    }
    if (blockHightLight) blockHightLight->gameObject()->SetActive(visible);
}

void BlockBoard::DestroyAnimation(bool /*destroy*/) {
    // No bombs lie on the boards of this game, so clearing a cell is only hiding its block.
    VisibleBlock(false);
}

bool BlockBoard::FullBlockCross1() const { return LineFull(blocksBoardCross1); }
bool BlockBoard::FullBlockCross2() const { return LineFull(blocksBoardCross2); }

bool BlockBoard::ShowBlocksCrossCanDestroy(const std::vector<eng::Ref<BlockBoard>>& except) {
    const bool full1 = FullBlockCross1();
    const bool full2 = FullBlockCross2();
    HighlightLine(blocksBoardCross1, full1, except);
    HighlightLine(blocksBoardCross2, full2, except);
    return full1 || full2;
}
