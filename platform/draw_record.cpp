/*
 * Stores a frame's drawing calls, compares two such lists, and sends a list on to a renderer,
 * whole or limited to some areas. FrameRecorder stands in for a renderer: each quad and text gets
 * the clip then in force and a box of the pixels it may touch, and joins the list in call order. A
 * limited replay uses those boxes to skip drawings that miss an area. The list has to open with a
 * Begin call, or a limited replay sends nothing.
 */
#include "platform/draw_record.h"

#include <algorithm>
#include <cmath>

namespace eng {
namespace {
bool Same(Color a, Color b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; }
bool Same(Vec2 a, Vec2 b) { return a.x == b.x && a.y == b.y; }
// Floats are compared exactly, so the smallest movement of a corner makes the quad a different
// one.
bool Same(const QuadCmd& a, const QuadCmd& b) {
    if (a.image != b.image || !Same(a.tint, b.tint)) return false;
    for (int i = 0; i < 4; ++i)
        if (!Same(a.corners[i], b.corners[i]) || !Same(a.uv[i], b.uv[i])) return false;
    return true;
}
bool Same(const TextCmd& a, const TextCmd& b) {
    return a.utf8 == b.utf8 && a.sizePx == b.sizePx && a.style == b.style && Same(a.color, b.color) &&
           Same(a.origin, b.origin) && a.scale == b.scale && a.rotationDeg == b.rotationDeg;
}
bool Same(const std::optional<Rect>& a, const std::optional<Rect>& b) {
    if (a.has_value() != b.has_value()) return false;
    // Both are set or both are empty by now, so testing a alone makes it fine to read b.
    return !a || (a->x == b->x && a->y == b->y && a->width == b->width && a->height == b->height);
}
}  // namespace

FrameRecord::Drawings FrameRecord::CountDrawings() const {
    Drawings d;
    for (const Call& c : calls_) {
        if (c.kind != Call::Kind::Quad && c.kind != Call::Kind::Text) continue;
        ++d.count;
        // An unbounded call has an empty box, so it raises the count but adds no pixels.
        d.pixels += c.touches.Area();
    }
    return d;
}

std::vector<QuadCmd> FrameRecord::PictureQuads() const {
    std::vector<QuadCmd> quads;
    for (const Call& c : calls_)
        if (c.kind == Call::Kind::Quad && c.quad.image) quads.push_back(c.quad);
    return quads;
}

void FrameRecord::Replay(Renderer2D& to) const {
    for (const Call& c : calls_) {
        switch (c.kind) {
            case Call::Kind::Begin: to.BeginFrame(c.clear); break;
            case Call::Kind::Quad: to.DrawQuad(c.quad); break;
            case Call::Kind::Text: to.DrawText(c.text); break;
            case Call::Kind::Clip: to.SetClip(c.clip ? &*c.clip : nullptr); break;
            case Call::Kind::End: to.EndFrame(); break;
        }
    }
}

void FrameRecord::ReplayIn(Renderer2D& to, const std::vector<PixelBox>& areas, Pass pass) const {
    if (calls_.empty() || calls_.front().kind != Call::Kind::Begin) return;
    // A further pass sends no BeginFrame, which would start the frame over, yet every pass ends
    // with EndFrame.
    if (pass == Pass::First) to.BeginFrame(calls_.front().clear);
    for (const PixelBox& area : areas) {
        const Rect limit = area.ToRect();
        to.SetArea(&limit);
        for (const Call& c : calls_) {
            const bool draws = c.kind == Call::Kind::Quad || c.kind == Call::Kind::Text;
            // Clip calls are never skipped, since a later drawing may depend on them. Unbounded
            // calls are tested by their flag because their empty box overlaps nothing.
            if (draws && !c.unbounded && !c.touches.Overlaps(area)) continue;
            switch (c.kind) {
                case Call::Kind::Quad: to.DrawQuad(c.quad); break;
                case Call::Kind::Text: to.DrawText(c.text); break;
                case Call::Kind::Clip: to.SetClip(c.clip ? &*c.clip : nullptr); break;
                case Call::Kind::Begin:
                case Call::Kind::End: break;
            }
        }
        // The list may end with a clip still set, and Begin is not replayed per area, so without
        // this the clip would carry over into the next area.
        to.SetClip(nullptr);
    }
    // The pictures outside every area are still named to the renderer, with nothing to draw in: what it
    // keeps for them (resized copies, and when it lets them go) must follow the frame's calls as a whole
    // redraw's would, or the next redraw of their pixels could differ.
    const Rect none{};
    to.SetArea(&none);
    for (const Call& c : calls_) {
        // Unbounded quads were already sent once for each area.
        if (c.kind != Call::Kind::Quad || c.unbounded) continue;
        bool drawn = false;
        for (const PixelBox& area : areas) drawn = drawn || c.touches.Overlaps(area);
        if (!drawn) to.DrawQuad(c.quad);
    }
    to.SetArea(nullptr);
    to.EndFrame();
}

bool FrameRecord::SameCall(const Call& a, const Call& b) {
    if (a.kind != b.kind) return false;
    switch (a.kind) {
        case Call::Kind::Begin: return Same(a.clear, b.clear);
        // The same quad under another clip shows other pixels, so the clip has to match as well.
        case Call::Kind::Quad: return Same(a.quad, b.quad) && Same(a.clipInForce, b.clipInForce);
        case Call::Kind::Text: return Same(a.text, b.text) && Same(a.clipInForce, b.clipInForce);
        case Call::Kind::Clip: return Same(a.clip, b.clip);
        case Call::Kind::End: return true;
    }
    return false;
}

bool FrameRecord::operator==(const FrameRecord& other) const {
    if (calls_.size() != other.calls_.size()) return false;
    for (std::size_t i = 0; i < calls_.size(); ++i)
        if (!SameCall(calls_[i], other.calls_[i])) return false;
    return true;
}

// Rounds outward: a rectangle from 1.2 to 3.5 becomes [1, 4). The values must fit an int, or the
// casts are undefined.
PixelBox PixelBox::Around(const Rect& r) {
    return {static_cast<int>(std::floor(r.x)), static_cast<int>(std::floor(r.y)), static_cast<int>(std::ceil(r.xMax())),
            static_cast<int>(std::ceil(r.yMax()))};
}
// Boxes that do not meet give a reversed one, such as [0, 4) with [6, 9) giving [6, 4), which
// Empty() reports as empty.
PixelBox PixelBox::Meet(const PixelBox& o) const {
    return {std::max(x0, o.x0), std::max(y0, o.y0), std::min(x1, o.x1), std::min(y1, o.y1)};
}
// Without the tests for empty boxes, a default box would stretch the result to the corner at 0, 0.
PixelBox PixelBox::Join(const PixelBox& o) const {
    if (Empty()) return o;
    if (o.Empty()) return *this;
    return {std::min(x0, o.x0), std::min(y0, o.y0), std::max(x1, o.x1), std::max(y1, o.y1)};
}

void FrameRecorder::BeginFrame(Color clear) {
    // A clip left from an earlier frame must not be stamped on this frame's drawings.
    clip_.reset();
    FrameRecord::Call c{};
    c.kind = FrameRecord::Call::Kind::Begin;
    c.clear = clear;
    into_.Add(std::move(c));
}
// The flag is kept beside the box because an empty box alone is ambiguous: a bounded drawing lying
// wholly outside its clip has one too.
void FrameRecorder::AddDrawing(FrameRecord::Call call, bool bounded, const PixelBox& touches) {
    call.clipInForce = clip_;
    call.unbounded = !bounded;
    call.touches = clip_ ? touches.Meet(PixelBox::Around(*clip_)) : touches;
    into_.Add(std::move(call));
}
// Each call is filled in by name: GCC 12 at -O3 takes the braced form's empty image pointer for an
// uninitialised one.
void FrameRecorder::DrawQuad(const QuadCmd& quad) {
    FrameRecord::Call c{};
    c.kind = FrameRecord::Call::Kind::Quad;
    c.quad = quad;
    // A pixel beyond the corners on every side: edges are rounded to whole pixels, and a filtered edge
    // reaches into the pixel it half covers.
    float x0 = quad.corners[0].x, x1 = x0, y0 = quad.corners[0].y, y1 = y0;
    for (const Vec2& p : quad.corners) {
        x0 = std::min(x0, p.x), x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
    }
    // The limit of a million keeps the later casts to int in range; a quad beyond it is recorded
    // as unbounded.
    const bool finite = std::isfinite(x0) && std::isfinite(x1) && std::isfinite(y0) && std::isfinite(y1) &&
                        std::fabs(x0) < 1e6f && std::fabs(x1) < 1e6f && std::fabs(y0) < 1e6f && std::fabs(y1) < 1e6f;
    // The size grows by 2 because the start moved back by 1: corners from 10 to 20 give [9, 21).
    PixelBox touches = finite ? PixelBox::Around({x0 - 1, y0 - 1, x1 - x0 + 2, y1 - y0 + 2}) : PixelBox{};
    AddDrawing(std::move(c), finite, touches);
}
void FrameRecorder::DrawText(const TextCmd& text) {
    FrameRecord::Call c{};
    c.kind = FrameRecord::Call::Kind::Text;
    c.text = text;
    Rect bounds;
    // Only the real renderer can measure its text; when it cannot, the call is recorded as
    // unbounded.
    const bool known = drawer_.TextBounds(text, bounds);
    AddDrawing(std::move(c), known, known ? PixelBox::Around({bounds.x - 1, bounds.y - 1, bounds.width + 2, bounds.height + 2}) : PixelBox{});
}
void FrameRecorder::SetClip(const Rect* screenRect) {
    FrameRecord::Call c{};
    c.kind = FrameRecord::Call::Kind::Clip;
    // The rectangle is copied, so the caller's need not outlive the call; null leaves the clip
    // empty, which replay passes on as null.
    if (screenRect) c.clip = *screenRect;
    clip_ = c.clip;
    into_.Add(std::move(c));
}
void FrameRecorder::EndFrame() {
    FrameRecord::Call c{};
    c.kind = FrameRecord::Call::Kind::End;
    into_.Add(std::move(c));
}

}  // namespace eng
