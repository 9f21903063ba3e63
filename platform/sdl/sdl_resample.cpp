/*
 * Resizes a rectangle of a picture in two passes, across and then down, so the work per output
 * pixel follows the sum of the two tap counts and not their product. Taps lists the source samples
 * for each output position on one axis, and ResampleArgb applies those lists to premultiplied
 * floats. Colour is divided by alpha again at the very end, where the tint goes in, so the
 * returned words hold straight alpha.
 */
#include "platform/sdl/sdl_resample.h"

#include <algorithm>
#include <cmath>

namespace eng::sdl {
namespace {
struct Tap {
    int first;
    std::vector<float> weights;
};

// For each output position along one axis, the source samples it takes and their weights: a box as wide as
// the footprint when shrinking, a tent one sample wide when growing.
std::vector<Tap> Taps(int in, int out) {
    std::vector<Tap> taps(static_cast<std::size_t>(out));
    float scale = static_cast<float>(in) / out;
    float radius = std::max(scale, 1.f) * 0.5f;
    for (int o = 0; o < out; ++o) {
        // Pixel centres sit at half positions: 5 samples into 2 gives scale 2.5 and centres 1.25
        // and 3.75.
        float centre = (o + 0.5f) * scale;
        // Clamping to the rectangle keeps neighbouring parts of the picture from bleeding in.
        int lo = std::max(0, static_cast<int>(std::floor(centre - radius - 0.5f)));
        int hi = std::min(in - 1, static_cast<int>(std::ceil(centre + radius - 0.5f)));
        Tap& t = taps[static_cast<std::size_t>(o)];
        t.first = lo;
        float sum = 0;
        for (int i = lo; i <= hi; ++i) {
            float w;
            if (scale > 1) {  // overlap of the pixel [i, i+1] with the footprint
                // With 5 into 2, the first footprint is 0 to 2.5, so the overlaps are 1, 1 and
                // 0.5.
                w = std::max(0.f, std::min(i + 1.f, centre + radius) - std::max(static_cast<float>(i), centre - radius));
            } else {
                w = std::max(0.f, 1.f - std::fabs(i + 0.5f - centre));
            }
            t.weights.push_back(w);
            sum += w;
        }
        if (sum <= 0) {
            t.weights.assign(1, 1.f);
            t.first = std::clamp(static_cast<int>(centre), 0, in - 1);
            sum = 1;
        }
        // Weights must add up to 1, or positions at the border, whose taps were cut off, would
        // come out darker and more transparent.
        for (float& w : t.weights) w /= sum;
    }
    return taps;
}
}  // namespace

std::vector<std::uint32_t> ResampleArgb(const Image& image, int x, int y, int w, int h, int outW, int outH, Rgba8 tint) {
    std::vector<std::uint32_t> out(static_cast<std::size_t>(outW) * outH, 0);
    // An empty source rectangle yields transparent pixels.
    if (w <= 0 || h <= 0 || outW <= 0 || outH <= 0) return out;
    const std::vector<Tap> across = Taps(w, outW), down = Taps(h, outH);
    // Premultiplied rows, resized across first.
    std::vector<float> rows(static_cast<std::size_t>(outW) * h * 4);
    for (int r = 0; r < h; ++r) {
        for (int o = 0; o < outW; ++o) {
            const Tap& t = across[static_cast<std::size_t>(o)];
            float acc[4] = {0, 0, 0, 0};
            for (std::size_t k = 0; k < t.weights.size(); ++k) {
                const Rgba8& p = image.At(x + t.first + static_cast<int>(k), y + r);
                float a = p.a / 255.f, wk = t.weights[k];
                acc[0] += p.r * a * wk;
                acc[1] += p.g * a * wk;
                acc[2] += p.b * a * wk;
                acc[3] += p.a * wk;
            }
            std::copy(acc, acc + 4, &rows[(static_cast<std::size_t>(r) * outW + o) * 4]);
        }
    }
    for (int o = 0; o < outH; ++o) {
        const Tap& t = down[static_cast<std::size_t>(o)];
        for (int c = 0; c < outW; ++c) {
            float acc[4] = {0, 0, 0, 0};
            for (std::size_t k = 0; k < t.weights.size(); ++k) {
                // Tap indices count rows from the rectangle's top, as rows holds just that part.
                const float* p = &rows[((static_cast<std::size_t>(t.first) + k) * outW + c) * 4];
                for (int i = 0; i < 4; ++i) acc[i] += p[i] * t.weights[k];
            }
            float a = acc[3];
            auto channel = [&](float premultiplied, std::uint8_t by) {
                // Alpha is still 0..255 here, so dividing by it cancels the tint's own 255; zero
                // alpha would divide by zero and gives black instead.
                float v = a > 0 ? premultiplied * by / a : 0.f;
                return static_cast<std::uint32_t>(std::clamp(v + 0.5f, 0.f, 255.f));
            };
            std::uint32_t alpha = static_cast<std::uint32_t>(std::clamp(a * tint.a / 255.f + 0.5f, 0.f, 255.f));
            out[static_cast<std::size_t>(o) * outW + c] =
                alpha << 24 | channel(acc[0], tint.r) << 16 | channel(acc[1], tint.g) << 8 | channel(acc[2], tint.b);
        }
    }
    return out;
}

}  // namespace eng::sdl
