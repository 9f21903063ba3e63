#pragma once
// A frame's drawing calls kept as a list, so that a frame that would draw exactly what the last one drew
// is not drawn (nor shown) again: the picture on screen is already right, and a phone's battery pays for
// every redraw. Images are compared by identity, which is sound because a drawn image never changes.
#include "platform/draw.h"

#include <optional>
#include <vector>

namespace eng {

class FrameRecord {
public:
    struct Call {
        enum class Kind { Begin, Quad, Text, Clip, End } kind;
        QuadCmd quad;
        TextCmd text;
        std::optional<Rect> clip;
        Color clear;
    };
    void Clear() { calls_.clear(); }
    void Add(Call call) { calls_.push_back(std::move(call)); }
    // Sends every call to the renderer, in order.
    void Replay(Renderer2D& to) const;
    bool operator==(const FrameRecord& other) const;
    std::size_t size() const { return calls_.size(); }

private:
    std::vector<Call> calls_;
};

// A renderer that only records into a FrameRecord; its fonts are those of the renderer it stands for.
class FrameRecorder final : public Renderer2D {
public:
    FrameRecorder(FrameRecord& into, FontProvider& fonts) : into_(into), fonts_(fonts) {}
    void BeginFrame(Color clear) override;
    void DrawQuad(const QuadCmd& quad) override;
    void DrawText(const TextCmd& text) override;
    void SetClip(const Rect* screenRect) override;
    void EndFrame() override;
    bool ReadFrame(Image&) override { return false; }
    FontProvider& Fonts() override { return fonts_; }

private:
    FrameRecord& into_;
    FontProvider& fonts_;
};

}  // namespace eng
