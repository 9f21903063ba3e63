#include "scene/board_underlay.h"

#include "platform/draw.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <vector>

namespace {

// The density of the picture when there is no camera to take it from, and its bounds.
constexpr float kDefaultDensity = 90.f, kMinDensity = 20.f, kMaxDensity = 200.f;

float ScreenDensity() {
    const eng::Camera* camera = eng::Camera::Main();
    const float ppu = camera ? camera->PixelsPerUnit() : 0.f;
    return ppu > 0 ? std::clamp(ppu, kMinDensity, kMaxDensity) : kDefaultDensity;
}

// The picture's side in pixels.
int PictureSide(const BoardUnderlayLayout& layout) {
    return std::max(1, static_cast<int>(std::lround(layout.frameSize * layout.pixelsPerUnit)));
}

// A rectangle of pixels, [x0, x1) × [y0, y1).
struct PixelBox {
    float x0, y0, x1, y1;
};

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

// Where one destination pixel samples along an axis: the source texels from `first` on, and their weights.
struct Tap {
    int first;
    std::vector<float> weights;
};
// The taps of the destination pixels [p0, p1) mapping [to0, to1) onto the source part [from0, from1): a box as
// wide as a pixel's footprint when shrinking, a tent one texel wide when growing (the filter the renderer
// scales pictures with, so that the cells look as they do when drawn one by one), never reaching outside the
// part.
std::vector<Tap> Taps(int p0, int p1, float from0, float from1, float to0, float to1) {
    std::vector<Tap> taps;
    const float scale = (from1 - from0) / (to1 - to0);
    const int lo = static_cast<int>(std::floor(from0)), hi = static_cast<int>(std::ceil(from1)) - 1;
    for (int p = p0; p < p1; ++p) {
        const float centre = from0 + (static_cast<float>(p) + 0.5f - to0) * scale;
        Tap tap;
        if (scale > 1) {
            const float left = std::max(centre - scale / 2, from0), right = std::min(centre + scale / 2, from1);
            tap.first = std::clamp(static_cast<int>(std::floor(left)), lo, hi);
            for (int i = tap.first; i <= hi && static_cast<float>(i) < right; ++i)
                tap.weights.push_back(std::max(0.f, std::min(static_cast<float>(i) + 1, right) - std::max(static_cast<float>(i), left)));
        } else {
            const float s = std::clamp(centre, from0 + 0.5f, from1 - 0.5f) - 0.5f;
            tap.first = std::clamp(static_cast<int>(std::floor(s)), lo, hi);
            const float second = s - static_cast<float>(tap.first);
            tap.weights = {1 - second};
            if (tap.first < hi) tap.weights.push_back(second);
        }
        float sum = 0;
        for (float w : tap.weights) sum += w;
        if (sum <= 0) tap.weights.assign(1, sum = 1);
        for (float& w : tap.weights) w /= sum;
        taps.push_back(std::move(tap));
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

// Calls put(x, y, sample) for every canvas pixel of `to`, with the sample of the part `from` there.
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
            Premultiplied s{0, 0, 0, 0};
            for (std::size_t j = 0; j < ty.weights.size(); ++j)
                for (std::size_t i = 0; i < tx.weights.size(); ++i) {
                    const Premultiplied& texel = picture.At(tx.first + static_cast<int>(i), ty.first + static_cast<int>(j));
                    const float w = tx.weights[i] * ty.weights[j];
                    for (int k = 0; k < 4; ++k) s[k] += texel[k] * w;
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

namespace {
bool CanMake(const eng::Sprite& frame, const eng::Sprite& emptyCell, const BoardUnderlayLayout& layout) {
    // Sizes only: a run that never draws must not paint the pictures to learn whether it could.
    return frame.width() > 0 && frame.height() > 0 && emptyCell.width() > 0 && emptyCell.height() > 0 && layout.frameSize > 0 &&
           layout.pixelsPerUnit > 0 && emptyCell.pixelsPerUnit > 0;
}
}  // namespace

eng::SpritePtr MakeBoardUnderlay(const eng::Sprite& frame, const eng::Sprite& emptyCell, const BoardUnderlayLayout& layout) {
    if (!CanMake(frame, emptyCell, layout)) return nullptr;
    const int size = PictureSide(layout);
    const float density = static_cast<float>(size) / layout.frameSize;  // exact, so the slices keep their proportions
    // The panel's rim at the width it has when drawn at its own density.
    const float rim = density / layout.framePixelsPerUnit;
    const float n = static_cast<float>(size);
    const std::array<float, 4> toX = {0, std::round(frame.borderLeft * rim), n - std::round(frame.borderRight * rim), n};
    const std::array<float, 4> toY = {0, std::round(frame.borderTop * rim), n - std::round(frame.borderBottom * rim), n};

    // Painted when first drawn (4 MB at a phone's density), from the two pictures it is made of.
    auto paint = [frame, emptyCell, layout, size, density, toX, toY] {
        eng::Image canvas(size, size);
        const float n = static_cast<float>(size);
        // The panel, nine-sliced.
        const PremultipliedImage panel(*frame.image);
        const float w = static_cast<float>(panel.width), h = static_cast<float>(panel.height);
        const float fromX[4] = {0, frame.borderLeft, w - frame.borderRight, w};
        const float fromY[4] = {0, frame.borderTop, h - frame.borderBottom, h};
        for (int row = 0; row < 3; ++row)
            for (int col = 0; col < 3; ++col)
                DrawInto(canvas, panel, {fromX[col], fromY[row], fromX[col + 1], fromY[row + 1]},
                         {toX[col], toY[row], toX[col + 1], toY[row + 1]});

        // The empty cell at its world size, made once and laid at every cell centre (to the nearest pixel).
        const eng::Image& cellPicture = *emptyCell.image;
        const int cellPx =
            std::max(1, static_cast<int>(std::lround(static_cast<float>(cellPicture.width) / emptyCell.pixelsPerUnit * density)));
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
        return canvas;
    };

    auto sprite = std::make_shared<eng::Sprite>();
    sprite->name = frame.name + "_with_cells";
    sprite->pixelsPerUnit = density;
    sprite->borderLeft = toX[1];
    sprite->borderRight = n - toX[2];
    sprite->borderTop = toY[1];
    sprite->borderBottom = n - toY[2];
    sprite->image = eng::SpriteImage::Painted(size, size, std::move(paint));
    return sprite;
}

namespace {

// Makes the picture again whenever the screen's density gives it another size.
class BoardUnderlayKeeper : public eng::ComponentOf<BoardUnderlayKeeper> {
public:
    eng::SpritePtr panel, emptyCell;
    BoardUnderlayLayout layout;  // pixelsPerUnit: the density of the picture shown
    bool made = false;           // the frame shows the picture

    void LateUpdate() override {
        // A run that draws nothing never makes the picture (4 MB at a phone's density).
        if (!eng::Draw::Draws()) return;
        BoardUnderlayLayout now = layout;
        now.pixelsPerUnit = ScreenDensity();
        if (made && PictureSide(now) == PictureSide(layout)) return;
        made = true;
        layout = now;
        auto* frame = GetComponent<eng::SpriteRenderer>();
        if (eng::SpritePtr picture = frame ? MakeBoardUnderlay(*panel, *emptyCell, layout) : nullptr) frame->sprite = picture;
    }
};

}  // namespace

bool ShowBoardUnderlay(eng::SpriteRenderer& frame, const eng::SpritePtr& emptyCell, const BoardUnderlayLayout& layout) {
    if (!frame.sprite || !emptyCell) return false;
    BoardUnderlayLayout made = layout;
    made.pixelsPerUnit = ScreenDensity();
    // A run that does not draw makes no picture: the keeper makes it once a renderer is installed.
    if (!CanMake(*frame.sprite, *emptyCell, made)) return false;
    eng::SpritePtr picture = eng::Draw::Draws() ? MakeBoardUnderlay(*frame.sprite, *emptyCell, made) : nullptr;
    auto* keeper = frame.gameObject()->AddComponent<BoardUnderlayKeeper>();
    keeper->panel = frame.sprite;
    keeper->emptyCell = emptyCell;
    keeper->layout = made;
    if (picture) {
        frame.sprite = picture;
        keeper->made = true;
    }
    return true;
}
