// A screenshot of the offscreen front end, written by the game's own PNG encoder, reads back through
// another decoder (libpng, by SDL_image) as the frame it was taken of, see-through pixels included; a
// folder that cannot be written, or a pipe, is a failure, not a file.
#include "sdl_fixture.h"

#include "platform/log.h"
#include "tests/support/temp_dir.h"

#include <SDL_image.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
using ScreenshotTest = OffscreenTest<64, 48>;

TEST_F(ScreenshotTest, TheFrontEndsWriterSavesAPngThatReadsBackAsTheFrame) {
    const eng::Image frame = Frame([](eng::Renderer2D& r) {
        r.DrawQuad(Box({0, 0}, {32, 48}, eng::Color{1, 0, 0, 1}));
        r.DrawQuad(Box({32, 0}, {64, 24}, eng::Color{0, 0.5f, 1, 1}));
    }, eng::Color{0, 1, 0, 1});
    TempDir dir;
    const std::string path = dir.File("shot.png");
    ASSERT_TRUE(eng::Draw::SaveScreenshot(path));
    {
        std::ifstream written(path, std::ios::binary);
        const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(written), {}};
        EXPECT_EQ(bytes, eng::EncodePng(frame)) << "the window's screenshots go through the game's one encoder";
    }

    SDL_Surface* loaded = IMG_Load(path.c_str());
    ASSERT_NE(loaded, nullptr) << IMG_GetError();
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    ASSERT_NE(rgba, nullptr);
    ASSERT_EQ(rgba->w, frame.width);
    ASSERT_EQ(rgba->h, frame.height);
    int differing = 0;
    for (int y = 0; y < frame.height; ++y) {
        const auto* row = static_cast<const eng::Rgba8*>(static_cast<const void*>(static_cast<const Uint8*>(rgba->pixels) + y * rgba->pitch));
        for (int x = 0; x < frame.width; ++x) {
            const eng::Rgba8 a = row[x], b = frame.At(x, y);
            differing += a.r != b.r || a.g != b.g || a.b != b.b || a.a != b.a;
        }
    }
    SDL_FreeSurface(rgba);
    EXPECT_EQ(differing, 0) << "a PNG is lossless";
    EXPECT_TRUE(PixelIs(frame, 10, 10, {255, 0, 0, 255}));
    EXPECT_TRUE(PixelIs(frame, 50, 10, {0, 128, 255, 255}));
    EXPECT_TRUE(PixelIs(frame, 50, 40, {0, 255, 0, 255}));
}

TEST_F(ScreenshotTest, AFolderThatCannotBeWrittenIsAFailureWithALogLine) {
    Frame([](eng::Renderer2D&) {});
    TempDir dir;
    const std::string path = dir.File("missing folder/shot.png");
    eng::LogCapture log;
    EXPECT_FALSE(eng::Draw::SaveScreenshot(path));
    EXPECT_FALSE(std::filesystem::exists(path));
    EXPECT_TRUE(log.Contains("screenshot:"));
}

// The path may have become a pipe while the game played. Held open for reading here, so that a writer
// that opens it anyway fills it instead of waiting for good.
TEST_F(ScreenshotTest, APipeAtThePathIsRefusedWhenThePictureIsWritten) {
    Frame([](eng::Renderer2D&) {});
    TempDir dir;
    const std::string path = dir.File("shot.png");
    ASSERT_EQ(mkfifo(path.c_str(), 0644), 0);
    const int reader = ::open(path.c_str(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(reader, 0);
    eng::LogCapture log;
    EXPECT_FALSE(eng::Draw::SaveScreenshot(path));
    EXPECT_TRUE(log.Contains("screenshot: cannot write " + path + ": it is a named pipe, not a plain file"));
    char byte = 0;
    EXPECT_EQ(::read(reader, &byte, 1), 0) << "the picture went into the pipe";
    ::close(reader);
}
}  // namespace
