#pragma once
// Resizing a part of a picture for the software renderer, which otherwise scales every frame with nearest
// pixels: averaging when shrinking, linear when growing, in premultiplied alpha so edges get no dark fringe.
#include "platform/image.h"

#include <cstdint>
#include <vector>

namespace eng::sdl {

// The pixels of the source rectangle (x, y, w, h) of image at outW x outH, as 0xAARRGGBB words, with their
// colour multiplied by tint (0..255 a channel).
std::vector<std::uint32_t> ResampleArgb(const Image& image, int x, int y, int w, int h, int outW, int outH,
                                        Rgba8 tint = {255, 255, 255, 255});

}  // namespace eng::sdl
