#include "scene/board_underlay.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <vector>

namespace {

using Premultiplied = std::array<float, 4>;  // r, g, b and a, the colour already multiplied by a

// A picture in premultiplied colour, so that transparent texels do not darken what they are mixed with.
struct PremultipliedImage {
    int width = 0, height = 0;
    std::vector<Premultiplied> texels;
    explicit PremultipliedImage(const eng::Image& image) : width(image.width), height(image.height) {
        texels.reserve(image.pixels.size());
        for (const eng::Rgba8& p : image.pixels) {
            const float a = p.a / 255.f;
            texels.push_back({p.r / 255.f * a, p.g / 255.f * a, p.b / 255.f * a, a});
        }
    }
    const Premultiplied& At(int x, int y) const { return texels[static_cast<std::size_t>(y) * width + x]; }
};

// Where one destination pixel samples along an axis: two source texels and the weight of the second.
struct Tap {
    int first, second;
    float weight;
};
// The taps of the destination pixels [p0, p1) mapping [to0, to1) onto the source part [from0, from1), bilinear
// and never reaching outside the part.
std::vector<Tap> Taps(int p0, int p1, float from0, float from1, float to0, float to1) {
    std::vector<Tap> taps;
    const float scale = (from1 - from0) / (to1 - to0);
    const int last = static_cast<int>(from1) - 1;
    for (int p = p0; p < p1; ++p) {
        const float s = std::clamp(from0 + (static_cast<float>(p) + 0.5f - to0) * scale, from0 + 0.5f, from1 - 0.5f) - 0.5f;
        const int first = static_cast<int>(std::floor(s));
        taps.push_back({first, std::min(first + 1, last), s - static_cast<float>(first)});
    }
    return taps;
}

std::uint8_t Byte(float v) { return static_cast<std::uint8_t>(std::min(std::max(v, 0.f), 1.f) * 255.f + 0.5f); }

// s (premultiplied) over d (straight alpha).
void Over(eng::Rgba8& d, const Premultiplied& s) {
    if (s[3] <= 0) return;
    const float da = d.a / 255.f * (1 - s[3]);
    const float inverse = 1 / (s[3] + da);
    d = {Byte((s[0] + d.r / 255.f * da) * inverse), Byte((s[1] + d.g / 255.f * da) * inverse),
         Byte((s[2] + d.b / 255.f * da) * inverse), Byte(s[3] + da)};
}

// Calls put(x, y, sample) for every canvas pixel of `to`, with the bilinear sample of the part `from`.
template <class Put>
void Resample(const eng::Image& canvas, const PremultipliedImage& picture, PixelBox from, PixelBox to, Put put) {
    if (from.x1 <= from.x0 || from.y1 <= from.y0 || to.x1 <= to.x0 || to.y1 <= to.y0) return;
    const int px0 = std::max(0, static_cast<int>(std::floor(to.x0))), px1 = std::min(canvas.width, static_cast<int>(std::ceil(to.x1)));
    const int py0 = std::max(0, static_cast<int>(std::floor(to.y0))), py1 = std::min(canvas.height, static_cast<int>(std::ceil(to.y1)));
    if (px1 <= px0 || py1 <= py0) return;
    const std::vector<Tap> xs = Taps(px0, px1, from.x0, from.x1, to.x0, to.x1);
    const std::vector<Tap> ys = Taps(py0, py1, from.y0, from.y1, to.y0, to.y1);
    for (int y = py0; y < py1; ++y) {
        const Tap& ty = ys[static_cast<std::size_t>(y - py0)];
        for (int x = px0; x < px1; ++x) {
            const Tap& tx = xs[static_cast<std::size_t>(x - px0)];
            const Premultiplied &a = picture.At(tx.first, ty.first), &b = picture.At(tx.second, ty.first);
            const Premultiplied &c = picture.At(tx.first, ty.second), &d = picture.At(tx.second, ty.second);
            Premultiplied s;
            for (int k = 0; k < 4; ++k) {
                const float top = a[k] + (b[k] - a[k]) * tx.weight, bottom = c[k] + (d[k] - c[k]) * tx.weight;
                s[k] = top + (bottom - top) * ty.weight;
            }
            put(x, y, s);
        }
    }
}

// The part `from` scaled into `to`, replacing what is there (the panel's slices, on a clear canvas).
void DrawInto(eng::Image& canvas, const PremultipliedImage& picture, PixelBox from, PixelBox to) {
    Resample(canvas, picture, from, to, [&canvas](int x, int y, const Premultiplied& s) {
        const float inverse = s[3] > 0 ? 1 / s[3] : 0;
        canvas.At(x, y) = {Byte(s[0] * inverse), Byte(s[1] * inverse), Byte(s[2] * inverse), Byte(s[3])};
    });
}

void DrawOver(eng::Image& canvas, const PremultipliedImage& picture, PixelBox from, PixelBox to) {
    Resample(canvas, picture, from, to, [&canvas](int x, int y, const Premultiplied& s) { Over(canvas.At(x, y), s); });
}

// Lays a whole picture (straight alpha) over the canvas with its top-left corner on a pixel, unscaled. Over
// an opaque pixel, the common case inside the panel, the mix is done in whole numbers.
void PlaceOver(eng::Image& canvas, const eng::Image& picture, int left, int top) {
    for (int y = std::max(0, -top); y < picture.height && top + y < canvas.height; ++y)
        for (int x = std::max(0, -left); x < picture.width && left + x < canvas.width; ++x) {
            const eng::Rgba8 s = picture.At(x, y);
            if (s.a == 0) continue;
            eng::Rgba8& d = canvas.At(left + x, top + y);
            if (d.a == 255) {
                const int keep = 255 - s.a;
                auto mix = [&](int sc, int dc) { return static_cast<std::uint8_t>((sc * s.a + dc * keep + 127) / 255); };
                d = {mix(s.r, d.r), mix(s.g, d.g), mix(s.b, d.b), 255};
            } else {
                const float a = s.a / 255.f;
                Over(d, {s.r / 255.f * a, s.g / 255.f * a, s.b / 255.f * a, a});
            }
        }
}

}  // namespace

