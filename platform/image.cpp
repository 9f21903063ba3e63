#include "platform/image.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>

#include <sys/stat.h>
#include <zlib.h>

namespace eng {
namespace {

void PutBigEndian32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    out.push_back(static_cast<std::uint8_t>(v >> 24));
    out.push_back(static_cast<std::uint8_t>(v >> 16));
    out.push_back(static_cast<std::uint8_t>(v >> 8));
    out.push_back(static_cast<std::uint8_t>(v));
}

// Appends the chunk's length, type and body, then the checksum of its type and body.
void PutChunk(std::vector<std::uint8_t>& out, const char type[5], const std::vector<std::uint8_t>& body) {
    PutBigEndian32(out, static_cast<std::uint32_t>(body.size()));
    const std::size_t typeAt = out.size();
    out.insert(out.end(), type, type + 4);
    out.insert(out.end(), body.begin(), body.end());
    PutBigEndian32(out, static_cast<std::uint32_t>(crc32(0, out.data() + typeAt, static_cast<uInt>(body.size() + 4))));
}

// The image's rows, each behind its filter byte, compressed into one zlib stream a row at a time: no copy
// of the whole unfiltered picture is ever held. Empty when zlib fails.
std::vector<std::uint8_t> CompressedRows(const Image& image) {
    z_stream z{};
    if (deflateInit(&z, Z_DEFAULT_COMPRESSION) != Z_OK) return {};
    const std::size_t rowBytes = 1 + 4 * static_cast<std::size_t>(image.width);
    std::vector<std::uint8_t> row(rowBytes), out;
    out.reserve(rowBytes * static_cast<std::size_t>(image.height) / 8 + 1024);
    std::uint8_t chunk[1 << 16];
    auto pump = [&](int flush) {
        int status = Z_OK;
        do {
            z.next_out = chunk;
            z.avail_out = sizeof chunk;
            status = deflate(&z, flush);
            if (status == Z_STREAM_ERROR) return false;
            out.insert(out.end(), chunk, chunk + (sizeof chunk - z.avail_out));
        } while (z.avail_out == 0);
        return flush != Z_FINISH || status == Z_STREAM_END;
    };
    bool ok = true;
    for (int y = 0; y < image.height && ok; ++y) {
        row[0] = 0;  // filter type None
        const Rgba8* p = &image.At(0, y);
        for (int x = 0; x < image.width; ++x) {
            std::uint8_t* q = &row[1 + 4 * static_cast<std::size_t>(x)];
            q[0] = p[x].r;
            q[1] = p[x].g;
            q[2] = p[x].b;
            q[3] = p[x].a;
        }
        z.next_in = row.data();
        z.avail_in = static_cast<uInt>(rowBytes);
        ok = pump(Z_NO_FLUSH);
    }
    ok = ok && pump(Z_FINISH);
    deflateEnd(&z);
    if (!ok) out.clear();
    return out;
}

}  // namespace

std::vector<std::uint8_t> EncodePng(const Image& image) {
    if (image.Empty() || image.pixels.size() != static_cast<std::size_t>(image.width) * image.height) return {};
    std::vector<std::uint8_t> data = CompressedRows(image);
    if (data.empty()) return {};

    std::vector<std::uint8_t> png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    std::vector<std::uint8_t> header;
    PutBigEndian32(header, static_cast<std::uint32_t>(image.width));
    PutBigEndian32(header, static_cast<std::uint32_t>(image.height));
    header.insert(header.end(), {8, 6, 0, 0, 0});  // 8 bits, RGBA, deflate, adaptive filters, no interlace
    PutChunk(png, "IHDR", header);
    PutChunk(png, "IDAT", data);
    PutChunk(png, "IEND", {});
    return png;
}

std::string PictureTargetProblem(const std::string& path) {
    struct stat st {};
    // Through a symbolic link: what counts is what the picture would be written into.
    if (::stat(path.c_str(), &st) != 0) {
        // A new file: its folder must be there to take it.
        const std::string folder = std::filesystem::path(path).parent_path().string();
        const bool inFolder = ::stat(folder.empty() ? "." : folder.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
        return inFolder ? "" : "there is no folder '" + folder + "' to put it in";
    }
    if (S_ISREG(st.st_mode)) return "";
    if (S_ISDIR(st.st_mode)) return "it is a folder";
    if (S_ISFIFO(st.st_mode)) return "it is a named pipe, not a plain file";
    return "it is not a plain file (a device or a socket)";
}

bool WritePng(const Image& image, const std::string& path) {
    if (!PictureTargetProblem(path).empty()) return false;
    const std::vector<std::uint8_t> png = EncodePng(image);
    if (png.empty()) return false;
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    if (!file) return false;
    file.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    file.close();
    if (file) return true;
    // A picture cut short (a full disk) would pass for one until it is opened: none is left instead.
    std::error_code ec;
    std::filesystem::remove(path, ec);
    return false;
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
