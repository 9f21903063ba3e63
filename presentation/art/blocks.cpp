// Blocks (shaded and flat, one per palette colour, and the grey of a lost game) and the board's cells.
// All are 128 x 128 and fill their cell edge to edge but for a few pixels, so neighbours show a seam.
#include "presentation/art/canvas.h"
#include "presentation/art/catalogue.h"
#include "presentation/art/palette.h"

namespace art {
namespace {

constexpr ArtSize kSize{128, 128};

// A glossy block: a chamfered rim lit from the top left around a slightly domed face with a soft gloss.
eng::Image ShadedBlock(Color base) {
    Canvas c(kSize);
    const Box outer{3, 3, 125, 125};
    const auto body = RoundRect(outer, 22);
    c.Soft(Moved(body, {0, 2}), 2.5f, WithAlpha(Darker(base, 0.7f), 0.45f));
    c.Fill(body, Vertical(outer.y0, outer.y1, Lighter(base, 0.2f), Darker(base, 0.16f)));
    c.Bevel(body, 14, 0.5f, 0.38f);

    const auto face = RoundRect(outer.Grown(-14), 12);
    c.Soft(Moved(face, {0, 1.5f}), 2.f, WithAlpha(Darker(base, 0.5f), 0.35f), 1.f, Blend::Atop);
    c.Fill(face, Radial{{48, 40}, 96, 96, Ramp{{0, Lighter(base, 0.16f)}, {1, Darker(base, 0.06f)}}});
    const auto gloss = Intersect(face, Ellipse({56, 22}, 74, 40));
    c.Fill(gloss, Vertical(17, 62, WithAlpha(kWhite, 0.42f), WithAlpha(kWhite, 0.04f)));

    // The glint where the light meets the top-left corner of the rim.
    c.Soft(Capsule({20, 11}, {44, 8.5f}, 2.5f), 1.2f, WithAlpha(kWhite, 0.9f));
    c.Soft(Circle({11.5f, 22}, 2.6f), 1.2f, WithAlpha(kWhite, 0.75f));
    c.Fill(Outline(body, 1.5f), WithAlpha(Darker(base, 0.55f), 0.6f));
    return c.ToImage();
}

// A flat block: one colour with a faint top-to-bottom shift and a thin light border inside the edge.
eng::Image FlatBlock(Color base) {
    Canvas c(kSize);
    const Box outer{4, 4, 124, 124};
    const auto body = RoundRect(outer, 18);
    c.Fill(body, Vertical(outer.y0, outer.y1, Lighter(base, 0.06f), Darker(base, 0.06f)));
    c.Fill(Outline(RoundRect(outer.Grown(-10), 10), 3.f), WithAlpha(Lighter(base, 0.55f), 0.5f));
    c.Fill(Outline(body, 1.5f), WithAlpha(Darker(base, 0.35f), 0.5f));
    return c.ToImage();
}

// The empty cell: a dark translucent well, so the board's backdrop shows through.
eng::Image EmptyCell() {
    Canvas c(kSize);
    const auto cell = RoundRect({5, 5, 123, 123}, 18);
    c.Fill(cell, Vertical(5, 123, Hex(0x04132E, 0.55f), Hex(0x0A2148, 0.45f)));
    c.Bevel(cell, 7, 0.16f, 0.35f, Relief::Sunken);
    return c.ToImage();
}

// The cell under a piece that would land there, and of a line it would complete: a light glowing tile.
eng::Image HighlightCell() {
    Canvas c(kSize);
    const auto cell = RoundRect({5, 5, 123, 123}, 18);
    c.Fill(cell, Vertical(5, 123, Hex(0xE6F7FF, 0.42f), Hex(0xC8ECFF, 0.30f)));
    c.Soft(Outline(cell, 6.f), 5.f, Hex(0xFFFFFF, 0.45f), 1.f, Blend::Atop);
    c.Fill(Outline(Inflate(cell, -2.f), 3.f), Hex(0xFFFFFF, 0.85f));
    return c.ToImage();
}

}  // namespace

void AddBlockArt(ArtList& list) {
    for (const NamedColor& nc : BlockColors()) {
        const Color color = nc.color;
        list.push_back({"block_3d_" + nc.name, kSize, [color] { return ShadedBlock(color); }});
    }
    for (const NamedColor& nc : BlockColors()) {
        const Color color = nc.color;
        list.push_back({"block_2d_" + nc.name, kSize, [color] { return FlatBlock(color); }});
    }
    list.push_back({"block_grey", kSize, [] { return ShadedBlock(kGreyBlock); }});
    list.push_back({"cell_empty", kSize, EmptyCell});
    list.push_back({"cell_highlight", kSize, HighlightCell});
}

}  // namespace art
