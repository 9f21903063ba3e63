// The floating score's glyphs: the digits 0 to 9 and a plus sign, 64 x 84, drawn as round gold strokes with a
// dark outline so they read over the board, the blocks and the background alike.
#include "presentation/art/canvas.h"
#include "presentation/art/catalogue.h"
#include "presentation/art/palette.h"

#include <functional>
#include <string>

namespace art {
namespace {

constexpr int kWidth = 64, kHeight = 84;
constexpr float kStroke = 7.f;  // half the stroke's thickness

// A glyph is the union of a few strokes; its shape is kept behind a plain function so that every digit, built
// from different strokes, paints through the same code.
using Distance = std::function<float(Vec2)>;

template <class S>
Distance Of(const S& shape) {
    return [shape](Vec2 p) { return shape(p); };
}
Distance Line(Vec2 a, Vec2 b) { return Of(Capsule(a, b, kStroke)); }
Distance Bow(Vec2 centre, float radius, float fromDegrees, float toDegrees) {
    return Of(Arc(centre, radius, 2 * kStroke, fromDegrees, toDegrees));
}
Distance Ring(Vec2 centre, float rx, float ry) { return Of(Outline(Ellipse(centre, rx, ry), 2 * kStroke)); }

eng::Image Glyph(std::vector<Distance> strokes) {
    const auto glyph = MakeShape(
        [strokes = std::move(strokes)](Vec2 p) {
            float d = 1e9f;
            for (const Distance& stroke : strokes) d = std::min(d, stroke(p));
            return d;
        },
        Box{2, 2, kWidth - 2.f, kHeight - 2.f});
    Canvas c(kWidth, kHeight);
    c.Soft(Moved(glyph, {0, 3}), 3, Hex(0x000814, 0.45f));
    c.Fill(Inflate(glyph, 3.5f), kInk);
    c.Fill(glyph, Vertical(8, 76, Hex(0xFFF6C8), kGold));
    c.Fill(Intersect(glyph, RoundRect({0, 0, kWidth, 34}, 0)), Hex(0xFFFFFF, 0.25f), 1.f, Blend::Atop);
    return c.ToImage();
}

std::vector<Distance> DigitStrokes(int digit) {
    switch (digit) {
        case 0: return {Ring({32, 42}, 15, 27)};
        case 1: return {Line({34, 15}, {34, 69}), Line({34, 15}, {23, 25})};
        case 2: return {Bow({32, 29}, 14, 175, 385), Line({45, 33}, {18, 69}), Line({18, 69}, {47, 69})};
        case 3: return {Bow({31, 28}, 13, 195, 450), Bow({31, 54}, 15, 270, 520)};
        case 4: return {Line({40, 15}, {16, 52}), Line({16, 52}, {49, 52}), Line({40, 30}, {40, 69})};
        case 5: return {Line({46, 15}, {22, 15}), Line({22, 15}, {20, 38}), Bow({31, 51}, 16, 225, 510)};
        case 6: return {Ring({32, 53}, 15, 16), Line({41, 15}, {19, 47})};
        case 7: return {Line({17, 15}, {47, 15}), Line({47, 15}, {26, 69})};
        case 8: return {Ring({32, 28}, 12, 12), Ring({32, 55}, 15, 14)};
        default: return {Ring({32, 31}, 15, 16), Line({45, 37}, {23, 69})};
    }
}

eng::Image Plus() { return Glyph({Line({32, 24}, {32, 60}), Line({14, 42}, {50, 42})}); }

}  // namespace

void AddScoreGlyphArt(ArtList& list) {
    for (int digit = 0; digit <= 9; ++digit)
        list.push_back({"score_digit_" + std::to_string(digit), {kWidth, kHeight}, [digit] { return Glyph(DigitStrokes(digit)); }});
    list.push_back({"score_plus", {kWidth, kHeight}, Plus});
}

}  // namespace art
