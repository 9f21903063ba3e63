/*
 * Turns pixels into a PNG byte stream and shrinks pictures. Encoding flattens the image into rows,
 * wraps them in a zlib stream of stored blocks, and frames that stream as checksummed chunks;
 * writing to disk reuses the in-memory encoder. Two checksums are involved: a CRC-32 for each
 * chunk and an Adler-32 over the raw rows.
 */
#include "platform/image.h"

#include <algorithm>
#include <array>
#include <fstream>

namespace eng {
namespace {

// Remainders for each byte value under the reflected CRC-32 polynomial, built once on first use so
// that Crc32 can advance a byte at a time instead of a bit at a time.
const std::array<std::uint32_t, 256>& CrcTable() {
    static const std::array<std::uint32_t, 256> table = [] {
        std::array<std::uint32_t, 256> t{};
        for (std::uint32_t n = 0; n < 256; ++n) {
            std::uint32_t c = n;
            for (int k = 0; k < 8; ++k) c = (c & 1u) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[n] = c;
        }
        return t;
    }();
    return table;
}

// The inversion on entry undoes the one on exit, so passing an earlier result as crc continues the
// checksum over further data.
std::uint32_t Crc32(const std::uint8_t* data, std::size_t size, std::uint32_t crc = 0) {
    crc = ~crc;
    for (std::size_t i = 0; i < size; ++i) crc = CrcTable()[(crc ^ data[i]) & 0xFFu] ^ (crc >> 8);
    return ~crc;
}

void PutBigEndian32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    out.push_back(static_cast<std::uint8_t>(v >> 24));
    out.push_back(static_cast<std::uint8_t>(v >> 16));
    out.push_back(static_cast<std::uint8_t>(v >> 8));
    out.push_back(static_cast<std::uint8_t>(v));
}

// The length counts the body only, while the CRC covers the type and the body. An empty body, as
// in IEND, still gets a length of 0 and a CRC over its four type letters.
void PutChunk(std::vector<std::uint8_t>& out, const char type[5], const std::vector<std::uint8_t>& body) {
    PutBigEndian32(out, static_cast<std::uint32_t>(body.size()));
    // An index rather than a pointer, because the inserts below may reallocate the buffer.
    const std::size_t typeAt = out.size();
    out.insert(out.end(), type, type + 4);
    out.insert(out.end(), body.begin(), body.end());
    PutBigEndian32(out, Crc32(out.data() + typeAt, body.size() + 4));
}

// A zlib stream of stored (uncompressed) deflate blocks: simple, and fast enough for the sizes we write.
std::vector<std::uint8_t> ZlibStored(const std::vector<std::uint8_t>& raw) {
    // A stored block carries its length in 16 bits, so 100000 bytes become blocks of 65535 and
    // 34465.
    constexpr std::size_t kMaxBlock = 65535;
    std::vector<std::uint8_t> out;
    out.reserve(raw.size() + raw.size() / kMaxBlock * 5 + 16);
    out.push_back(0x78);  // deflate, 32 KiB window
    out.push_back(0x01);  // no preset dictionary, fastest; 0x7801 is a multiple of 31 as the header check needs
    std::size_t at = 0;
    // Runs at least once, so empty input still yields the final block that a deflate stream must
    // have.
    do {
        const std::size_t len = std::min(kMaxBlock, raw.size() - at);
        const bool last = at + len == raw.size();
        out.push_back(last ? 1 : 0);
        // The length goes low byte first, followed by its complement: a length of 5 is written as
        // 05 00 FA FF. The PNG fields and the Adler-32 are big-endian instead.
        out.push_back(static_cast<std::uint8_t>(len));
        out.push_back(static_cast<std::uint8_t>(len >> 8));
        out.push_back(static_cast<std::uint8_t>(~len));
        out.push_back(static_cast<std::uint8_t>(~len >> 8));
        out.insert(out.end(), raw.begin() + static_cast<std::ptrdiff_t>(at),
                   raw.begin() + static_cast<std::ptrdiff_t>(at + len));
        at += len;
    } while (at < raw.size());

    // Adler-32, summing in runs short enough that the 32-bit sums cannot overflow before the modulo.
    std::uint32_t a = 1, b = 0;
    for (std::size_t i = 0; i < raw.size();) {
        const std::size_t end = std::min(raw.size(), i + 5552);
        for (; i < end; ++i) {
            a += raw[i];
            b += a;
        }
        a %= 65521u;
        b %= 65521u;
    }
    PutBigEndian32(out, (b << 16) | a);
    return out;
}

}  // namespace

