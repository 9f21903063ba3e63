// Buttons and the progress bar. The pill buttons and the bar are nine-slice pictures; the round buttons
// carry an icon and keep their size.
#include "presentation/art/canvas.h"
#include "presentation/art/catalogue.h"
#include "presentation/art/palette.h"

namespace art {
namespace {

struct ButtonColor {
    std::string name;
    Color color;
};
const std::vector<ButtonColor>& ButtonColors() {
    static const std::vector<ButtonColor> colors = {
        {"green", Hex(0x4CC94A)}, {"orange", Hex(0xFF9A1F)}, {"blue", Hex(0x3A8DFF)}, {"grey", Hex(0x8D97A8)}};
    return colors;
}

// A raised button: a darker lip below a face with a bright gloss on its upper half. `face` is the outline
// of the face; the lip is the same shape moved down by `lip`.
template <class S>
void RaisedButton(Canvas& c, const S& face, Color base, float lip) {
    const auto lipShape = Moved(face, {0, lip});
    c.Soft(Moved(face, {0, lip + 2}), 3, Hex(0x000814, 0.35f));
    c.Fill(Inflate(Union(face, lipShape), 2), Darker(base, 0.55f));
    c.Fill(lipShape, Darker(base, 0.3f));
    c.Fill(face, Vertical(face.box.y0, face.box.y1, Lighter(base, 0.25f), Darker(base, 0.05f)));
    c.Bevel(face, 3, 0.3f, 0.15f);
    const Box top{face.box.x0 + 8, face.box.y0 + 4, face.box.x1 - 8, face.box.y0 + face.box.Height() * 0.48f};
    c.Fill(RoundRect(top, top.Height() * 0.5f), Vertical(top.y0, top.y1, Hex(0xFFFFFF, 0.45f), Hex(0xFFFFFF, 0.08f)));
}

// A stretchable bar keeps its round ends: it stretches sideways only, so its top and bottom borders leave
// one middle row.
SliceBorders Sideways(int height, int side) { return {side, height / 2, side, height - height / 2 - 1}; }

// 192 x 96 pill; nine-slice borders 48 left and right.
constexpr int kPillWidth = 192, kPillHeight = 96, kPillSide = 48;

eng::Image Pill(Color base) {
    Canvas c(kPillWidth, kPillHeight);
    RaisedButton(c, RoundRect({6, 6, 186, 80}, 37), base, 7);
    return c.ToImage();
}

constexpr ArtSize kRound{112, 112};

eng::Image Round(Color base) {
    Canvas c(kRound);
    RaisedButton(c, Circle({56, 52}, 46), base, 6);
    return c.ToImage();
}

// 128 x 40, nine-slice borders 20 left and right: a sunken track and the fill that grows inside it. The
// fill sits 5 pixels inside the track's edge; drawn over the same rectangle it lands there by itself.
constexpr int kBarWidth = 128, kBarHeight = 40, kBarSide = 20, kBarInset = 5;

eng::Image ProgressTrack() {
    Canvas c(kBarWidth, kBarHeight);
    const auto track = RoundRect({2, 3, 126, 37}, 17);
    c.Fill(Inflate(track, 1.5f), Hex(0x8CCBFF, 0.35f));
    c.Fill(track, Vertical(3, 37, Hex(0x06142F), Hex(0x0D2550)));
    c.Bevel(track, 4, 0.15f, 0.55f, Relief::Sunken);
    return c.ToImage();
}

eng::Image ProgressFill() {
    Canvas c(kBarWidth, kBarHeight);
    const auto fill = RoundRect({kBarInset, kBarInset + 1, kBarWidth - kBarInset, kBarHeight - kBarInset - 1}, 14);
    const Color base = Hex(0x7BE03A);
    c.Fill(fill, Vertical(6, 34, Lighter(base, 0.2f), Darker(base, 0.2f)));
    c.Bevel(fill, 3, 0.4f, 0.3f);
    c.Fill(RoundRect({12, 9, 116, 18}, 4.5f), Hex(0xFFFFFF, 0.5f));
    return c.ToImage();
}

}  // namespace

void AddButtonArt(ArtList& list) {
    for (const ButtonColor& b : ButtonColors()) {
        const Color color = b.color;
        list.push_back({"button_" + b.name, {kPillWidth, kPillHeight}, [color] { return Pill(color); }, Sideways(kPillHeight, kPillSide)});
    }
    for (const ButtonColor& b : ButtonColors()) {
        const Color color = b.color;
        list.push_back({"button_round_" + b.name, kRound, [color] { return Round(color); }});
    }
    list.push_back({"progress_track", {kBarWidth, kBarHeight}, ProgressTrack, Sideways(kBarHeight, kBarSide), kBarInset});
    list.push_back({"progress_fill", {kBarWidth, kBarHeight}, ProgressFill, Sideways(kBarHeight, kBarSide)});
}

}  // namespace art
