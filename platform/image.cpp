#include "platform/image.h"

#include <algorithm>
#include <array>
#include <fstream>

#include <zlib.h>

namespace eng {
namespace {

// zlib's middle level: a full-screen screenshot of the game shrinks about fourteen-fold, well faster than level 9.
constexpr int kCompressionLevel = 6;

void PutBigEndian32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    out.push_back(static_cast<std::uint8_t>(v >> 24));
    out.push_back(static_cast<std::uint8_t>(v >> 16));
    out.push_back(static_cast<std::uint8_t>(v >> 8));
    out.push_back(static_cast<std::uint8_t>(v));
}

void PutChunk(std::vector<std::uint8_t>& out, const char type[5], const std::vector<std::uint8_t>& body) {
    PutBigEndian32(out, static_cast<std::uint32_t>(body.size()));
    const std::size_t typeAt = out.size();
    out.insert(out.end(), type, type + 4);
    out.insert(out.end(), body.begin(), body.end());
    const uLong crc = crc32(crc32(0L, Z_NULL, 0), out.data() + typeAt, static_cast<uInt>(body.size() + 4));
    PutBigEndian32(out, static_cast<std::uint32_t>(crc));
}

// The image rows as a zlib stream; empty when zlib cannot make one.
std::vector<std::uint8_t> Deflate(const std::vector<std::uint8_t>& raw) {
    uLongf size = compressBound(static_cast<uLong>(raw.size()));
    std::vector<std::uint8_t> out(size);
    if (compress2(out.data(), &size, raw.data(), static_cast<uLong>(raw.size()), kCompressionLevel) != Z_OK) return {};
    out.resize(size);
    return out;
}

}  // namespace

std::vector<std::uint8_t> EncodePng(const Image& image) {
    if (image.Empty() || image.pixels.size() != static_cast<std::size_t>(image.width) * image.height) return {};
    std::vector<std::uint8_t> raw;
    raw.reserve(static_cast<std::size_t>(image.height) * (1 + 4 * static_cast<std::size_t>(image.width)));
    // Each row after the first as its difference from the row above (filter type Up): the screen's
    // gradients and flat panels turn into runs of zeros, which deflate well.
    for (int y = 0; y < image.height; ++y) {
        raw.push_back(y == 0 ? 0 : 2);
        for (int x = 0; x < image.width; ++x) {
            const Rgba8& p = image.At(x, y);
            if (y == 0) {
                raw.insert(raw.end(), {p.r, p.g, p.b, p.a});
                continue;
            }
            const Rgba8& up = image.At(x, y - 1);
            raw.insert(raw.end(), {static_cast<std::uint8_t>(p.r - up.r), static_cast<std::uint8_t>(p.g - up.g),
                                   static_cast<std::uint8_t>(p.b - up.b), static_cast<std::uint8_t>(p.a - up.a)});
        }
    }

    std::vector<std::uint8_t> png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    std::vector<std::uint8_t> header;
    PutBigEndian32(header, static_cast<std::uint32_t>(image.width));
    PutBigEndian32(header, static_cast<std::uint32_t>(image.height));
    header.insert(header.end(), {8, 6, 0, 0, 0});  // 8 bits, RGBA, deflate, adaptive filters, no interlace
    PutChunk(png, "IHDR", header);
    const std::vector<std::uint8_t> data = Deflate(raw);
    if (data.empty()) return {};
    PutChunk(png, "IDAT", data);
    PutChunk(png, "IEND", {});
    return png;
}

bool WritePng(const Image& image, const std::string& path) {
    const std::vector<std::uint8_t> png = EncodePng(image);
    if (png.empty()) return false;
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    if (!file) return false;
    file.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    return static_cast<bool>(file);
}

Image Downsample(const Image& image, int factor) {
    if (factor < 2) return image;
    Image out(image.width / factor, image.height / factor);
    const int area = factor * factor;
    for (int y = 0; y < out.height; ++y) {
        for (int x = 0; x < out.width; ++x) {
            std::uint32_t r = 0, g = 0, b = 0, a = 0;
            for (int sy = 0; sy < factor; ++sy) {
                const Rgba8* row = &image.At(x * factor, y * factor + sy);
                for (int sx = 0; sx < factor; ++sx) {
                    const Rgba8& p = row[sx];
                    r += p.r * p.a;
                    g += p.g * p.a;
                    b += p.b * p.a;
                    a += p.a;
                }
            }
            Rgba8& o = out.At(x, y);
            if (a == 0) continue;
            o.r = static_cast<std::uint8_t>((r + a / 2) / a);
            o.g = static_cast<std::uint8_t>((g + a / 2) / a);
            o.b = static_cast<std::uint8_t>((b + a / 2) / a);
            o.a = static_cast<std::uint8_t>((a + area / 2) / area);
        }
    }
    return out;
}

}  // namespace eng
