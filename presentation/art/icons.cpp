// Interface icons, 96 x 96: white glyphs with a soft shadow (they sit on buttons of any colour), and the
// hammer booster in full colour.
#include "presentation/art/canvas.h"
#include "presentation/art/catalogue.h"
#include "presentation/art/palette.h"

namespace art {
namespace {

constexpr int kIcon = 96;
constexpr ArtSize kIconSize{kIcon, kIcon};

template <class S>
eng::Image Glyph(const S& shape) {
    Canvas c(kIcon, kIcon);
    c.Soft(Moved(shape, {0, 3}), 2.5f, Hex(0x06173A, 0.45f));
    c.Fill(shape, Vertical(8, 88, kWhite, Hex(0xDCE8FF)));
    return c.ToImage();
}

// A triangular arrow head with softly rounded corners, its tip at `tip`, pointing along `dir`.
auto ArrowHead(Vec2 tip, Vec2 dir, float length, float halfWidth) {
    dir = dir * (1.f / Length(dir));
    const Vec2 side{-dir.y * halfWidth, dir.x * halfWidth};
    const Vec2 base = tip - dir * length;
    constexpr float round = 2.f;
    return Inflate(Polygon({tip - dir * round, base + side, base - side}), round);
}

auto Speaker() { return Inflate(Polygon({{15, 39}, {30, 39}, {48, 22}, {48, 74}, {30, 57}, {15, 57}}), 3); }

eng::Image Home() {
    const auto roof = Inflate(Polygon({{48, 14}, {83, 45}, {13, 45}}), 4);
    const auto chimney = RoundRect({63, 16, 74, 38}, 2);
    const auto body = RoundRect({22, 40, 74, 84}, 6);
    const auto door = RoundRect({40, 60, 56, 92}, 5);
    return Glyph(Subtract(Union(roof, chimney, body), door));
}

eng::Image Rotate() {
    const Vec2 centre{48, 50};
    // Clockwise round from the right to the top, where the head points on to the right: a turn to the right.
    constexpr float radius = 27, endDegrees = 270;
    const Vec2 end = Polar(centre, radius, Radians(endDegrees));
    const Vec2 along{-std::sin(Radians(endDegrees)), std::cos(Radians(endDegrees))};
    return Glyph(Union(Arc(centre, radius, 10, -25, endDegrees - 6), ArrowHead(end + along * 13, along, 22, 15)));
}

eng::Image StepBack() {
    const auto hook = Union(Arc({56, 52}, 20, 10, -90, 90), Capsule({56, 72}, {38, 72}, 5), Capsule({56, 32}, {34, 32}, 5));
    return Glyph(Union(hook, ArrowHead({13, 32}, {-1, 0}, 22, 15)));
}

eng::Image Settings() {
    const Vec2 centre{48, 48};
    const auto teeth = Radiate(RoundRect({41, 9, 55, 28}, 3), centre, 8, Box{9, 9, 87, 87});
    return Glyph(Subtract(Union(Circle(centre, 28), teeth), Circle(centre, 11)));
}

eng::Image SoundOn() {
    return Glyph(Union(Speaker(), Arc({50, 48}, 13, 7, -50, 50), Arc({50, 48}, 27, 7, -52, 52)));
}

eng::Image SoundOff() {
    return Glyph(Union(Speaker(), Capsule({62, 37}, {84, 59}, 4.5f), Capsule({84, 37}, {62, 59}, 4.5f)));
}

// A globe: the rim, one meridian and three parallels; it opens the choice of country and language.
eng::Image Globe() {
    const Vec2 centre{48, 48};
    const auto face = Circle(centre, 33);
    const auto parallels = Union(Capsule({14, 48}, {82, 48}, 3), Capsule({18, 31}, {78, 31}, 3), Capsule({18, 65}, {78, 65}, 3));
    return Glyph(Union(Outline(face, 8), Outline(Ellipse(centre, 13, 33), 6), Intersect(parallels, face)));
}

// A clock face with its hands at three, for the time until the next step comes back.
eng::Image Clock() {
    const Vec2 centre{48, 48};
    const auto hands = Union(Capsule(centre, {48, 27}, 4.5f), Capsule(centre, {66, 48}, 4.5f));
    return Glyph(Union(Outline(Circle(centre, 34), 8), hands));
}

// A rewarded video: a screen with a play mark.
eng::Image Video() {
    const auto screen = RoundRect({12, 20, 84, 76}, 12);
    const auto play = Inflate(Polygon({{40, 35}, {62, 48}, {40, 61}}), 2);
    return Glyph(Subtract(screen, play));
}

// A payment card: the plate with its stripe cut out.
eng::Image Card() {
    const auto plate = RoundRect({12, 24, 84, 72}, 8);
    return Glyph(Subtract(plate, Union(RoundRect({12, 34, 84, 43}, 0), RoundRect({22, 56, 44, 63}, 2))));
}

eng::Image Check() { return Glyph(Union(Capsule({18, 50}, {40, 72}, 8), Capsule({40, 72}, {78, 26}, 8))); }

// The consent line's tick box, cleared and ticked: a white rounded frame, a green check inside when ticked.
eng::Image TickBox(bool ticked) {
    Canvas c(kIcon, kIcon);
    const auto frame = Outline(RoundRect({12, 12, 84, 84}, 14), 7);
    c.Soft(Moved(frame, {0, 3}), 2.5f, Hex(0x06173A, 0.45f));
    c.Fill(frame, Vertical(8, 88, kWhite, Hex(0xDCE8FF)));
    if (ticked) {
        const auto mark = Union(Capsule({28, 50}, {43, 65}, 7), Capsule({43, 65}, {70, 32}, 7));
        c.Fill(mark, Vertical(30, 70, Hex(0x8BF06A), Hex(0x3FAE2A)));
    }
    return c.ToImage();
}
eng::Image TickBoxOff() { return TickBox(false); }
eng::Image TickBoxOn() { return TickBox(true); }

// A phone buzzing (waves on both sides), or still with a stroke across it: the vibration row.
auto Phone() { return Subtract(RoundRect({33, 14, 63, 82}, 7), RoundRect({38, 22, 58, 68}, 2)); }
eng::Image VibrateOn() {
    return Glyph(Union(Phone(), Arc({48, 48}, 24, 5, -35, 35), Arc({48, 48}, 24, 5, 145, 215),
                       Arc({48, 48}, 35, 5, -30, 30), Arc({48, 48}, 35, 5, 150, 210)));
}
eng::Image VibrateOff() { return Glyph(Union(Phone(), Capsule({20, 20}, {76, 76}, 4.5f))); }

// A switch: a pill track with its knob at the left (off, grey) or the right (on, green).
constexpr ArtSize kSwitch{160, 88};

eng::Image Switch(bool on) {
    Canvas c(kSwitch);
    const auto track = RoundRect({8, 12, 152, 76}, 32);
    c.Soft(Moved(track, {0, 3}), 3, Hex(0x06173A, 0.45f));
    c.Fill(track, on ? Vertical(12, 76, Hex(0x7BE05A), Hex(0x3FAE2A)) : Vertical(12, 76, Hex(0x9AA6BA), Hex(0x6C778C)));
    const auto knob = Circle({on ? 120.f : 40.f, 44}, 26);
    c.Fill(knob, Vertical(18, 70, kWhite, Hex(0xDCE8FF)));
    return c.ToImage();
}
eng::Image SwitchOn() { return Switch(true); }
eng::Image SwitchOff() { return Switch(false); }

eng::Image Plus() { return Glyph(Union(Capsule({48, 18}, {48, 78}, 8), Capsule({18, 48}, {78, 48}, 8))); }

eng::Image Close() { return Glyph(Union(Capsule({24, 24}, {72, 72}, 8), Capsule({72, 24}, {24, 72}, 8))); }

// The hammer booster: steel head and wooden handle, tilted as if about to strike.
eng::Image Hammer() {
    Canvas c(kIcon, kIcon);
    const Vec2 pivot{48, 48};
    constexpr float tilt = -35;
    const auto head = Turned(RoundRect({18, 14, 78, 38}, 7), pivot, tilt);
    const auto handle = Turned(RoundRect({42, 34, 54, 88}, 6), pivot, tilt);
    const auto whole = Union(head, handle);
    c.Soft(Moved(whole, {1, 4}), 3, Hex(0x06173A, 0.45f));
    c.Fill(Inflate(whole, 3), kInk);
    c.Fill(handle, Linear{{42, 0}, {60, 10}, Ramp{{0, Hex(0xE9A25A)}, {1, Hex(0xA45A22)}}});
    c.Fill(Turned(RoundRect({42, 66, 54, 76}, 2), pivot, tilt), Hex(0x7A3E16, 0.8f));
    c.Fill(head, Vertical(6, 50, Hex(0xF2F6FB), Hex(0x7D8AA0)));
    c.Bevel(head, 4, 0.6f, 0.35f);
    c.Fill(Turned(RoundRect({18, 14, 28, 38}, 5), pivot, tilt), Hex(0x5E6B82, 0.55f), 1.f, Blend::Atop);
    c.Fill(Turned(Capsule({30, 19}, {66, 19}, 2), pivot, tilt), Hex(0xFFFFFF, 0.8f));
    return c.ToImage();
}

}  // namespace

void AddIconArt(ArtList& list) {
    list.push_back({"icon_home", kIconSize, Home});
    list.push_back({"icon_rotate", kIconSize, Rotate});
    list.push_back({"icon_hammer", kIconSize, Hammer});
    list.push_back({"icon_step_back", kIconSize, StepBack});
    list.push_back({"icon_settings", kIconSize, Settings});
    list.push_back({"icon_sound_on", kIconSize, SoundOn});
    list.push_back({"icon_sound_off", kIconSize, SoundOff});
    list.push_back({"icon_globe", kIconSize, Globe});
    list.push_back({"icon_clock", kIconSize, Clock});
    list.push_back({"icon_video", kIconSize, Video});
    list.push_back({"icon_check", kIconSize, Check});
    list.push_back({"icon_card", kIconSize, Card});
    list.push_back({"icon_plus", kIconSize, Plus});
    list.push_back({"icon_close", kIconSize, Close});
    list.push_back({"tick_box_off", kIconSize, TickBoxOff});
    list.push_back({"icon_vibrate_on", kIconSize, VibrateOn});
    list.push_back({"icon_vibrate_off", kIconSize, VibrateOff});
    list.push_back({"switch_on", kSwitch, SwitchOn});
    list.push_back({"switch_off", kSwitch, SwitchOff});
    list.push_back({"tick_box_on", kIconSize, TickBoxOn});
}

}  // namespace art
