// A desktop window takes the display's usable height in a squat portrait shape, where the board is largest
// for a given height, and shows the tray larger than a phone does where its squares would otherwise be
// too small to read: 20 px or more on every display from a 1080p one up.
#include "app/game_app.h"
#include "core/block_board.h"
#include "core/block_obj.h"
#include "core/board_container.h"
#include "core/piece.h"
#include "core/piece_manager.h"
#include "platform/render.h"
#include "platform/screen.h"
#include "presentation/camera_size.h"
#include "tests/game/game_fixture.h"
#include "tests/support/drag_piece.h"
#include "tests/support/phone_shapes.h"
#include "tests/support/saved_tray.h"

#ifdef CORAL_HAVE_SDL
#include "platform/sdl/sdl_frontend.h"
#endif

#include <algorithm>
#include <cmath>
#include <string>

namespace {

// The lines of five, which sit smallest in the tray, and a plain square beside them.
constexpr int kLineAcross = 11, kLineDown = 12, kSingle = 0;

struct Measured {
    float traySquare = 0;  // the smallest distance between two neighbouring squares of a tray piece
    float boardCell = 0;   // the distance between two neighbouring board cells
    float trayLeft = 0, trayRight = 0;  // the outermost squares of the tray's pieces, in screen x
};

class WindowSizeTest : public GameFixture {
protected:
    void TearDown() override {
        CameraSize::SetSmallestTraySquarePixels(0);
        GameFixture::TearDown();
    }

    static float Distance(eng::Vec2 a, eng::Vec2 b) { return std::hypot(a.x - b.x, a.y - b.y); }
    static eng::Vec2 OnScreen(const eng::GameObject* object) { return eng::Camera::Main()->WorldToScreen(object->position().xy()); }

    // Launches on a tray holding both lines of five, on a window of this size whose tray squares should
    // take at least `floorPixels` (0: a phone's layout).
    Measured Play(int width, int height, float floorPixels) {
        ResetWorld();
        CameraSize::SetSmallestTraySquarePixels(floorPixels);
        eng::Screen::SetGameAreaShape(eng::Screen::GameAreaShape::PortraitColumn);
        eng::Screen::Set(width, height, {0, 0, static_cast<float>(width), static_cast<float>(height)});
        SkipTutorial();
        StoreTray({kLineAcross, kLineDown, kSingle, -1});
        Launch();
        Seconds(0.5f);
        return Measure();
    }

