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

// Encodes a PNG (8-bit RGBA, deflate-compressed by zlib) in memory. Empty for an empty image.
std::vector<std::uint8_t> EncodePng(const Image& image);
// Writes a PNG. False on I/O failure (leaving no part-written file), an empty image or a path that is no
// place for a picture.
bool WritePng(const Image& image, const std::string& path);
// Why no picture may be written at `path` ("it is a folder", ...), or "" when the path is a plain file or
// names nothing yet in a folder that is there. A pipe would hold the writer until something reads it (for good, when nothing does),
// and a device or a socket would take the picture's bytes somewhere else.
std::string PictureTargetProblem(const std::string& path);

// Shrinks by a whole factor with a box filter, averaging colours weighted by alpha so that transparent
// pixels do not darken edges. The size is rounded down; a factor below 2 returns a copy.
Image Downsample(const Image& image, int factor);

}  // namespace eng
