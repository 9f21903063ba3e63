// Reward and currency items: gift boxes, coin, banknote, gem, star and the energy bolt of stamina.
// They share a sticker look: a dark ink outline, a soft shadow below, light from the top left.
#include "presentation/art/canvas.h"
#include "presentation/art/catalogue.h"
#include "presentation/art/palette.h"

namespace art {
namespace {

constexpr int kItem = 128;
constexpr ArtSize kItemSize{kItem, kItem};
constexpr ArtSize kNote{160, 104}, kCard{300, 190}, kLogo{256, 256};

// The shadow an item casts on the ground below it.
void GroundShadow(Canvas& c, Vec2 at, float rx, float ry) {
    c.Fill(Ellipse(at, rx, ry), Radial{at, rx, ry, Ramp{{0, Hex(0x000814, 0.35f)}, {1, Hex(0x000814, 0)}}});
}

// A small four-pointed twinkle.
auto Twinkle(Vec2 at, float size) { return Star(at, size, size * 0.22f, 4); }

const Color kGiftRed = Hex(0xFF4D6D);
const Color kRibbon = Hex(0xFFD23F);

// The gift's body with its vertical ribbon; the lid is drawn by the caller (closed or lifted).
void GiftBody(Canvas& c) {
    const auto body = RoundRect({22, 60, 106, 116}, 8);
    c.Fill(Inflate(body, 3), kInk);
    c.Fill(body, Vertical(60, 116, kGiftRed, Darker(kGiftRed, 0.25f)));
    c.Fill(RoundRect({22, 60, 106, 70}, 0), Hex(0x000000, 0.18f), 1.f, Blend::Atop);
    c.Fill(RoundRect({56, 60, 72, 116}, 0), Vertical(60, 116, Lighter(kRibbon, 0.2f), Darker(kRibbon, 0.15f)), 1.f,
           Blend::Atop);
    c.Bevel(body, 4, 0.35f, 0.3f);
}

template <class S>
void GiftLid(Canvas& c, const S& lid, const S& band) {
    c.Fill(Inflate(lid, 3), kInk);
    c.Fill(lid, Vertical(lid.box.y0, lid.box.y1, Lighter(kGiftRed, 0.2f), kGiftRed));
    c.Fill(band, Vertical(lid.box.y0, lid.box.y1, Lighter(kRibbon, 0.35f), kRibbon), 1.f, Blend::Atop);
    c.Bevel(lid, 4, 0.5f, 0.3f);
}

// The bow on top of the lid, two loops and a knot, turned with the lid by `tilt` degrees about the knot.
void Bow(Canvas& c, Vec2 knot, float tilt) {
    auto turn = [&](const auto& shape) { return Turned(shape, knot, tilt); };
    const Vec2 l = knot + Vec2{-15, -7}, r = knot + Vec2{15, -7};
    const auto loops = turn(Union(Turned(Ellipse(l, 16, 10), l, -28), Turned(Ellipse(r, 16, 10), r, 28)));
    c.Fill(Inflate(loops, 3), kInk);
    c.Fill(loops, Vertical(knot.y - 18, knot.y + 4, Lighter(kRibbon, 0.35f), Darker(kRibbon, 0.1f)));
    const auto holes = turn(Union(Turned(Ellipse(l + Vec2{1, 0}, 7, 3.5f), l, -28), Turned(Ellipse(r - Vec2{1, 0}, 7, 3.5f), r, 28)));
    c.Fill(holes, Hex(0xB86B00, 0.55f));
    const auto centre = turn(Circle(knot + Vec2{0, -4}, 7.5f));
    c.Fill(Inflate(centre, 2.5f), kInk);
    c.Fill(centre, Vertical(knot.y - 12, knot.y + 4, Lighter(kRibbon, 0.45f), kRibbon));
}

eng::Image GiftClosed() {
    Canvas c(kItem, kItem);
    GroundShadow(c, {64, 118}, 50, 8);
    GiftBody(c);
    const Box lidBox{15, 42, 113, 64};
    GiftLid(c, RoundRect(lidBox, 7), RoundRect({55, 42, 73, 64}, 0));
    Bow(c, {64, 42}, 0);
    c.Fill(Capsule({24, 47}, {44, 47}, 2.2f), Hex(0xFFFFFF, 0.75f));
    return c.ToImage();
}

eng::Image GiftOpen() {
    Canvas c(kItem, kItem);
    // Light pouring out of the box.
    c.Fill(Circle({64, 56}, 60), Radial{{64, 60}, 60, 60, Ramp{{0, Hex(0xFFF3B0, 0.85f)}, {1, Hex(0xFFE27A, 0)}}});
    for (int i = 0; i < 7; ++i) {
        const float a = Radians(-160.f + i * 23.f);
        const auto ray = Polygon({{60, 62}, {68, 62}, Polar({64, 62}, 62, a + 0.09f), Polar({64, 62}, 62, a - 0.09f)});
        c.Soft(ray, 3, Hex(0xFFF6C8, 0.45f));
    }
    GroundShadow(c, {64, 118}, 50, 8);
    GiftBody(c);
    c.Fill(RoundRect({26, 60, 102, 66}, 3), Hex(0x5A1030, 0.8f));
    // The lid hangs open from the box's left edge, its bow still on it.
    const Vec2 hinge{16, 62};
    constexpr float tilt = -20;
    const auto lid = Turned(RoundRect({15, 40, 113, 62}, 7), hinge, tilt);
    const auto band = Turned(RoundRect({55, 40, 73, 62}, 0), hinge, tilt);
    GiftLid(c, lid, band);
    Bow(c, hinge + Rotated(Vec2{48, -22}, Radians(tilt)), tilt);
    for (const auto& [at, size] : {std::pair{Vec2{98, 30}, 9.f}, std::pair{Vec2{80, 14}, 6.f}, std::pair{Vec2{110, 58}, 5.f}}) {
        c.Soft(Twinkle(at, size), 1.5f, Hex(0xFFF8D0, 0.9f));
        c.Fill(Twinkle(at, size * 0.8f), kWhite);
    }
    return c.ToImage();
}

// A gold coin with a raised rim and an embossed star.
eng::Image Coin() {
    Canvas c(kItem, kItem);
    const Vec2 centre{64, 62};
    GroundShadow(c, {64, 118}, 40, 7);
    const auto rim = Circle(centre, 54);
    c.Fill(Inflate(rim, 3), Darker(kGoldDeep, 0.45f));
    c.Fill(rim, Vertical(8, 116, Hex(0xFFD54A), kGoldDeep));
    c.Bevel(rim, 6, 0.55f, 0.35f);
    const auto face = Circle(centre, 44);
    c.Fill(face, Radial{{52, 48}, 70, 70, Ramp{{0, Hex(0xFFE98A)}, {0.6f, kGold}, {1, Hex(0xF0A500)}}});
    c.Bevel(face, 4, 0.35f, 0.45f, Relief::Sunken);
    const auto star = Inflate(Star(centre + Vec2{0, 1}, 27, 12, 5), 2.5f);
    c.Fill(star, Vertical(30, 94, Hex(0xFFE47A), Hex(0xF5B000)));
    c.Bevel(star, 5, 0.6f, 0.45f);
    c.Fill(Intersect(face, Ellipse({46, 38}, 34, 22)), Hex(0xFFFFFF, 0.22f), 1.f, Blend::Atop);
    c.Soft(Twinkle({98, 26}, 11), 1.5f, Hex(0xFFF8D0, 0.9f));
    c.Fill(Twinkle({98, 26}, 9), kWhite);
    return c.ToImage();
}

// A banknote in the given colour, a second one peeking out behind it.
eng::Image TintedBanknote(Color green) {
    Canvas c(kNote);
    GroundShadow(c, {80, 96}, 66, 6);
    const auto back = Turned(RoundRect({14, 14, 146, 80}, 8), {80, 47}, -6);
    c.Fill(Inflate(back, 2.5f), kInk);
    c.Fill(back, Darker(green, 0.25f));
    const auto note = RoundRect({12, 22, 148, 88}, 8);
    c.Fill(Inflate(note, 2.5f), kInk);
    c.Fill(note, Vertical(22, 88, Lighter(green, 0.15f), Darker(green, 0.12f)));
    // A fine engraved pattern, only inside the note.
    c.Fill(note, [](Vec2 p) { return Hex(0xFFFFFF, 0.05f + 0.05f * std::sin((p.x + p.y) * 0.9f)); }, 1.f, Blend::Atop);
    const Color pale = Lighter(green, 0.7f).WithAlpha(0.6f);
    c.Fill(Outline(RoundRect({20, 30, 140, 80}, 5), 2.5f), pale);
    const auto medal = Circle({80, 55}, 19);
    c.Fill(medal, Lighter(green, 0.3f));
    c.Bevel(medal, 4, 0.3f, 0.4f, Relief::Sunken);
    const auto leaf = Inflate(Polygon({{80, 41}, {90, 55}, {80, 69}, {70, 55}}), 2);
    c.Fill(leaf, Darker(green, 0.2f));
    c.Bevel(leaf, 3, 0.5f, 0.4f);
    for (const Vec2 at : {Vec2{32, 42}, Vec2{128, 42}, Vec2{32, 68}, Vec2{128, 68}}) c.Fill(Circle(at, 4), pale);
    c.Fill(Intersect(note, RoundRect({12, 22, 148, 40}, 0)), Hex(0xFFFFFF, 0.12f), 1.f, Blend::Atop);
    return c.ToImage();
}

eng::Image Banknote() { return TintedBanknote(Hex(0x43C466)); }

// A payment card: a rounded plate with a gold chip, a contactless mark and a band of number dots. Plan A
// is a bank card, plan B an e-wallet card with a diagonal sweep.
eng::Image PaymentCard(Color base, bool sweep) {
    Canvas c(kCard);
    GroundShadow(c, {150, 180}, 130, 8);
    const auto plate = RoundRect({10, 10, 290, 172}, 18);
    c.Fill(Inflate(plate, 3), kInk);
    c.Fill(plate, Linear{{10, 10}, {290, 172}, Ramp{{0, Lighter(base, 0.25f)}, {1, Darker(base, 0.2f)}}});
    if (sweep) c.Fill(Intersect(plate, Turned(RoundRect({120, -60, 200, 260}, 0), {160, 90}, 30)), Hex(0xFFFFFF, 0.16f), 1.f, Blend::Atop);
    else c.Fill(Intersect(plate, Circle({270, 20}, 110)), Hex(0xFFFFFF, 0.12f), 1.f, Blend::Atop);
    const auto chip = RoundRect({34, 60, 84, 98}, 7);
    c.Fill(Inflate(chip, 2), Hex(0x7A5200));
    c.Fill(chip, Vertical(60, 98, Hex(0xFFE28A), Hex(0xE0A326)));
    c.Fill(Capsule({40, 79}, {78, 79}, 1.2f), Hex(0x7A5200, 0.7f));
    c.Fill(Capsule({59, 64}, {59, 94}, 1.2f), Hex(0x7A5200, 0.7f));
    for (int k = 0; k < 3; ++k) c.Fill(Arc({100, 79}, 8.f + 8.f * static_cast<float>(k), 3, -45, 45), Hex(0xFFFFFF, 0.8f));
    for (int group = 0; group < 4; ++group)
        for (int d = 0; d < 4; ++d)
            c.Fill(Circle({40.f + 62.f * static_cast<float>(group) + 11.f * static_cast<float>(d), 130}, 3.5f), Hex(0xFFFFFF, 0.9f));
    c.Fill(RoundRect({34, 148, 130, 156}, 4), Hex(0xFFFFFF, 0.55f));
    c.Fill(Circle({236, 146}, 16), Hex(sweep ? 0xFFD23F : 0xFF5A5F, 0.95f));
    c.Fill(Circle({258, 146}, 16), Hex(sweep ? 0x1CC7B8 : 0xFFA51F, 0.85f));
    c.Bevel(plate, 5, 0.35f, 0.3f);
    return c.ToImage();
}

// A cut gem: facets in shades of aqua, lit from the top left.
eng::Image Gem() {
    Canvas c(kItem, kItem);
    GroundShadow(c, {64, 120}, 38, 6);
    const Vec2 tl{38, 24}, tr{90, 24}, r{114, 50}, l{14, 50}, bottom{64, 114}, ml{46, 50}, mr{82, 50};
    const auto outline = Polygon({tl, tr, r, bottom, l});
    c.Fill(Inflate(outline, 3.5f), Hex(0x0B2A55));
    const struct {
        std::vector<Vec2> points;
        std::uint32_t color;
    } facets[] = {
        {{tl, tr, mr, ml}, 0x9DF4FF}, {{l, tl, ml}, 0xC9FAFF}, {{tr, r, mr}, 0x4FD6F0}, {{l, ml, bottom}, 0x36C3E8},
        {{ml, mr, bottom}, 0x22A6D8}, {{mr, r, bottom}, 0x1783C2},
    };
    for (const auto& f : facets) c.Fill(Polygon(f.points), Hex(f.color));
    for (const auto& [a, b] : {std::pair{ml, mr}, std::pair{l, r}, std::pair{ml, bottom}, std::pair{mr, bottom}, std::pair{tl, ml}, std::pair{tr, mr}})
        c.Fill(Capsule(a, b, 0.8f), Hex(0xFFFFFF, 0.35f), 1.f, Blend::Atop);
    c.Fill(Inflate(Polygon({{42, 30}, {58, 30}, {50, 44}}), 1.5f), Hex(0xFFFFFF, 0.8f));
    c.Soft(Twinkle({100, 22}, 11), 1.5f, Hex(0xE0FFFF, 0.9f));
    c.Fill(Twinkle({100, 22}, 9), kWhite);
    return c.ToImage();
}

eng::Image StarItem() {
    Canvas c(kItem, kItem);
    GroundShadow(c, {64, 118}, 40, 7);
    const auto star = Inflate(Star({64, 66}, 52, 24, 5), 5);
    c.Fill(Inflate(star, 3), Hex(0xC26A00));
    c.Fill(star, Vertical(8, 116, Hex(0xFFE45C), Hex(0xFFA51F)));
    c.Bevel(star, 9, 0.55f, 0.4f);
    c.Fill(Intersect(star, Ellipse({54, 40}, 44, 26)), Hex(0xFFFFFF, 0.25f), 1.f, Blend::Atop);
    return c.ToImage();
}

// Stamina: a yellow lightning bolt.
eng::Image Energy() {
    Canvas c(kItem, kItem);
    GroundShadow(c, {64, 120}, 30, 5);
    const auto bolt = Inflate(Polygon({{74, 8}, {28, 70}, {58, 70}, {48, 118}, {100, 50}, {68, 50}, {84, 8}}), 2.5f);
    c.Fill(Inflate(bolt, 3.5f), Hex(0xB5470A));
    c.Fill(bolt, Vertical(8, 118, Hex(0xFFF07A), Hex(0xFFA41C)));
    c.Bevel(bolt, 6, 0.55f, 0.35f);
    return c.ToImage();
}

// The game's logo: a coral piece dropping into the gap of three blocks, on a rounded tile.
eng::Image Logo() {
    Canvas c(kLogo);
    const auto tile = RoundRect({16, 16, 240, 240}, 44);
    c.Fill(Inflate(tile, 4), kInk);
    c.Fill(tile, Vertical(16, 240, Hex(0x2E6BD9), Hex(0x173A8C)));
    c.Bevel(tile, 8, 0.3f, 0.3f);
    struct Square {
        float x, y;
        std::uint32_t color;
    };
    // Squares of 56 px on a 60 px grid: a row below with a block at each end, and a coral block dropping
    // into the gap between them.
    const Square squares[] = {{40, 160, 0x1CC7B8}, {100, 160, 0xFFD12E}, {160, 160, 0x1CC7B8},
                              {40, 100, 0x5CCB3A}, {160, 100, 0x3A8DFF}, {100, 34, 0xFF5A5F}};
    for (const Square& q : squares) {
        const auto block = RoundRect({q.x, q.y, q.x + 56, q.y + 56}, 10);
        c.Fill(Inflate(block, 2.5f), kInk);
        c.Fill(block, Vertical(q.y, q.y + 56, Lighter(Hex(q.color), 0.2f), Darker(Hex(q.color), 0.15f)));
        c.Bevel(block, 6, 0.5f, 0.35f);
    }
    // Motion streaks above the falling block, and a twinkle.
    for (float x : {112.f, 128.f, 144.f}) c.Fill(Capsule({x, 18}, {x, 28}, 2.5f), Hex(0xFFFFFF, 0.55f));
    c.Fill(Twinkle({210, 48}, 16), Hex(0xFFF6C8));
    return c.ToImage();
}

}  // namespace

void AddItemArt(ArtList& list) {
    list.push_back({"logo", kLogo, Logo});
    list.push_back({"gift_closed", kItemSize, GiftClosed});
    list.push_back({"gift_open", kItemSize, GiftOpen});
    list.push_back({"coin", kItemSize, Coin});
    list.push_back({"banknote", kNote, Banknote});
    // One banknote colour per currency, so every country's money flies in a note of its own.
    const std::vector<Color>& notes = CurrencyNoteColors();
    for (std::size_t i = 0; i < notes.size(); ++i)
        list.push_back({"banknote_" + std::to_string(i), kNote, [color = notes[i]] { return TintedBanknote(color); }});
    list.push_back({"card_plan_a", kCard, [] { return PaymentCard(Hex(0x2F6BFF), false); }});
    list.push_back({"card_plan_b", kCard, [] { return PaymentCard(Hex(0x16A37A), true); }});
    list.push_back({"gem", kItemSize, Gem});
    list.push_back({"star", kItemSize, StarItem});
    list.push_back({"icon_energy", kItemSize, Energy});
}

}  // namespace art