    Measured Measure() {
        Measured m;
        m.traySquare = 1e9f;
        m.trayLeft = 1e9f;
        m.trayRight = -1e9f;
        for (const auto& ref : PieceManager::Instance()->GetPiecesInGame()) {
            const Piece* piece = ref.get();
            if (!piece) continue;
            for (const auto& a : piece->blockObjs) {
                if (!a) continue;
                m.trayLeft = std::min(m.trayLeft, OnScreen(a->gameObject()).x);
                m.trayRight = std::max(m.trayRight, OnScreen(a->gameObject()).x);
                for (const auto& b : piece->blockObjs)
                    if (b && a.get() != b.get()) m.traySquare = std::min(m.traySquare, Distance(OnScreen(a->gameObject()), OnScreen(b->gameObject())));
            }
        }
        const auto& cells = playing->boardClassic10x10->GetAllBlocks();
        m.boardCell = Distance(OnScreen(cells[0]->gameObject()), OnScreen(cells[1]->gameObject()));
        return m;
    }
};

TEST_F(WindowSizeTest, TheTraysSquaresTakeTwentyPixelsWhereverTheDisplayAllows) {
#ifdef CORAL_HAVE_SDL
    enum class Twenty { Reached, BeyondTheDisplay };
    struct Display {
        int usableW, usableH;
        Twenty twenty;
    };
    const Display displays[] = {
        {1366, 728, Twenty::BeyondTheDisplay},  // a small laptop
        {1920, 1000, Twenty::Reached},          // 1080p with a tall panel
        {1920, 1040, Twenty::Reached},          // 1080p
        {1280, 1024, Twenty::Reached},
        {2560, 1400, Twenty::Reached},
        {3840, 2120, Twenty::Reached},
    };
    for (const Display& d : displays) {
        SCOPED_TRACE(std::to_string(d.usableW) + "x" + std::to_string(d.usableH));
        const eng::WindowSize window = eng::FitWindowToDisplay(d.usableW, d.usableH, kDesktopShape.width, kDesktopShape.height);
        EXPECT_LE(window.height, d.usableH);
        EXPECT_LE(window.width, d.usableW);
        const Measured laidOut = Play(window.width, window.height, 0);
        const Measured shown = Play(window.width, window.height, kDesktopTraySquarePixels);
        if (d.twenty == Twenty::Reached) {
            EXPECT_GE(shown.traySquare, kDesktopTraySquarePixels);
        } else {
            EXPECT_LT(shown.traySquare, kDesktopTraySquarePixels);
            EXPECT_GT(shown.traySquare, laidOut.traySquare * 1.3f) << "as large as the display allows, not left as laid out";
        }
        // A tray that already reaches the floor keeps its size; one that grows keeps the board nearly as big.
        if (laidOut.traySquare >= kDesktopTraySquarePixels) {
            EXPECT_NEAR(shown.traySquare, laidOut.traySquare, 0.01f);
        }
        EXPECT_GE(shown.boardCell, laidOut.boardCell * 0.9f);
        EXPECT_GT(shown.trayLeft, 0.f);
        EXPECT_LT(shown.trayRight, static_cast<float>(window.width));
    }
#else
    GTEST_SKIP() << "the window is the desktop front end's, which this build lacks";
#endif
}

// The phone shapes keep their layout: their trays already show squares above the floor, and without the
// floor (a phone) nothing grows at all.
TEST_F(WindowSizeTest, PhonesKeepTheirLaidOutTray) {
    for (const PhoneShape& shape : kPhoneShapes) {
        SCOPED_TRACE(std::to_string(shape.width) + "x" + std::to_string(shape.height));
        const Measured phone = Play(shape.width, shape.height, 0);
        const CameraSize* framing = eng::Scene::Current().FindFirst<CameraSize>();
        ASSERT_NE(framing, nullptr);
        EXPECT_FLOAT_EQ(framing->TrayGrowth(), 1.f);
        const Measured desktop = Play(shape.width, shape.height, kDesktopTraySquarePixels);
        EXPECT_NEAR(desktop.traySquare, phone.traySquare, 0.01f);
        EXPECT_NEAR(desktop.boardCell, phone.boardCell, 0.01f);
    }
    // A small phone grows nothing either: the floor is the desktop window's alone.
    const Measured small = Play(480, 854, 0);
    EXPECT_LT(small.traySquare, kDesktopTraySquarePixels);
    EXPECT_FLOAT_EQ(eng::Scene::Current().FindFirst<CameraSize>()->TrayGrowth(), 1.f);
}

// A window resized in the middle of a game changes the tray's size; a piece picked up afterwards still
// takes the board's cells, square for square, and lands where it is dropped.
TEST_F(WindowSizeTest, APieceDraggedAfterAResizeStillFitsTheBoardsCells) {
    Play(1080, 1700, kDesktopTraySquarePixels);
    const CameraSize* framing = eng::Scene::Current().FindFirst<CameraSize>();
    ASSERT_NE(framing, nullptr);
    EXPECT_FLOAT_EQ(framing->TrayGrowth(), 1.f);
    eng::Screen::Set(600, 944, {0, 0, 600, 944});
    Frames(2);
    EXPECT_GT(framing->TrayGrowth(), 1.1f);

    const auto& cells = playing->boardClassic10x10->GetAllBlocks();
    const float pitch = Distance(OnScreen(cells[0]->gameObject()), OnScreen(cells[1]->gameObject()));
    Piece* line = nullptr;
    for (const auto& ref : PieceManager::Instance()->GetPiecesInGame())
        if (ref && ref->pieceID == kLineAcross) line = ref.get();
    ASSERT_NE(line, nullptr);
    const eng::Vec2 from = line->gameObject()->position().xy();
    eng::Input::PointerDown(eng::Camera::Main()->WorldToScreen(from));
    Seconds(0.5f);
    float nearest = 1e9f;
    for (const auto& a : line->blockObjs)
        for (const auto& b : line->blockObjs)
            if (a && b && a.get() != b.get()) nearest = std::min(nearest, Distance(OnScreen(a->gameObject()), OnScreen(b->gameObject())));
    EXPECT_NEAR(nearest, pitch * Piece::kSelectScale, pitch * 0.02f);
    eng::Input::PointerUp(eng::Camera::Main()->WorldToScreen(from));
    Frames(2);

    // Dropped on the board's middle row, it fills five cells of it.
    DragPieceOnto(*line, cells[45]->gameObject()->position().xy());
    Seconds(0.5f);
    int filled = 0;
    for (const auto& cell : cells)
        if (cell && !cell->CanPlace()) ++filled;
    EXPECT_EQ(filled, 5);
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
