/*
 * Lets tests check the draw calls a scene produces without any real drawing. The renderer appends
 * each call to a log it holds by reference, and the fixture owns that log, so a test can read it
 * after handing the renderer over to the draw layer. Draw() empties the log and then draws the
 * scene, so the log describes just the latest frame. Set-up and tear-down both clear the current
 * scene, which all tests share.
 */
#pragma once
#include "platform/draw.h"
#include "platform/render.h"
#include "platform/scene.h"
#include "platform/screen.h"
#include "tests/support/fixed_step.h"

#include <gtest/gtest.h>

#include <vector>

// A renderer that keeps every call, to check what the scene drawer asks for.
class RecordingRenderer final : public eng::Renderer2D {
public:
    struct Log {
        std::vector<eng::Color> clears;
        std::vector<eng::QuadCmd> quads;
        std::vector<eng::TextCmd> texts;
        int frames = 0;
    };
    explicit RecordingRenderer(Log& log) : log_(log) {}
    void BeginFrame(eng::Color clear) override { log_.clears.push_back(clear); }
    void DrawQuad(const eng::QuadCmd& quad) override { log_.quads.push_back(quad); }
    void DrawText(const eng::TextCmd& text) override { log_.texts.push_back(text); }
    void SetClip(const eng::Rect*) override {}
    void EndFrame() override { ++log_.frames; }
    // False because there are no pixels here to read back.
    bool ReadFrame(eng::Image&) override { return false; }
    eng::FontProvider& Fonts() override { return *fonts_; }

private:
    // Refers to the fixture's log, which must outlive this renderer.
    Log& log_;
    std::unique_ptr<eng::FontProvider> fonts_ = eng::MakeFixedFontProvider();
};

// A fresh scene on a phone-shaped screen, stepped at 1/60 s, drawing into a recording renderer.
class RenderTest : public ::testing::Test {
protected:
    static constexpr float kStep = fixed_step::kStep;
    void SetUp() override {
        eng::Scene::Current().Clear();
        eng::Screen::Set(1080, 2340, eng::Rect{0, 0, 1080, 2340});
        eng::Draw::InstallRenderer(std::make_unique<RecordingRenderer>(drawn));
    }
    void TearDown() override {
        // Swaps the recorder out while the log it refers to still exists; the fixture's members
        // are destroyed after this.
        eng::Draw::InstallRenderer(nullptr);
        eng::Scene::Current().Clear();
        eng::Sprites::Clear();
    }
    void Frames(int n) { fixed_step::SceneTicks(n); }
    // Draws one frame and keeps only its calls.
    void Draw() {
        // Assigned in place: the installed recorder keeps its reference to this same object, so it
        // goes on writing here.
        drawn = {};
        eng::Draw::DrawScene();
    }
    static eng::SpritePtr MakeSprite(const std::string& name, int w, int h, float ppu = 100.f) {
        return eng::Sprites::Register(name, eng::Image(w, h, {255, 255, 255, 255}), ppu);
    }
    eng::Camera* MakeCamera(float orthographicSize, eng::Vec2 at = {}) {
        eng::GameObject* g = eng::CreateObject("camera");
        g->SetPosition({at, -10});
        auto* cam = g->AddComponent<eng::Camera>();
        cam->orthographicSize = orthographicSize;
        return cam;
    }
    RecordingRenderer::Log drawn;
};

// Compares each axis by itself, so with the default tolerance a point 0.009 off on both axes
// passes although it lies about 0.013 away.
inline void ExpectNear(eng::Vec2 actual, eng::Vec2 expected, float tolerance = 0.01f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
}
