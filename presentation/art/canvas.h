#pragma once
// The art painter: a float canvas that draws shapes with paints, anti-aliased from their distance at each
// sample, optionally supersampled and shrunk at the end. All art is lit from the top left.
#include <vector>

#include "platform/image.h"
#include "presentation/art/art.h"
#include "presentation/art/paint.h"
#include "presentation/art/shapes.h"

namespace art {

enum class Blend {
    Over,  // paint on top
    Atop,  // paint only where the canvas already has colour, keeping its coverage (gloss, patterns)
};

enum class Relief {
    Raised,  // the edge catches the light on its top left
    Sunken,  // a well: the edge is shaded on its top left and lit on its bottom right
};

// Where the light comes from: up and a little to the left.
inline const Vec2 kLightFrom{-0.6f, -0.8f};

class Canvas {
public:
    // `supersample` samples per output pixel on each axis; 1 already gives smooth edges, 2 or more helps
    // only with thin or crossing details.
    Canvas(int width, int height, int supersample = 1);
    explicit Canvas(ArtSize size, int supersample = 1) : Canvas(size.width, size.height, supersample) {}

    template <class S, class P>
    void Fill(const S& shape, const P& paint, float opacity = 1.f, Blend blend = Blend::Over) {
        const auto& fill = PaintOf(paint);
        Cover(shape.box.Grown(1.f), blend, [&](Vec2 p, float& coverage, Color& color) {
            const float d = shape(p) * scale_;
            coverage = std::clamp(0.5f - d, 0.f, 1.f) * opacity;
            if (coverage > 0) color = fill(p);
            return d - 0.5f;
        });
    }

    // The shape blurred by about `blur` pixels: shadows and glows.
    template <class S, class P>
    void Soft(const S& shape, float blur, const P& paint, float opacity = 1.f, Blend blend = Blend::Over) {
        const auto& fill = PaintOf(paint);
        Cover(shape.box.Grown(blur + 1.f), blend, [&](Vec2 p, float& coverage, Color& color) {
            const float d = shape(p);
            const float t = std::clamp(0.5f - d / (2.f * blur), 0.f, 1.f);
            coverage = t * t * (3.f - 2.f * t) * opacity;
            if (coverage > 0) color = fill(p);
            return (d - blur) * scale_;
        });
    }

    // Lights a band `width` wide inside the shape's edge as if it were a chamfer: brighter where the edge
    // faces the light, darker where it faces away. `light` and `shade` are the strengths (0..1).
    template <class S>
    void Bevel(const S& shape, float width, float light, float shade, Relief relief = Relief::Raised) {
        Cover(shape.box.Grown(1.f), Blend::Atop, [&](Vec2 p, float& coverage, Color& color) {
            const float d = shape(p);
            const float outside = d * scale_, deep = -(d + width) * scale_;
            coverage = std::clamp(0.5f - outside, 0.f, 1.f) * std::clamp(0.5f - deep, 0.f, 1.f);
            if (coverage <= 0) return std::max(outside, deep) - 0.5f;
            constexpr float e = 0.35f;
            const Vec2 n{shape({p.x + e, p.y}) - d, shape({p.x, p.y + e}) - d};
            const float len = Length(n);
            float facing = len > 1e-6f ? Dot(n, kLightFrom) / len : 0.f;
            if (relief == Relief::Sunken) facing = -facing;
            color = facing > 0 ? kWhite : kBlack;
            coverage *= facing > 0 ? facing * light : -facing * shade;
            return 0.f;
        });
    }

    // The finished picture, shrunk to the output size. A touch of noise keeps gradients from banding.
    eng::Image ToImage() const;

private:
    struct Premultiplied {
        float r = 0, g = 0, b = 0, a = 0;
    };

    // Visits every sample in `box` (output pixels). `sample` sets the coverage and, when it is positive, the
    // colour there; it returns how many samples to its right are surely uncovered, so that the empty parts of
    // a box (the inside of a ring, the air around a diagonal) cost little.
    template <class Fn>
    void Cover(Box box, Blend blend, Fn sample) {
        const int x0 = std::max(0, static_cast<int>(std::floor(box.x0 * scale_)));
        const int y0 = std::max(0, static_cast<int>(std::floor(box.y0 * scale_)));
        const int x1 = std::min(samplesWide_, static_cast<int>(std::ceil(box.x1 * scale_)));
        const int y1 = std::min(samplesHigh_, static_cast<int>(std::ceil(box.y1 * scale_)));
        const float step = 1.f / scale_;
        for (int y = y0; y < y1; ++y) {
            Premultiplied* row = &samples_[static_cast<std::size_t>(y) * samplesWide_];
            const float py = (y + 0.5f) * step;
            for (int x = x0; x < x1; ++x) {
                float coverage = 0;
                Color c;
                const float clear = sample(Vec2{(x + 0.5f) * step, py}, coverage, c);
                if (coverage <= 0) {
                    // Distances can be a little generous (ellipses, blends of shapes): skip only most of it.
                    if (clear >= 2.f) x += static_cast<int>(clear * 0.9f) - 1;
                    continue;
                }
                Premultiplied& d = row[x];
                const float a = std::min(c.a * coverage, 1.f);
                const float keep = blend == Blend::Atop ? d.a : 1.f;
                d.r = c.r * a * keep + d.r * (1.f - a);
                d.g = c.g * a * keep + d.g * (1.f - a);
                d.b = c.b * a * keep + d.b * (1.f - a);
                if (blend == Blend::Over) d.a = a + d.a * (1.f - a);
            }
        }
    }

    int scale_, samplesWide_, samplesHigh_;
    std::vector<Premultiplied> samples_;
};

}  // namespace art
