#pragma once
#include "platform/frame.h"
#include "platform/input.h"
#include "platform/log.h"
#include "platform/scene.h"
#include "platform/screen.h"
#include "platform/ui.h"

#include <gtest/gtest.h>

#include <string>

// A fresh scene with one canvas on a 1080 x 1920 screen (so one canvas unit is one pixel), advanced on a
// fixed 1/60 s step.
class UiTest : public ::testing::Test {
protected:
    static constexpr float kStep = 1.f / 60.f;

    void SetUp() override {
        eng::Log::SetConsoleEnabled(false);
        eng::Scene::Current().Clear();
        eng::Input::Reset();
        SetScreen(1080, 1920);
        canvas = MakeCanvas("Canvas");
    }
    // The next case of a table starts afresh inside one test, as between two tests.
    void ResetWorld() {
        TearDown();
        SetUp();
    }
    void TearDown() override {
        eng::Scene::Current().Clear();
        eng::Input::Reset();
    }

    static void SetScreen(int w, int h) { eng::Screen::Set(w, h, eng::Rect{0, 0, float(w), float(h)}); }

    eng::Canvas* MakeCanvas(const std::string& name, int sortingOrder = 0) {
        auto* c = eng::CreateObject(name)->AddComponent<eng::Canvas>();
        c->referenceResolution = {1080, 1920};
        c->sortingOrder = sortingOrder;
        return c;
    }

    // An element of the given size whose centre sits at `center` in the parent's rectangle (anchors and
    // pivot in the middle).
    static eng::RectTransform* Element(const std::string& name, eng::GameObject* parent, eng::Vec2 center, eng::Vec2 size) {
        auto* rt = eng::CreateObject(name, parent)->AddComponent<eng::RectTransform>();
        rt->sizeDelta = size;
        rt->SetAnchoredPosition(center);
        return rt;
    }

    // A frame without new input (the pointer stays as it was).
    void Frame() {
        eng::Input::BeginFrame();
        eng::RunFrame(kStep);
    }

    // Pointer input for one frame, at a point of the first canvas.
    void Press(eng::Vec2 canvasPoint) { PointerFrame(canvasPoint, true, false); }
    void Release(eng::Vec2 canvasPoint) { PointerFrame(canvasPoint, false, true); }
    void Tap(eng::Vec2 canvasPoint) { PointerFrame(canvasPoint, true, true); }
    void PointerFrame(eng::Vec2 canvasPoint, bool down, bool up) {
        eng::Input::BeginFrame();
        eng::Vec2 px = canvas->CanvasToScreen(canvasPoint);
        if (down) eng::Input::PointerDown(px);
        if (up) eng::Input::PointerUp(px);
        eng::RunFrame(kStep);
    }

    eng::Canvas* canvas = nullptr;
};

inline void ExpectRectNear(const eng::Rect& actual, const eng::Rect& expected, float tolerance = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.width, expected.width, tolerance);
    EXPECT_NEAR(actual.height, expected.height, tolerance);
}
