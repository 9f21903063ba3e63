#pragma once
// The game's colours: one bright, warm-on-cool casual palette shared by blocks, items and interface.
#include <string>
#include <vector>

#include "presentation/art/paint.h"

namespace art {

struct NamedColor {
    std::string name;
    Color color;
};

// The block colours, in the order the block sprites are listed.
inline const std::vector<NamedColor>& BlockColors() {
    static const std::vector<NamedColor> colors = {
        {"coral", Hex(0xFF5A5F)}, {"orange", Hex(0xFF8A1F)}, {"yellow", Hex(0xFFD12E)},
        {"green", Hex(0x5CCB3A)}, {"teal", Hex(0x1CC7B8)},   {"blue", Hex(0x3A8DFF)},
        {"purple", Hex(0x9B5CF6)}, {"pink", Hex(0xFF5FA8)},
    };
    return colors;
}

inline const Color kGreyBlock = Hex(0x8D97A8);
inline const Color kGold = Hex(0xFFC21A);
inline const Color kGoldDeep = Hex(0xD98300);
inline const Color kNavy = Hex(0x0B1E45);
inline const Color kInk = Hex(0x2A1E3D);  // outlines of items and the hand

}  // namespace art
