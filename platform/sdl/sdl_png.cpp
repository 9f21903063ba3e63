#include "platform/sdl/sdl_png.h"

#include "platform/log.h"

#include <SDL.h>
#include <SDL_image.h>

namespace eng::sdl {

bool SavePng(const Image& image, const std::string& path) {
    if (image.Empty() || image.pixels.size() < static_cast<std::size_t>(image.width) * image.height) return false;
    // The surface borrows the frame's pixels: no copy of the frame is made to write it.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Rgba8*>(image.pixels.data()), image.width, image.height, 32,
                                                              image.width * 4, SDL_PIXELFORMAT_RGBA32);
    if (!surface) {
        Log::Error(std::string("screenshot: ") + SDL_GetError());
        return false;
    }
    const bool ok = IMG_SavePNG(surface, path.c_str()) == 0;
    if (!ok) Log::Error("screenshot: " + path + ": " + IMG_GetError());
    SDL_FreeSurface(surface);
    return ok;
}

}  // namespace eng::sdl
