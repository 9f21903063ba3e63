#include "presentation/art/canvas.h"

#include <cstdint>

namespace art {

Canvas::Canvas(int width, int height, int supersample)
    : scale_(std::max(supersample, 1)),
      samplesWide_(std::max(width, 0) * scale_),
      samplesHigh_(std::max(height, 0) * scale_),
      samples_(static_cast<std::size_t>(samplesWide_) * samplesHigh_) {}

eng::Image Canvas::ToImage() const {
    // An ordered 4 x 4 dither of up to one level: gradients do not band, flat colours barely change.
    static constexpr float kDither[16] = {0, 8, 2, 10, 12, 4, 14, 6, 3, 11, 1, 9, 15, 7, 13, 5};
    eng::Image full(samplesWide_, samplesHigh_);
    for (int y = 0; y < samplesHigh_; ++y) {
        const Premultiplied* in = &samples_[static_cast<std::size_t>(y) * samplesWide_];
        eng::Rgba8* out = &full.At(0, y);
        const float* dither = &kDither[(y & 3) * 4];
        for (int x = 0; x < samplesWide_; ++x) {
            const Premultiplied& s = in[x];
            const float a = std::min(s.a, 1.f);
            // Below half a level of coverage a pixel is clear, colour and all.
            const float k = a >= 0.5f / 255.f ? 255.f / a : 0.f;
            const float bias = k > 0 ? dither[x & 3] / 16.f : 0.f;
            auto channel = [&](float premultiplied) {
                return static_cast<std::uint8_t>(std::min(std::max(premultiplied * k + bias, 0.f), 255.f));
            };
            out[x] = {channel(s.r), channel(s.g), channel(s.b), static_cast<std::uint8_t>(k > 0 ? a * 255.f + 0.5f : 0.f)};
        }
    }
    return scale_ > 1 ? eng::Downsample(full, scale_) : full;
}

}  // namespace art
