#pragma once
// The inside of the art catalogue: each group of pictures adds its entries to one list.
#include <functional>
#include <string>
#include <vector>

#include "presentation/art/art.h"

namespace art {

struct ArtEntry {
    std::string name;
    ArtSize size;  // what `make` paints at
    std::function<eng::Image()> make;
    SliceBorders slices{};
    int padding = 0;
};
using ArtList = std::vector<ArtEntry>;

void AddBlockArt(ArtList& list);   // blocks and board cells
void AddBoardArt(ArtList& list);   // board panel, background, tray and hold slots
void AddItemArt(ArtList& list);    // gifts, coin, banknote, gem, star, energy
void AddButtonArt(ArtList& list);  // pill and round buttons, progress bar
void AddIconArt(ArtList& list);    // white interface glyphs and the hammer
void AddWidgetArt(ArtList& list);  // lucky wheel, pointing hand, spinner, particles
void AddScoreGlyphArt(ArtList& list);  // the floating score's digits and plus sign

}  // namespace art
