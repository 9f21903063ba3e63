// The lucky wheel and its pointer, the tutorial's pointing hand, the wait spinner and effect particles.
#include "presentation/art/canvas.h"
#include "presentation/art/catalogue.h"
#include "presentation/art/palette.h"

namespace art {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

// Six sectors, the first centred straight up, going clockwise; the game reads prizes in the same order.
constexpr ArtSize kWheel{256, 256}, kWheelPointer{64, 88}, kHand{128, 128}, kSpinner{96, 96};
constexpr ArtSize kParticle{64, 64}, kShard{32, 32};

eng::Image WheelDisc() {
    constexpr int size = kWheel.width;
    const Vec2 centre{128, 128};
    Canvas c(size, size);
    static const Color sectors[6] = {Hex(0xFF5A5F), Hex(0xFF9A1F), Hex(0xFFD12E),
                                     Hex(0x5CCB3A), Hex(0x3A8DFF), Hex(0x9B5CF6)};
    c.Soft(Circle(centre + Vec2{0, 4}, 124), 4, Hex(0x000814, 0.45f));
    const auto rim = Circle(centre, 124);
    c.Fill(rim, Vertical(4, 252, Hex(0xFFE27A), Hex(0xD98300)));
    c.Bevel(rim, 6, 0.5f, 0.35f);
    const auto disc = Circle(centre, 106);
    c.Fill(Inflate(disc, 3), Hex(0x8A4A00));
    c.Fill(disc, [&](Vec2 p) {
        const Vec2 q = p - centre;
        float turn = std::atan2(q.x, -q.y) / (2 * kPi) + 1.f / 12;  // 0 at the top sector's left edge
        turn -= std::floor(turn);
        const Color base = sectors[std::min(5, static_cast<int>(turn * 6))];
        // Lighter towards the hub, so each sector looks gently curved.
        return Mix(Lighter(base, 0.25f), Darker(base, 0.08f), std::min(Length(q) / 106.f, 1.f));
    });
    const auto spokes = Radiate(Capsule({128, 26}, {128, 118}, 2.f), centre, 6, disc.box);
    c.Fill(Turned(spokes, centre, 30), Hex(0xFFFFFF, 0.9f), 1.f, Blend::Atop);
    c.Soft(Intersect(disc, Ellipse({104, 80}, 92, 58)), 14, Hex(0xFFFFFF, 0.14f), 1.f, Blend::Atop);
    for (int i = 0; i < 12; ++i) {
        const Vec2 at = Polar(centre, 115, Radians(-90.f + i * 30.f));
        const bool lit = i % 2 == 0;
        c.Soft(Circle(at, 5), 3, Hex(lit ? 0xFFF6C0 : 0xFFD27A, 0.8f));
        c.Fill(Circle(at, 3.5f), lit ? kWhite : Hex(0xFFE9A8));
    }
    const auto hub = Circle(centre, 20);
    c.Fill(Inflate(hub, 3), Hex(0x8A4A00));
    c.Fill(hub, Radial{{122, 120}, 26, 26, Ramp{{0, Hex(0xFFF0A8)}, {1, Hex(0xE59A00)}}});
    c.Bevel(hub, 4, 0.5f, 0.35f);
    return c.ToImage();
}

// The light over one sector of the wheel, the same size as the disc: the top sector, a glow inside a bright
// frame. Turned by 60 degrees a step it lights each of the others.
eng::Image WheelSectorLight() {
    constexpr int size = kWheel.width;
    const Vec2 centre{128, 128};
    Canvas c(size, size);
    const auto wedge = Polygon({centre, Polar(centre, 220, Radians(-120)), Polar(centre, 220, Radians(-90)),
                                Polar(centre, 220, Radians(-60))});
    const auto sector = Intersect(Inflate(wedge, -2), Circle(centre, 104));
    c.Soft(sector, 10, Hex(0xFFF6C0, 0.55f));
    c.Fill(sector, Radial{{128, 60}, 70, 70, Ramp{{0, Hex(0xFFFFFF, 0.55f)}, {1, Hex(0xFFF0A8, 0.2f)}}});
    c.Fill(Outline(sector, 5), Hex(0xFFF6C0));
    return c.ToImage();
}

// The wheel's pointer: a red drop pointing down at the sector that wins.
eng::Image WheelPointer() {
    Canvas c(kWheelPointer);
    const auto drop = SmoothUnion(Circle({32, 28}, 22), Inflate(Polygon({{14, 38}, {50, 38}, {32, 80}}), 2), 8);
    c.Soft(Moved(drop, {0, 3}), 3, Hex(0x000814, 0.4f));
    c.Fill(Inflate(drop, 4), Vertical(0, 88, Hex(0xFFE27A), Hex(0xD98300)));
    c.Fill(drop, Vertical(6, 82, Hex(0xFF6B6B), Hex(0xD3263A)));
    c.Bevel(drop, 4, 0.45f, 0.3f);
    c.Fill(Circle({32, 28}, 8), Radial{{30, 26}, 10, 10, Ramp{{0, Hex(0xFFF6C0)}, {1, Hex(0xF0B000)}}});
    c.Fill(Capsule({20, 18}, {26, 12}, 2.5f), Hex(0xFFFFFF, 0.7f));
    return c.ToImage();
}

// The tutorial's hand seen from the back: index finger up, the other three folded, the thumb along the
// side; tilted a little. Its fingertip is at about (41, 12) of 128 x 128.
eng::Image PointingHand() {
    Canvas c(kHand);
    const Vec2 pivot{64, 64};
    constexpr float tilt = -12;
    auto turn = [&](const auto& shape) { return Turned(shape, pivot, tilt); };
    const auto finger = Capsule({52, 20}, {52, 70}, 11);
    const auto folded = Union(Capsule({58, 66}, {88, 66}, 10), Capsule({58, 84}, {90, 84}, 10), Capsule({58, 101}, {86, 101}, 9.5f));
    const auto palm = RoundRect({40, 60, 86, 118}, 14);
    const auto thumb = Capsule({44, 96}, {30, 74}, 9.5f);
    const auto hand = turn(SmoothUnion(Union(finger, palm, thumb), folded, 3));
    c.Soft(Moved(hand, {2, 5}), 4, Hex(0x000814, 0.35f));
    c.Fill(Inflate(hand, 4.5f), kInk);
    c.Fill(hand, Linear{{30, 20}, {100, 116}, Ramp{{0, Hex(0xFFFFFF)}, {1, Hex(0xD6DEEE)}}});
    // The seams between the folded fingers, and a soft shade where they meet the palm.
    c.Fill(turn(Union(Capsule({62, 75}, {90, 75}, 1.4f), Capsule({62, 92}, {90, 92}, 1.4f))), Hex(0x7C88A6, 0.9f), 1.f, Blend::Atop);
    c.Fill(turn(Capsule({44, 80}, {52, 92}, 1.4f)), Hex(0x7C88A6, 0.8f), 1.f, Blend::Atop);
    c.Fill(turn(Capsule({47, 24}, {47, 50}, 3)), Hex(0xFFFFFF, 0.95f));
    c.Fill(turn(RoundRect({36, 110, 92, 128}, 6)), Vertical(104, 128, Hex(0x3A8DFF), Hex(0x2563C9)));
    return c.ToImage();
}

// The wait spinner: a ring whose brightness fades around it, so that turning it reads as motion.
eng::Image Spinner() {
    constexpr int size = kSpinner.width;
    const Vec2 centre{48, 48};
    Canvas c(size, size);
    const auto ring = Arc(centre, 34, 10, -90, 240);
    c.Fill(ring, [&](Vec2 p) {
        const Vec2 q = p - centre;
        float turn = std::atan2(q.x, -q.y) / (2 * kPi);
        turn -= std::floor(turn);
        return Hex(0xFFFFFF, 0.15f + 0.85f * std::min(1.f, turn / (330.f / 360.f)));
    });
    return c.ToImage();
}

eng::Image Sparkle() {
    Canvas c(kParticle);
    c.Fill(Circle({32, 32}, 24), Radial{{32, 32}, 24, 24, Ramp{{0, Hex(0xFFFFFF, 0.6f)}, {1, Hex(0xFFFFFF, 0)}}});
    c.Soft(Star({32, 32}, 30, 5, 4), 1.5f, kWhite);
    c.Fill(Circle({32, 32}, 5), kWhite);
    return c.ToImage();
}

eng::Image Glow() {
    Canvas c(kParticle);
    c.Fill(Circle({32, 32}, 31), Radial{{32, 32}, 31, 31, Ramp{{0, Hex(0xFFFFFF, 0.95f)}, {0.35f, Hex(0xFFFFFF, 0.45f)}, {1, Hex(0xFFFFFF, 0)}}});
    return c.ToImage();
}

// A shard of a cleared block: white, tinted by the effect to the block's colour.
eng::Image Shard() {
    Canvas c(kShard);
    const auto shard = RoundRect({4, 4, 28, 28}, 6);
    c.Fill(shard, Vertical(4, 28, kWhite, Hex(0xD0D0D0)));
    c.Bevel(shard, 4, 0.5f, 0.25f);
    return c.ToImage();
}

}  // namespace

void AddWidgetArt(ArtList& list) {
    list.push_back({"wheel_disc", kWheel, WheelDisc});
    list.push_back({"wheel_pointer", kWheelPointer, WheelPointer});
    list.push_back({"wheel_sector_light", kWheel, WheelSectorLight});
    list.push_back({"hand_pointer", kHand, PointingHand});
    list.push_back({"spinner", kSpinner, Spinner});
    list.push_back({"particle_sparkle", kParticle, Sparkle});
    list.push_back({"particle_glow", kParticle, Glow});
    list.push_back({"particle_shard", kShard, Shard});
}

}  // namespace art
