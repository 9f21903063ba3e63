#pragma once
// Stands for a front end that draws, drawing nothing: what only a drawing run makes is made.
#include "platform/draw.h"

#include <memory>

class DiscardingRenderer : public eng::Renderer2D {
public:
    void BeginFrame(eng::Color) override {}
    void DrawQuad(const eng::QuadCmd&) override {}
    void DrawText(const eng::TextCmd&) override {}
    void SetClip(const eng::Rect*) override {}
    void EndFrame() override {}
    bool ReadFrame(eng::Image&) override { return false; }
    eng::FontProvider& Fonts() override { return *fonts_; }

private:
    std::unique_ptr<eng::FontProvider> fonts_ = eng::MakeFixedFontProvider();
};
