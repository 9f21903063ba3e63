// The board's panel, the screen background, the tray's slots and the plate of an input field.
#include "presentation/art/canvas.h"
#include "presentation/art/catalogue.h"
#include "presentation/art/palette.h"

namespace art {
namespace {

// 192 x 192, nine-slice with 56-pixel borders: a raised navy panel with a sunken well where the cells sit,
// 17 pixels inside its edge.
constexpr int kPanelSize = 192;
constexpr int kPanelBorder = 56;
constexpr int kPanelWell = 17;

eng::Image BoardPanel() {
    Canvas c(kPanelSize, kPanelSize);
    const auto panel = RoundRect({6, 5, 186, 185}, 40);
    c.Soft(Moved(panel, {0, 4}), 6, Hex(0x000814, 0.5f));
    c.Fill(panel, Vertical(5, 185, Hex(0x22508F), Hex(0x163A72)));
    c.Bevel(panel, 7, 0.32f, 0.3f);
    const auto well = RoundRect({kPanelWell, kPanelWell - 1, kPanelSize - kPanelWell, kPanelSize - kPanelWell - 1}, 30);
    c.Fill(well, Vertical(16, 174, Hex(0x081A3D), Hex(0x0C2653)));
    c.Bevel(well, 6, 0.18f, 0.45f, Relief::Sunken);
    c.Fill(Outline(panel, 2), Hex(0x8CCBFF, 0.45f), 1.f, Blend::Atop);
    return c.ToImage();
}

// The whole screen behind everything: deep ocean blue at the top to teal at the bottom, with soft blobs of
// light and faint beams from the surface. Only soft shapes, so it can be small and stretched to the screen.
constexpr ArtSize kBackground{180, 320};

eng::Image Background() {
    constexpr int w = kBackground.width, h = kBackground.height;
    Canvas c(w, h);
    c.Fill(RoundRect({0, 0, w, h}, 0),
           Linear{{0, 0}, {30, h}, Ramp{{0, Hex(0x0A1A4A)}, {0.5f, Hex(0x0C4A7E)}, {1, Hex(0x0E8E8F)}}});
    for (const float x : {30.f, 80.f, 140.f}) {
        const auto beam = Polygon({{x, -10}, {x + 16, -10}, {x - 30, 230}, {x - 60, 230}});
        c.Soft(beam, 10, Vertical(0, 230, Hex(0xBFE8FF, 0.10f), Hex(0xBFE8FF, 0.f)));
    }
    const struct {
        Vec2 at;
        float rx, ry;
        Color color;
    } blobs[] = {
        {{35, 45}, 75, 60, Hex(0x4FC3FF, 0.20f)},   {{150, 125}, 85, 70, Hex(0x39E0D0, 0.13f)},
        {{20, 235}, 80, 65, Hex(0x7DF9E6, 0.14f)},  {{160, 300}, 95, 60, Hex(0xB8FFF0, 0.12f)},
        {{100, -10}, 110, 45, Hex(0xA8DAFF, 0.16f)},
    };
    for (const auto& b : blobs)
        c.Fill(Ellipse(b.at, b.rx, b.ry), Radial{b.at, b.rx, b.ry, Ramp{{0, b.color}, {1, WithAlpha(b.color, 0)}}});
    return c.ToImage();
}

// 160 x 160, nine-slice with 40-pixel borders: the faint tile each tray piece rests on, 8 pixels in from the
// picture's edge (the hold slot's brackets take 4 more).
constexpr int kSlotSize = 160;
constexpr int kSlotInset = 8;
constexpr int kSlotBorder = 40;
constexpr int kHoldBorder = 60;  // outside the corner brackets

auto SlotShape() { return RoundRect({kSlotInset, kSlotInset, kSlotSize - kSlotInset, kSlotSize - kSlotInset}, 30); }

eng::Image TraySlot() {
    Canvas c(kSlotSize, kSlotSize);
    const auto slot = SlotShape();
    c.Fill(slot, Vertical(8, 152, Hex(0xFFFFFF, 0.09f), Hex(0xFFFFFF, 0.04f)));
    c.Fill(Outline(Inflate(slot, -1), 2), Hex(0xFFFFFF, 0.14f));
    return c.ToImage();
}

// The hold slot: a darker well with bright corner brackets, so it reads as a place to drop a piece.
eng::Image HoldSlot() {
    Canvas c(kSlotSize, kSlotSize);
    const auto slot = SlotShape();
    c.Fill(slot, Vertical(8, 152, Hex(0x041330, 0.5f), Hex(0x0A2350, 0.4f)));
    c.Bevel(slot, 6, 0.1f, 0.35f, Relief::Sunken);
    const auto corners = Union(RoundRect({0, 0, 56, 56}, 0), RoundRect({104, 0, 160, 56}, 0),
                               RoundRect({0, 104, 56, 160}, 0), RoundRect({104, 104, 160, 160}, 0));
    const auto brackets = Intersect(Outline(Inflate(slot, -4), 6), corners);
    c.Soft(Moved(brackets, {0, 2}), 2, Hex(0x000814, 0.35f));
    c.Fill(brackets, Vertical(0, 160, Hex(0xFFFFFF, 0.95f), Hex(0xCFE8FF, 0.85f)));
    return c.ToImage();
}

// 120 x 120, nine-slice with 36-pixel borders: the plate a player types on, near white with a soft shadow
// along its top edge and a thin blue rim, so dark typed text reads on it over the navy panels.
constexpr int kFieldSize = 120;
constexpr int kFieldBorder = 36;

eng::Image InputField() {
    Canvas c(kFieldSize, kFieldSize);
    const auto plate = RoundRect({4, 4, kFieldSize - 4, kFieldSize - 4}, 24);
    c.Fill(plate, Vertical(4, kFieldSize - 4, Hex(0xE4ECFA), Hex(0xF7FAFF)));
    c.Bevel(plate, 5, 0.12f, 0.3f, Relief::Sunken);
    c.Fill(Outline(plate, 3), Hex(0x6FA8F0, 0.9f), 1.f, Blend::Atop);
    return c.ToImage();
}

}  // namespace

void AddBoardArt(ArtList& list) {
    list.push_back({"board_frame", {kPanelSize, kPanelSize}, BoardPanel, {kPanelBorder, kPanelBorder, kPanelBorder, kPanelBorder}, kPanelWell});
    list.push_back({"background", kBackground, Background});
    list.push_back({"tray_slot", {kSlotSize, kSlotSize}, TraySlot, {kSlotBorder, kSlotBorder, kSlotBorder, kSlotBorder}, kSlotInset});
    list.push_back({"input_field", {kFieldSize, kFieldSize}, InputField, {kFieldBorder, kFieldBorder, kFieldBorder, kFieldBorder}});
    list.push_back({"hold_slot", {kSlotSize, kSlotSize}, HoldSlot, {kHoldBorder, kHoldBorder, kHoldBorder, kHoldBorder}, kSlotInset + 4});
}

}  // namespace art
