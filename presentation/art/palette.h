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

// The banknote colour of each currency index, in the order of the currency table.
inline const std::vector<Color>& CurrencyNoteColors() {
    static const std::vector<Color> colors = {
        Hex(0x4F8FD8), Hex(0x3FA3C9), Hex(0x43C466), Hex(0x8C7BD6), Hex(0x3DB5A4), Hex(0xB06FD0), Hex(0x5A7FE0),
        Hex(0xE0607A), Hex(0xE58A3A), Hex(0x3FB0A0), Hex(0x6D8FE8), Hex(0x5C9BE0), Hex(0xD9645A), Hex(0xE07E5A),
        Hex(0x4FAF6A), Hex(0x3CA58C), Hex(0x8A9A3F), Hex(0x3FAF78), Hex(0xE0A03A), Hex(0x5BA5E0), Hex(0x48B07A),
        Hex(0x9A7AD0), Hex(0xC9925A), Hex(0x6AB04F), Hex(0x58A86E), Hex(0xCC8A3A), Hex(0x6E90E8), Hex(0x6B9AE3),
        Hex(0x6F95E6), Hex(0x5F87D8), Hex(0x6A92E2), Hex(0xCF6F8A), Hex(0x4C8FC9), Hex(0x9F4D6A), Hex(0x4FA88C),
    };
    return colors;
}

}  // namespace art

