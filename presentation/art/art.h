#pragma once
// The game's pictures, drawn by code: blocks, board cells and panels, currency and reward items, buttons,
// icons and effect particles. Each has a stable name under which the sprite manager loads it, and a size
// known without drawing it, so a sprite is painted only when something first draws it.
#include <string>
#include <vector>

#include "platform/image.h"

namespace art {

// Every name MakeArt knows, in catalogue order.
const std::vector<std::string>& ArtNames();

// Draws the named picture; an empty image for an unknown name.
eng::Image MakeArt(const std::string& name);

// A picture's size in pixels.
struct ArtSize {
    int width = 0, height = 0;
    bool Empty() const { return width <= 0 || height <= 0; }
};
// The size MakeArt paints the named picture at, known without painting it: the layout and the world sizes
// of sprites come from it, so a picture nothing draws is never painted. Empty for an unknown name.
ArtSize ArtPictureSize(const std::string& name);

// The nine-slice borders of a stretchable picture, in pixels of the picture: the corners outside them keep
// their size while the middle stretches. All zero for a picture that is not meant to stretch.
struct SliceBorders {
    int left = 0, top = 0, right = 0, bottom = 0;
    bool Sliced() const { return left > 0 || top > 0 || right > 0 || bottom > 0; }
};
SliceBorders ArtSlices(const std::string& name);

// How far inside the picture's edge its inner area starts, in pixels of the picture: where the board's cells,
// a slot's piece or a bar's fill belong. A nine-slice picture keeps this margin at its own pixel scale when it
// is stretched. Zero for pictures without an inner area.
int ArtPadding(const std::string& name);

}  // namespace art
