#include "platform/sdl/sdl_png.h"

#include "platform/log.h"
#include "platform/sdl/sdl_library.h"

#include <SDL.h>
#include <SDL_image.h>

namespace eng::sdl {
namespace {
// SDL_image's PNG writer, from the library opened at the first screenshot: a run that takes no picture
// never loads it (nor the JPEG, TIFF and WebP decoders it brings).
decltype(&IMG_SavePNG) PngWriter() {
    static const auto writer = [] {
        static LazyLibrary library("libSDL2_image-2.0.so.0", "no screenshot can be written");
        decltype(&IMG_SavePNG) function = nullptr;
        if (!library.Bind(function, "IMG_SavePNG")) Log::Error("screenshot: " + library.Error());
        return function;
    }();
    return writer;
}
}  // namespace

bool SavePng(const Image& image, const std::string& path) {
    if (image.Empty() || image.pixels.size() < static_cast<std::size_t>(image.width) * image.height) return false;
    const auto savePng = PngWriter();
    if (!savePng) return false;
    // The surface borrows the frame's pixels: no copy of the frame is made to write it.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Rgba8*>(image.pixels.data()), image.width, image.height, 32,
                                                              image.width * 4, SDL_PIXELFORMAT_RGBA32);
    if (!surface) {
        Log::Error(std::string("screenshot: ") + SDL_GetError());
        return false;
    }
    const bool ok = savePng(surface, path.c_str()) == 0;
    if (!ok) Log::Error("screenshot: " + path + ": " + IMG_GetError());
    SDL_FreeSurface(surface);
    return ok;
}

}  // namespace eng::sdl
