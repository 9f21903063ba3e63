#pragma once
// A picture in memory: RGBA, 8 bits a channel, straight (not premultiplied) alpha, rows top to bottom.
#include <cstdint>
#include <string>
#include <vector>

namespace eng {

struct Rgba8 {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;
};

struct Image {
    int width = 0;
    int height = 0;
    std::vector<Rgba8> pixels;  // width * height

    Image() = default;
    Image(int w, int h, Rgba8 fill = {}) : width(w), height(h), pixels(static_cast<std::size_t>(w) * h, fill) {}
    Rgba8& At(int x, int y) { return pixels[static_cast<std::size_t>(y) * width + x]; }
    const Rgba8& At(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
    bool Empty() const { return width <= 0 || height <= 0; }
};

// Writes a PNG (no external library needed). False on I/O failure.
bool WritePng(const Image& image, const std::string& path);

}  // namespace eng
