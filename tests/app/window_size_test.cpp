// A desktop window takes the display's usable height in a squat portrait shape, where the board is largest
// for a given height: the tray's squares are as large as the display allows, 20 px or more from a usable
// height of 1300 px up, and larger than the phone's tall shape gives on any display.
#include "app/game_app.h"
#include "core/block_obj.h"
#include "core/piece.h"
#include "core/piece_manager.h"
#include "platform/render.h"
#include "platform/screen.h"
#include "tests/game/game_fixture.h"

#ifdef CORAL_HAVE_SDL
#include "platform/sdl/sdl_frontend.h"
#endif

#include <algorithm>
#include <cmath>
#include <string>

namespace {

class WindowSizeTest : public GameFixture {
protected:
    // The smallest distance between two neighbouring squares of the tray's pieces, in screen pixels.
    float TraySquarePixels(int width, int height) {
        ResetWorld();
        eng::Screen::SetGameAreaShape(eng::Screen::GameAreaShape::PortraitColumn);
        eng::Screen::Set(width, height, {0, 0, static_cast<float>(width), static_cast<float>(height)});
        SkipTutorial();
        Launch();
        Seconds(0.5f);
        float nearest = 1e9f;
        for (const auto& ref : PieceManager::Instance()->GetPiecesInGame()) {
            const Piece* piece = ref.get();
            if (!piece) continue;
            for (const auto& a : piece->blockObjs)
                for (const auto& b : piece->blockObjs) {
                    if (!a || !b || a.get() == b.get()) continue;
                    const eng::Vec2 pa = eng::Camera::Main()->WorldToScreen(a->gameObject()->position().xy());
                    const eng::Vec2 pb = eng::Camera::Main()->WorldToScreen(b->gameObject()->position().xy());
                    nearest = std::min(nearest, std::hypot(pa.x - pb.x, pa.y - pb.y));
                }
        }
        return nearest;
    }
};

TEST_F(WindowSizeTest, TheTraysSquaresAreAsLargeAsTheDisplayAllows) {
#ifdef CORAL_HAVE_SDL
    struct Display {
        int usableW, usableH;
        bool twentyPixels;
    };
    const Display displays[] = {{1280, 1024, false}, {1920, 1040, false}, {2560, 1400, true}, {3840, 2120, true}};
    for (const Display& d : displays) {
        SCOPED_TRACE(std::to_string(d.usableW) + "x" + std::to_string(d.usableH));
        const eng::WindowSize window = eng::FitWindowToDisplay(d.usableW, d.usableH, kDesktopShape.width, kDesktopShape.height);
        EXPECT_LE(window.height, d.usableH);
        EXPECT_LE(window.width, d.usableW);
        const eng::WindowSize phone = eng::FitWindowToDisplay(d.usableW, d.usableH, 1080, 2340);
        const float ours = TraySquarePixels(window.width, window.height);
        const float phones = TraySquarePixels(phone.width, phone.height);
        EXPECT_GT(ours, phones * 1.25f) << "the squat shape shows the tray no larger than the phone's";
        if (d.twentyPixels) {
            EXPECT_GE(ours, 20.f);
        }
    }
#else
    GTEST_SKIP() << "the window is the desktop front end's, which this build lacks";
#endif
}

TEST(FitWindowToDisplay, KeepsTheShapeInsideTheUsableArea) {
#ifdef CORAL_HAVE_SDL
    struct Case {
        int usableW, usableH, shapeW, shapeH;
        int width, height;
    };
    const Case cases[] = {
        {1920, 1040, 1080, 1700, 621, 977},   // the height decides
        {600, 1400, 1080, 1700, 564, 887},    // a narrow display: the width does
        {1920, 1040, 0, 0, 1, 1},             // no shape: a pixel, never a division by zero
        {0, 0, 1080, 1700, 1080, 1700},       // no usable area reported: the shape as it is
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.usableW) + "x" + std::to_string(c.usableH));
        const eng::WindowSize got = eng::FitWindowToDisplay(c.usableW, c.usableH, c.shapeW, c.shapeH);
        EXPECT_EQ(got.width, c.width);
        EXPECT_EQ(got.height, c.height);
    }
#else
    GTEST_SKIP() << "the window is the desktop front end's, which this build lacks";
#endif
}

}  // namespace
