#pragma once
// A frame's drawing calls kept as a list, so that a frame that would draw exactly what the last one drew
// is not drawn (nor shown) again: the picture on screen is already right, and a phone's battery pays for
// every redraw. Images are compared by identity, which is sound because a drawn image never changes.
// Two lists also tell where on the screen they differ, so that a backend which keeps its pixels redraws
// only those parts.
#include "platform/draw.h"

#include <optional>
#include <vector>

namespace eng {

// A rectangle of whole screen pixels, [x0, x1) × [y0, y1); empty when either side is not positive.
struct PixelBox {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    bool Empty() const { return x1 <= x0 || y1 <= y0; }
    long long Area() const { return Empty() ? 0 : static_cast<long long>(x1 - x0) * (y1 - y0); }
    bool Overlaps(const PixelBox& o) const { return !Empty() && !o.Empty() && o.x0 < x1 && x0 < o.x1 && o.y0 < y1 && y0 < o.y1; }
    Rect ToRect() const { return {static_cast<float>(x0), static_cast<float>(y0), static_cast<float>(x1 - x0), static_cast<float>(y1 - y0)}; }
    static PixelBox Around(const Rect& r);  // the whole pixels a rectangle touches
    PixelBox Meet(const PixelBox& o) const;
    PixelBox Join(const PixelBox& o) const;
};

// Where two frames differ: nowhere, in a few rectangles, or so widely (or so unknowably) that the whole
// screen is drawn again.
struct FrameDamage {
    enum class Kind { None, Areas, Whole } kind = Kind::None;
    std::vector<PixelBox> areas;
    // Widens the damage by more rectangles (met with the screen and merged); it becomes the whole screen
    // when they cover most of it.
    void Add(const std::vector<Rect>& more, int screenW, int screenH);
};

class FrameRecord {
public:
    struct Call {
        enum class Kind { Begin, Quad, Text, Clip, End } kind;
        QuadCmd quad;
        TextCmd text;
        std::optional<Rect> clip;
        Color clear;
        // Filled in by the recorder: the clip the call was drawn under, and the pixels it can touch within
        // that clip (unbounded: the backend could not say, so a change to it redraws everything).
        std::optional<Rect> clipInForce;
        PixelBox touches;
        bool unbounded = false;
    };
    void Clear() { calls_.clear(); }
    void Add(Call call) { calls_.push_back(std::move(call)); }
    // Sends every call to the renderer, in order.
    void Replay(Renderer2D& to) const;
    // Draws only the areas, each under its own limit, over the pixels the renderer kept; a call that touches
    // no area is left out.
    // Again: the frame's areas are drawn once more, wider, within the same frame.
    enum class Pass { First, Again };
    void ReplayIn(Renderer2D& to, const std::vector<PixelBox>& areas, Pass pass = Pass::First) const;
    bool operator==(const FrameRecord& other) const;
    // The same drawing under the same clip.
    static bool SameCall(const Call& a, const Call& b);
    std::size_t size() const { return calls_.size(); }
    // The pictures and runs of text the frame draws, and the screen pixels they touch all told (a pixel
    // under two of them counts twice).
    struct Drawings {
        long long count = 0, pixels = 0;
    };
    Drawings CountDrawings() const;
    // The frame's quads that show a picture, in order.
    std::vector<QuadCmd> PictureQuads() const;
    // Where this frame differs from `before` on a screen of the given size: every call that is in one list
    // and not matched in order in the other damages the pixels it touches. A different clear colour, an
    // unbounded change or damage over most of the screen makes the whole screen.
    FrameDamage DamageSince(const FrameRecord& before, int screenW, int screenH) const;

private:
    std::vector<Call> calls_;
};

// A renderer that only records into a FrameRecord; its fonts, and the bounds of its text, are those of the
// renderer it stands for.
class FrameRecorder final : public Renderer2D {
public:
    FrameRecorder(FrameRecord& into, Renderer2D& drawer) : into_(into), drawer_(drawer) {}
    void BeginFrame(Color clear) override;
    void DrawQuad(const QuadCmd& quad) override;
    void DrawText(const TextCmd& text) override;
    void SetClip(const Rect* screenRect) override;
    void EndFrame() override;
    bool ReadFrame(Image&) override { return false; }
    FontProvider& Fonts() override { return drawer_.Fonts(); }

private:
    void AddDrawing(FrameRecord::Call call, bool bounded, const PixelBox& touches);
    FrameRecord& into_;
    Renderer2D& drawer_;
    std::optional<Rect> clip_;
};

// Merges overlapping or nearly touching boxes, then the cheapest pairs, until at most `most` remain.
void MergeBoxes(std::vector<PixelBox>& boxes, std::size_t most);

}  // namespace eng