void DrawOver(eng::Image& canvas, const eng::Image& picture, PixelBox from, PixelBox to) {
    if (picture.Empty()) return;
    DrawOver(canvas, PremultipliedImage(picture), from, to);
}

eng::SpritePtr MakeBoardUnderlay(const eng::Sprite& frame, const eng::Sprite& emptyCell, const BoardUnderlayLayout& layout) {
    if (!frame.image || !emptyCell.image || frame.image->Empty() || emptyCell.image->Empty() || layout.frameSize <= 0 ||
        layout.pixelsPerUnit <= 0 || emptyCell.pixelsPerUnit <= 0)
        return nullptr;
    const int size = std::max(1, static_cast<int>(std::lround(layout.frameSize * layout.pixelsPerUnit)));
    const float density = static_cast<float>(size) / layout.frameSize;  // exact, so the slices keep their proportions
    eng::Image canvas(size, size);

    // The panel, nine-sliced: its rim at the width it has when drawn at its own density.
    const PremultipliedImage panel(*frame.image);
    const float rim = density / layout.framePixelsPerUnit;
    const float w = static_cast<float>(panel.width), h = static_cast<float>(panel.height), n = static_cast<float>(size);
    const float fromX[4] = {0, frame.borderLeft, w - frame.borderRight, w};
    const float fromY[4] = {0, frame.borderTop, h - frame.borderBottom, h};
    const float toX[4] = {0, std::round(frame.borderLeft * rim), n - std::round(frame.borderRight * rim), n};
    const float toY[4] = {0, std::round(frame.borderTop * rim), n - std::round(frame.borderBottom * rim), n};
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col)
            DrawInto(canvas, panel, {fromX[col], fromY[row], fromX[col + 1], fromY[row + 1]},
                     {toX[col], toY[row], toX[col + 1], toY[row + 1]});

    // The empty cell at its world size, made once and laid at every cell centre (to the nearest pixel).
    const eng::Image& cellPicture = *emptyCell.image;
    const int cellPx = std::max(1, static_cast<int>(std::lround(static_cast<float>(cellPicture.width) / emptyCell.pixelsPerUnit * density)));
    eng::Image cell(cellPx, cellPx);
    DrawInto(cell, PremultipliedImage(cellPicture), {0, 0, static_cast<float>(cellPicture.width), static_cast<float>(cellPicture.height)},
             {0, 0, static_cast<float>(cellPx), static_cast<float>(cellPx)});
    const float half = static_cast<float>(layout.cellsPerSide - 1) / 2.f;
    for (int y = 0; y < layout.cellsPerSide; ++y)
        for (int x = 0; x < layout.cellsPerSide; ++x) {
            const float cx = n / 2 + (static_cast<float>(x) - half) * layout.pitch * density;
            const float cy = n / 2 + (static_cast<float>(y) - half) * layout.pitch * density;
            PlaceOver(canvas, cell, static_cast<int>(std::lround(cx - cellPx / 2.f)), static_cast<int>(std::lround(cy - cellPx / 2.f)));
        }

    auto sprite = std::make_shared<eng::Sprite>();
    sprite->name = frame.name + "_with_cells";
    sprite->pixelsPerUnit = density;
    sprite->borderLeft = toX[1];
    sprite->borderRight = n - toX[2];
    sprite->borderTop = toY[1];
    sprite->borderBottom = n - toY[2];
    sprite->image = std::make_shared<const eng::Image>(std::move(canvas));
    return sprite;
}
