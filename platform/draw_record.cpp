#include "platform/draw_record.h"

namespace eng {
namespace {
bool Same(Color a, Color b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; }
bool Same(Vec2 a, Vec2 b) { return a.x == b.x && a.y == b.y; }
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
    return !a || (a->x == b->x && a->y == b->y && a->width == b->width && a->height == b->height);
}
}  // namespace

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

bool FrameRecord::operator==(const FrameRecord& other) const {
    if (calls_.size() != other.calls_.size()) return false;
    for (std::size_t i = 0; i < calls_.size(); ++i) {
        const Call& a = calls_[i];
        const Call& b = other.calls_[i];
        if (a.kind != b.kind) return false;
        switch (a.kind) {
            case Call::Kind::Begin:
                if (!Same(a.clear, b.clear)) return false;
                break;
            case Call::Kind::Quad:
                if (!Same(a.quad, b.quad)) return false;
                break;
            case Call::Kind::Text:
                if (!Same(a.text, b.text)) return false;
                break;
            case Call::Kind::Clip:
                if (!Same(a.clip, b.clip)) return false;
                break;
            case Call::Kind::End: break;
        }
    }
    return true;
}

void FrameRecorder::BeginFrame(Color clear) {
    FrameRecord::Call c{FrameRecord::Call::Kind::Begin, {}, {}, {}, clear};
    into_.Add(std::move(c));
}
void FrameRecorder::DrawQuad(const QuadCmd& quad) { into_.Add({FrameRecord::Call::Kind::Quad, quad, {}, {}, {}}); }
void FrameRecorder::DrawText(const TextCmd& text) {
    FrameRecord::Call c{FrameRecord::Call::Kind::Text, {}, {}, {}, {}};
    c.text = text;
    into_.Add(std::move(c));
}
void FrameRecorder::SetClip(const Rect* screenRect) {
    FrameRecord::Call c{FrameRecord::Call::Kind::Clip, {}, {}, {}, {}};
    if (screenRect) c.clip = *screenRect;
    into_.Add(std::move(c));
}
void FrameRecorder::EndFrame() { into_.Add({FrameRecord::Call::Kind::End, {}, {}, {}, {}}); }

}  // namespace eng