std::vector<std::uint8_t> EncodePng(const Image& image) {
    // The pixel count must match the dimensions, or At would index outside the vector. Widening
    // before the multiplication keeps a large width * height from overflowing int.
    if (image.Empty() || image.pixels.size() != static_cast<std::size_t>(image.width) * image.height) return {};
    std::vector<std::uint8_t> raw;
    raw.reserve(static_cast<std::size_t>(image.height) * (1 + 4 * static_cast<std::size_t>(image.width)));
    for (int y = 0; y < image.height; ++y) {
        // Each row carries its own filter byte, so a 2 by 1 image gives 1 + 2 * 4 = 9 raw bytes.
        raw.push_back(0);  // filter type None
        for (int x = 0; x < image.width; ++x) {
            const Rgba8& p = image.At(x, y);
            raw.insert(raw.end(), {p.r, p.g, p.b, p.a});
        }
    }

    std::vector<std::uint8_t> png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    std::vector<std::uint8_t> header;
    PutBigEndian32(header, static_cast<std::uint32_t>(image.width));
    PutBigEndian32(header, static_cast<std::uint32_t>(image.height));
    header.insert(header.end(), {8, 6, 0, 0, 0});  // 8 bits, RGBA, deflate, adaptive filters, no interlace
    PutChunk(png, "IHDR", header);
    PutChunk(png, "IDAT", ZlibStored(raw));
    PutChunk(png, "IEND", {});
    return png;
}

bool WritePng(const Image& image, const std::string& path) {
    const std::vector<std::uint8_t> png = EncodePng(image);
    // Encoding comes before opening, so an image that cannot be encoded leaves an existing file at
    // this path untouched.
    if (png.empty()) return false;
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    if (!file) return false;
    file.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    return static_cast<bool>(file);
}

Image Downsample(const Image& image, int factor) {
    if (factor < 2) return image;
    // Leftover columns and rows at the right and bottom are ignored: 5 by 5 with a factor of 2
    // gives 2 by 2.
    Image out(image.width / factor, image.height / factor);
    const int area = factor * factor;
    for (int y = 0; y < out.height; ++y) {
        for (int x = 0; x < out.width; ++x) {
            std::uint32_t r = 0, g = 0, b = 0, a = 0;
            for (int sy = 0; sy < factor; ++sy) {
                // One lookup per source row is enough, since the factor pixels from here lie side
                // by side within the same row.
                const Rgba8* row = &image.At(x * factor, y * factor + sy);
                for (int sx = 0; sx < factor; ++sx) {
                    const Rgba8& p = row[sx];
                    // Weighted sums reach 255 * 255 per pixel; with the rounding term added they
                    // fit in 32 bits for factors up to 256.
                    r += p.r * p.a;
                    g += p.g * p.a;
                    b += p.b * p.a;
                    a += p.a;
                }
            }
            Rgba8& o = out.At(x, y);
            // A fully transparent block keeps the zeroed default pixel, which also avoids dividing
            // by zero below.
            if (a == 0) continue;
            // Colour is divided by the total alpha, but alpha by the pixel count, each with half
            // the divisor added to round. One opaque red pixel among three clear ones gives r =
            // (65025 + 127) / 255 = 255 and a = (255 + 2) / 4 = 64.
            o.r = static_cast<std::uint8_t>((r + a / 2) / a);
            o.g = static_cast<std::uint8_t>((g + a / 2) / a);
            o.b = static_cast<std::uint8_t>((b + a / 2) / a);
            o.a = static_cast<std::uint8_t>((a + area / 2) / area);
        }
    }
    return out;
}

}  // namespace eng
