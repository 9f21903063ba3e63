#pragma once
// Screenshots written by libpng through SDL_image, straight from the frame's pixels.
#include "platform/image.h"

#include <string>

namespace eng::sdl {

// False (with SDL_image's reason in the log) when the file cannot be written.
bool SavePng(const Image& image, const std::string& path);

}  // namespace eng::sdl
