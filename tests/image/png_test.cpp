// The PNG writer, read back by a little decoder of its own (chunk CRCs, zlib framing, Adler-32; zlib only
// inflates), and the box-filter downsample.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <unistd.h>

#include "platform/image.h"
#include "tests/support/file_size_cap.h"
#include "tests/support/temp_dir.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <zlib.h>

namespace {

using Bytes = std::vector<std::uint8_t>;

// The highest byte comes first, so 00 00 01 2C reads as 300. The caller must make sure that four
// bytes are there, as nothing is checked here.
std::uint32_t BigEndian32(const Bytes& b, std::size_t at) {
    return (std::uint32_t{b[at]} << 24) | (std::uint32_t{b[at + 1]} << 16) | (std::uint32_t{b[at + 2]} << 8) | b[at + 3];
}

// Bit by bit, the slow way, so that it shares nothing with the writer's table.
std::uint32_t ReferenceCrc(const std::uint8_t* data, std::size_t size) {
    std::uint32_t crc = 0xFFFFFFFFu;
    for (std::size_t i = 0; i < size; ++i) {
        crc ^= data[i];
        // The inner subtraction gives all ones when the lowest bit is set and zero otherwise, so
        // the polynomial is applied only when a 1 is shifted out.
        for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

struct Decoded {
    std::uint32_t width = 0, height = 0;
    Bytes header, raw;
    std::size_t compressedSize = 0;
    std::string chunkOrder;
};

// Walks the chunks and undoes the zlib stream; any framing fault fails the calling test.
Decoded Decode(const Bytes& png) {
    Decoded out;
    const Bytes signature = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    EXPECT_TRUE(std::equal(signature.begin(), signature.end(), png.begin()));
    Bytes zlib;
    for (std::size_t at = 8; at + 12 <= png.size();) {
        const std::uint32_t len = BigEndian32(png, at);
        const std::string type(png.begin() + at + 4, png.begin() + at + 8);
        EXPECT_EQ(BigEndian32(png, at + 8 + len), ReferenceCrc(&png[at + 4], len + 4)) << type;
        const Bytes body(png.begin() + at + 8, png.begin() + at + 8 + len);
        out.chunkOrder += type + " ";
        if (type == "IHDR") out.header = body;
        if (type == "IDAT") zlib.insert(zlib.end(), body.begin(), body.end());
        at += 12 + len;
    }
    if (out.header.size() != 13 || zlib.size() < 6) {
        ADD_FAILURE() << "no header or no image data";
        return out;
    }
    out.width = BigEndian32(out.header, 0);
    out.height = BigEndian32(out.header, 4);
    EXPECT_EQ((zlib[0] * 256 + zlib[1]) % 31, 0) << "zlib header check";
    EXPECT_EQ(zlib[0] & 0x0F, 8) << "deflate";
    // The rows must be all there, nothing after them; inflated into exactly the room they need plus one.
    const std::size_t expected = out.width && out.height ? out.height * (1 + 4 * std::size_t{out.width}) : 0;
    out.raw.resize(expected + 1);
    uLongf size = static_cast<uLongf>(out.raw.size());
    const int status = uncompress(out.raw.data(), &size, zlib.data(), static_cast<uLong>(zlib.size()));
    EXPECT_EQ(status, Z_OK) << "inflate";
    out.raw.resize(status == Z_OK ? size : 0);
    out.compressedSize = zlib.size();
    const std::size_t at = zlib.size() - 4;
    std::uint32_t a = 1, b = 0;
    for (std::uint8_t v : out.raw) {
        a = (a + v) % 65521;
        b = (b + a) % 65521;
    }
    EXPECT_EQ(BigEndian32(zlib, at), (b << 16) | a) << "Adler-32";
    return out;
}

// Each channel follows its own formula, so swapped channels, rows or columns show up as
// differences. Values past a byte wrap around: at x = 299 red is 2093 % 256 = 45.
eng::Image Pattern(int w, int h) {
    eng::Image image(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            image.At(x, y) = {static_cast<std::uint8_t>(x * 7), static_cast<std::uint8_t>(y * 13),
                              static_cast<std::uint8_t>(x ^ y), static_cast<std::uint8_t>(255 - x - y)};
    return image;
}

TEST(Png, DecodesBackToTheSamePixels) {
    // Small, and large enough for the compressor to work in several rounds.
    for (const auto& [w, h] : {std::pair{1, 1}, std::pair{5, 3}, std::pair{128, 128}, std::pair{300, 200}}) {
        SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
        const eng::Image image = Pattern(w, h);
        const Decoded d = Decode(eng::EncodePng(image));
        EXPECT_EQ(d.chunkOrder, "IHDR IDAT IEND ");
        EXPECT_EQ(d.width, static_cast<std::uint32_t>(w));
        EXPECT_EQ(d.height, static_cast<std::uint32_t>(h));
        EXPECT_EQ(Bytes(d.header.begin() + 8, d.header.end()), (Bytes{8, 6, 0, 0, 0}));
        const std::size_t rowBytes = 1 + 4 * static_cast<std::size_t>(w);
        ASSERT_EQ(d.raw.size(), rowBytes * h);
        for (int y = 0; y < h; ++y) {
            ASSERT_EQ(d.raw[y * rowBytes], 0) << "filter of row " << y;
            for (int x = 0; x < w; ++x) {
                const eng::Rgba8 p = image.At(x, y);
                const std::uint8_t* q = &d.raw[y * rowBytes + 1 + 4 * x];
                ASSERT_TRUE(q[0] == p.r && q[1] == p.g && q[2] == p.b && q[3] == p.a) << x << "," << y;
            }
        }
    }
}

TEST(Png, AScreenOfFlatColoursIsCompressed) {
    // A phone screen of bands and a gradient, as the game's pictures are: stored blocks would keep all 10 MB.
    eng::Image image(1080, 2340);
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x)
            image.At(x, y) = (y / 200) % 2 ? eng::Rgba8{20, 60, static_cast<std::uint8_t>(120 + y / 40), 255}
                                           : eng::Rgba8{static_cast<std::uint8_t>(x / 5), 200, 90, 255};
    const Bytes png = eng::EncodePng(image);
    const Decoded d = Decode(png);
    ASSERT_EQ(d.raw.size(), 2340u * (1 + 4 * 1080));
    EXPECT_EQ(d.raw[1 + 4 * 500], 100);
    EXPECT_LT(png.size(), d.raw.size() / 50);
}

TEST(Png, EndChunkCarriesTheWellKnownChecksum) {
    const Bytes png = eng::EncodePng(Pattern(2, 2));
    ASSERT_GE(png.size(), 12u);
    // The end chunk has no body, so its length is zero and its checksum, taken over the type
    // alone, is the same in every PNG.
    EXPECT_EQ(Bytes(png.end() - 12, png.end()), (Bytes{0, 0, 0, 0, 'I', 'E', 'N', 'D', 0xAE, 0x42, 0x60, 0x82}));
}

TEST(Png, WritesTheFileAndRefusesWhatItCannot) {
    // The process id keeps test runs at the same time out of each other's folder.
    const auto dir = std::filesystem::temp_directory_path() / ("coral_png_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    const eng::Image image = Pattern(9, 4);
    const std::string path = (dir / "out.png").string();
    ASSERT_TRUE(eng::WritePng(image, path));
    std::ifstream in(path, std::ios::binary);
    EXPECT_EQ(Bytes(std::istreambuf_iterator<char>(in), {}), eng::EncodePng(image));

    EXPECT_FALSE(eng::WritePng(eng::Image{}, (dir / "empty.png").string()));
    // A refused image must not leave an empty file behind.
    EXPECT_FALSE(std::filesystem::exists(dir / "empty.png"));
    // The folder "missing" does not exist, and the writer has to report failure in that case.
    EXPECT_FALSE(eng::WritePng(image, (dir / "missing" / "out.png").string()));
    eng::Image broken = image;
    broken.pixels.pop_back();  // a size that does not match its pixels is refused, not read past
    EXPECT_TRUE(eng::EncodePng(broken).empty());
    std::filesystem::remove_all(dir);
}

// Only a plain file, or a name not taken yet, takes a picture. A pipe is held open for reading here, so that
// a writer that wrongly opens it fills it instead of waiting for good.
TEST(Png, APathThatIsNotAPlainFileTakesNoPicture) {
    TempDir dir;
    const eng::Image image = Pattern(9, 4);
    std::filesystem::create_directories(dir.File("folder.png"));
    ASSERT_EQ(mkfifo(dir.File("pipe.png").c_str(), 0644), 0);
    const int reader = ::open(dir.File("pipe.png").c_str(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(reader, 0);
    std::ofstream(dir.File("old.png")) << "an older picture";
    std::filesystem::create_symlink("/dev/null", dir.File("device.png"));
    std::filesystem::create_symlink(dir.File("not yet.png"), dir.File("dangling.png"));
    struct Case {
        std::string name;
        bool written;
        std::string problem;
    } cases[] = {
        {"new.png", true, ""},
        {"old.png", true, ""},
        {"dangling.png", true, ""},
        {"folder.png", false, "it is a folder"},
        {"pipe.png", false, "it is a named pipe, not a plain file"},
        {"device.png", false, "it is not a plain file (a device or a socket)"},
        {"missing/new.png", false, "there is no folder '" + dir.File("missing") + "' to put it in"},
        {"old.png/new.png", false, "there is no folder '" + dir.File("old.png") + "' to put it in"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = dir.File(c.name);
        EXPECT_EQ(eng::PictureTargetProblem(path), c.problem);
        EXPECT_EQ(eng::WritePng(image, path), c.written);
        if (c.written) {
            std::ifstream in(path, std::ios::binary);
            EXPECT_EQ(Bytes(std::istreambuf_iterator<char>(in), {}), eng::EncodePng(image));
        }
    }
    char byte = 0;
    EXPECT_EQ(::read(reader, &byte, 1), 0) << "the picture went into the pipe";
    ::close(reader);
}

TEST(Downsample, AveragesByCoverageAndRoundsTheSizeDown) {
    eng::Image image(5, 4);  // one odd column is dropped
    // Top-left 2x2: two opaque whites and two fully transparent blacks -> a half-covered white, not grey.
    image.At(0, 0) = {255, 255, 255, 255};
    image.At(1, 1) = {255, 255, 255, 255};
    // Top-right 2x2: four opaque colours -> their mean.
    image.At(2, 0) = {100, 0, 0, 255};
    image.At(3, 0) = {200, 0, 0, 255};
    image.At(2, 1) = {0, 40, 0, 255};
    image.At(3, 1) = {0, 80, 0, 255};
    const eng::Image half = eng::Downsample(image, 2);
    ASSERT_EQ(half.width, 2);
    ASSERT_EQ(half.height, 2);
    const eng::Rgba8 a = half.At(0, 0), b = half.At(1, 0), clear = half.At(0, 1);
    // Alpha averages to 510 / 4 = 127.5, rounded up to 128. Colour is weighted by alpha, so the
    // transparent blacks add nothing and white stays 255.
    EXPECT_TRUE(a.r == 255 && a.g == 255 && a.b == 255 && a.a == 128);
    // With equal alpha the weighting has no effect: red is (100 + 200) / 4 = 75 and green is (40 +
    // 80) / 4 = 30.
    EXPECT_TRUE(b.r == 75 && b.g == 30 && b.b == 0 && b.a == 255);
    // A block with no coverage has a total weight of zero, so there is no colour to average and
    // the result must be clear black.
    EXPECT_TRUE(clear.r == 0 && clear.a == 0);

    const eng::Image same = eng::Downsample(image, 1);
    // Factor 1 keeps the odd column that factor 2 dropped.
    EXPECT_EQ(same.width, 5);
    EXPECT_EQ(same.pixels.size(), image.pixels.size());
}

// A disk that fills up half way through the picture: the write fails and no cut-short file is left that
// would pass for a screenshot until someone opened it.
TEST(Png, APictureTheDiskCannotHoldLeavesNoFile) {
    TempDir dir;
    const eng::Image image = Pattern(300, 200);
    const std::size_t whole = eng::EncodePng(image).size();
    ASSERT_GT(whole, 1000u);
    const std::string path = dir.File("shot.png");
    {
        FileSizeCap cap(whole / 2);
        EXPECT_FALSE(eng::WritePng(image, path));
    }
    EXPECT_FALSE(std::filesystem::exists(path));
    ASSERT_TRUE(eng::WritePng(image, path)) << "room again: the picture is written";
    EXPECT_EQ(std::filesystem::file_size(path), whole);
}

}  // namespace
