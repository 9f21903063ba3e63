/*
 * Checks the mapping between world and screen coordinates on portrait, landscape and square
 * screens, and which camera counts as the main one. The mapping expectations are worked out from
 * the view's half height, the screen size and the camera position.
 */
#include "render_fixture.h"

using namespace eng;

namespace {
struct ScreenCase {
    int width, height;
};
const ScreenCase kScreens[] = {{1080, 2340}, {1080, 1920}, {1536, 2048}, {1920, 1080}, {800, 800}, {720, 1600}};
}  // namespace

TEST_F(RenderTest, CameraMapsTheViewEdgesToTheScreenEdgesOnEveryShape) {
    Camera* cam = MakeCamera(5.3f, {1.5f, -2.f});
    for (const ScreenCase& s : kScreens) {
        SCOPED_TRACE(std::to_string(s.width) + "x" + std::to_string(s.height));
        Screen::Set(s.width, s.height, Rect{0, 0, float(s.width), float(s.height)});
        // The half height stays 5.3 and the width follows the screen: 1080 x 1920 gives about
        // 2.98.
        float halfWidth = 5.3f * s.width / s.height;
        EXPECT_FLOAT_EQ(cam->aspect(), float(s.width) / s.height);
        EXPECT_FLOAT_EQ(cam->PixelsPerUnit(), s.height / 10.6f);
        ExpectNear(cam->WorldToScreen({1.5f, -2.f}), {s.width / 2.f, s.height / 2.f});
        // y points up in the world and down on the screen.
        ExpectNear(cam->WorldToScreen({1.5f - halfWidth, -2.f + 5.3f}), {0, 0});
        ExpectNear(cam->WorldToScreen({1.5f + halfWidth, -2.f - 5.3f}), {float(s.width), float(s.height)});
        // On the 800 x 800 screen {13, 977} lies below the bottom edge, so the round trip must
        // hold outside the view too.
        for (Vec2 px : {Vec2{0, 0}, Vec2{float(s.width), 0}, Vec2{13, 977}, Vec2{float(s.width) / 3, float(s.height)}})
            ExpectNear(cam->WorldToScreen(cam->ScreenToWorld(px)), px, 0.05f);
        ExpectNear(cam->ScreenToWorld({0, float(s.height)}), {1.5f - halfWidth, -2.f - 5.3f}, 1e-3f);
    }
}

TEST_F(RenderTest, MainCameraIsTheFirstActiveEnabledOne) {
    EXPECT_EQ(Camera::Main(), nullptr);
    Camera* disabled = MakeCamera(1);
    disabled->SetEnabled(false);
    Camera* hidden = MakeCamera(2);
    hidden->gameObject()->SetActive(false);
    Camera* live = MakeCamera(3);
    MakeCamera(4);
    EXPECT_EQ(Camera::Main(), live);
    // It was created first, so it takes over from the live one as soon as it is enabled.
    disabled->SetEnabled(true);
    EXPECT_EQ(Camera::Main(), disabled);
}

TEST_F(RenderTest, CameraWithoutAViewSizeStaysAtItsPosition) {
    Camera* cam = MakeCamera(0, {2, 3});
    ExpectNear(cam->ScreenToWorld({100, 100}), {2, 3});
    EXPECT_EQ(cam->PixelsPerUnit(), 0);
}
