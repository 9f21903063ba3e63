// Writes a contact sheet of the whole art catalogue: every picture on a navy backdrop (the game's own
// colours) in a grid of 200-pixel tiles, scaled down to fit. For looking the art over in one image.
// Usage: coral_art_sheet OUT.png
#include "platform/image.h"
#include "presentation/art/art.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUT.png\n", argv[0]);
        return 2;
    }
    constexpr int tile = 200, columns = 8;
    const auto& names = art::ArtNames();
    const int count = static_cast<int>(names.size());
    eng::Image sheet(tile * columns, tile * ((count + columns - 1) / columns), {18, 44, 88, 255});
    for (int i = 0; i < count; ++i) {
        eng::Image image = art::MakeArt(names[static_cast<std::size_t>(i)]);
        const int factor = (std::max(image.width, image.height) + tile - 9) / (tile - 8);
        if (factor > 1) image = eng::Downsample(image, factor);
        const int ox = (i % columns) * tile + (tile - image.width) / 2;
        const int oy = (i / columns) * tile + (tile - image.height) / 2;
        for (int y = 0; y < image.height; ++y)
            for (int x = 0; x < image.width; ++x) {
                const eng::Rgba8 s = image.At(x, y);
                eng::Rgba8& d = sheet.At(ox + x, oy + y);
                auto mix = [&](int src, int dst) { return static_cast<std::uint8_t>((src * s.a + dst * (255 - s.a)) / 255); };
                d = {mix(s.r, d.r), mix(s.g, d.g), mix(s.b, d.b), 255};
            }
    }
    if (!eng::WritePng(sheet, argv[1])) {
        std::fprintf(stderr, "coral_art_sheet: cannot write %s\n", argv[1]);
        return 1;
    }
    std::printf("%d pictures in %s\n", count, argv[1]);
    return 0;
}
