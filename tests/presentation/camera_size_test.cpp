/*
 * Checks how the camera is sized so that the board fits every shape of screen. The first tests put
 * a bare camera with its framing component in an empty scene, set a screen and a board type, run a
 * frame and raise SetupPlayGame, then compare the size with the formula. Others leave the event
 * out to show that a frame alone follows a resize. The game's whole scene is then launched on
 * several screens and its rectangles compared in pixels. The last test compares a free window with
 * a phone screen of its column's size.
 */
#include "presentation_fixture.h"

#include "core/board_container.h"
#include "core/piece_manager.h"
#include "core/playing_manager.h"
#include "platform/render.h"
#include "platform/ui.h"
#include "presentation/camera_size.h"
#include "scene/scene.h"
#include "ui/menu_screen.h"

#include <functional>

namespace {

class CameraSizeTest : public PresentationTest {
protected:
    // Builds the game manager and the camera for one test or one pass of a loop. The position is
    // set before the framing component is added, so (0.5, -1) is the place it starts from. The
    // game and camera members are replaced on each call, and pointers from an earlier call must
    // not be used after the world is reset.
    CameraSize* MakeCamera(float sizeCamera, BoardType board) {
        game = AddGameManager();
        game->boardType = board;
        eng::GameObject* object = eng::CreateObject("Camera", root);
        object->SetPosition({0.5f, -1.f, -10.f});
        camera = object->AddComponent<eng::Camera>();
        auto* framing = object->AddComponent<CameraSize>();
        framing->cameraObj = camera;
        framing->sizeCamera = sizeCamera;
        return framing;
    }
    GameManager* game = nullptr;
    eng::Camera* camera = nullptr;
};

TEST_F(CameraSizeTest, TheSizeFollowsTheAspectClassOfTheScreen) {
    struct Case {
        int w, h;
        float sizeCamera;
        BoardType board;
        float aspect, size;
    };
    // The aspect is height over width, rounded to hundredths, and picks one of three formulas.
    // Above 1.5 the size is s * a, at 1.5 and down to the 1.12 tested here it is (s + a - 0.3) *
    // a, and at 1.1 and below it is (s + a + 2.5) * a. The 10x10 board adds 2. For 1536x2048 with
    // s = 5.3: 2048 / 1536 rounds to 1.33, then 6.33 * 1.33 = 8.42, and with the extra 10.42.
    const Case cases[] = {
        {1080, 2340, 1.f, BoardType::Classic_10x10, 2.17f, 1.f * 2.17f + 2.f},                  // tall phone
        {1080, 2340, 5.3f, BoardType::Classic_8x8, 2.17f, 5.3f * 2.17f},                       // no 10x10 extra
        {1000, 1510, 1.f, BoardType::Classic_10x10, 1.51f, 1.51f + 2.f},                       // just past 1.5
        {1000, 1500, 1.f, BoardType::Classic_10x10, 1.5f, (1.f + 1.5f - 0.3f) * 1.5f + 2.f},    // 1.5: middle
        {1536, 2048, 5.3f, BoardType::Classic_10x10, 1.33f, (5.3f + 1.33f - 0.3f) * 1.33f + 2.f},  // 4:3 tablet
        {1000, 1100, 1.f, BoardType::Classic_10x10, 1.1f, (1.f + 1.1f + 2.5f) * 1.1f + 2.f},    // 1.1: lowest
        {1920, 1080, 1.f, BoardType::Classic_10x10, 0.56f, (1.f + 0.56f + 2.5f) * 0.56f + 2.f}, // landscape
        // Exact halves go to the even hundredth: 1.125 down to 1.12, 1.375 up to 1.38.
        {1000, 1125, 1.f, BoardType::Classic_10x10, 1.12f, (1.f + 1.12f - 0.3f) * 1.12f + 2.f},
        {800, 1100, 1.f, BoardType::Classic_10x10, 1.38f, (1.f + 1.38f - 0.3f) * 1.38f + 2.f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.w << "x" << c.h << " sizeCamera " << c.sizeCamera);
        ResetWorld();
        SetScreen(c.w, c.h);
        CameraSize* framing = MakeCamera(c.sizeCamera, c.board);
        Frame();
        // The board type was set in MakeCamera, before this event, so the extra for the 10x10
        // board can be chosen when the event arrives.
        game->SetupPlayGame.Raise();
        EXPECT_FLOAT_EQ(framing->aspect, c.aspect);
        EXPECT_NEAR(camera->orthographicSize, c.size, 1e-4f);
        EXPECT_FLOAT_EQ(framing->sizeCameraInBoard10x10, c.board == BoardType::Classic_10x10 ? 2.f : 0.f);
    }
}

TEST_F(CameraSizeTest, AResizedScreenIsFramedAgainWithoutANewGame) {
    MakeCamera(1.f, BoardType::Classic_10x10);
    Frame();
    game->SetupPlayGame.Raise();
    // The starting point has to be right first: 1 * 2.17 + 2 = 4.17. If this failed, the check
    // after the resize would prove nothing.
    ASSERT_NEAR(camera->orthographicSize, 4.17f, 1e-4f);
    SetScreen(1000, 1500);
    // No event is raised here, so the new size has to come from the frame itself. The shape moves
    // from the tall formula to the middle one: 2.2 * 1.5 + 2 = 5.3.
    Frame();
    EXPECT_NEAR(camera->orthographicSize, (1.f + 1.5f - 0.3f) * 1.5f + 2.f, 1e-4f);
}

TEST_F(CameraSizeTest, AGameSetUpPutsTheCameraBackWhereItStarted) {
    CameraSize* framing = MakeCamera(1.f, BoardType::Classic_8x8);
    Frame();
    camera->gameObject()->SetPosition({3, 4, -10});  // a shake or a pan left it elsewhere
    // The game starts on the 8x8 board, so the same event has to bring in the extra of 2 as well
    // as the old position. The type must change before the event is raised.
    game->boardType = BoardType::Classic_10x10;
    game->SetupPlayGame.Raise();
    EXPECT_NEAR(camera->gameObject()->position().x, 0.5f, 1e-5f);
    EXPECT_NEAR(camera->gameObject()->position().y, -1.f, 1e-5f);
    EXPECT_FLOAT_EQ(framing->sizeCameraInBoard10x10, 2.f);
    EXPECT_NEAR(camera->orthographicSize, 4.17f, 1e-4f);
}

TEST_F(CameraSizeTest, AClearanceWidensTheViewOnlyWhereTheShapeAloneWouldNotShowTheArea) {
    CameraSize* framing = MakeCamera(5.3f, BoardType::Classic_10x10);
    camera->gameObject()->SetPosition({0, 0, -10});
    // The area to keep visible reaches from y = -8 to 9 and 6 units to each side, with 300 pixels
    // at the top and 200 at the bottom kept free for the interface. The camera stands at the
    // origin, so these numbers can be compared with its half height directly.
    framing->clearance = {.top = 9.f, .bottom = -8.f, .halfWidth = 6.f, .margin = 0.f, .topBand = 300, .bottomBand = 200};
    struct Case {
        int w, h;
        bool widened;
    };
    // On 1080x2340 the shape gives 5.3 * 2.17 + 2 = 13.5. The top band takes about 3.5 units of
    // that, which leaves 10 for the 9 needed, and the half width is 6.2 for 6, so nothing is
    // widened. On 1536x2048 the shape gives 10.42 and the band takes about 3.1, which leaves only
    // 7.4, so the view must grow.
    for (const Case c : {Case{1080, 2340, false}, Case{1536, 2048, true}, Case{1920, 1080, true}}) {
        SCOPED_TRACE(::testing::Message() << c.w << "x" << c.h);
        SetScreen(c.w, c.h);
        Frame();
        const float byShape = CameraSize::SizeForAspect(CameraSize::RoundedAspect(c.w, c.h), 5.3f) + 2.f;
        const float size = camera->orthographicSize;
        EXPECT_EQ(size > byShape + 1e-4f, c.widened);
        // One canvas unit is one pixel without a canvas: the area's edges sit just clear of the bands.
        const float unitsPerPixel = 2 * size / static_cast<float>(c.h);
        EXPECT_LE(9.f, size - 300 * unitsPerPixel + 1e-3f);
        EXPECT_GE(-8.f, -size + 200 * unitsPerPixel - 1e-3f);
        EXPECT_LE(6.f, size * c.w / c.h + 1e-3f);
    }
}

// The game's own scene: on every shape of screen the board and the tray are whole on the screen and clear of
// the HUD's top row and bottom buttons.
class GameFramingTest : public PresentationTest {
protected:
    // The screen is set before the scene is built, so the first layout already uses the tested
    // shape. The wait runs just past the menu's start delay, so that the rectangles are measured
    // after it.
    void Launch(int w, int h) {
        ResetWorld();
        SetScreen(w, h);
        BuildScene();
        Frame();
        Seconds(MenuScreen::kStartPlayDelay + 0.1f);
    }
    // Searches depth first, the starting object included, and returns the first match in child
    // order. With two objects of one name the earlier one is found; with none the result is null,
    // which the callers check.
    static eng::GameObject* Find(eng::GameObject* from, const std::string& name) {
        if (from->name() == name) return from;
        for (int i = 0; i < from->childCount(); ++i)
            if (eng::GameObject* found = Find(from->GetChild(i), name)) return found;
        return nullptr;
    }
    // The screen rectangle (pixels, y down) of a world sprite drawn at its set size.
    static eng::Rect WorldSpriteOnScreen(eng::GameObject* object) {
        auto* sprite = object->GetComponent<eng::SpriteRenderer>();
        const eng::Vec2 half = sprite->size * 0.5f;
        const eng::Vec3 scale = object->lossyScale();
        const eng::Vec2 c = object->position().xy();
        // World y points up and screen y down, so the upper left and lower right corners are
        // converted. That keeps the rectangle's width and height positive. A rotation of the
        // object is not taken into account.
        const eng::Vec2 a = eng::Camera::Main()->WorldToScreen({c.x - half.x * scale.x, c.y + half.y * scale.y});
        const eng::Vec2 b = eng::Camera::Main()->WorldToScreen({c.x + half.x * scale.x, c.y - half.y * scale.y});
        return {a.x, a.y, b.x - a.x, b.y - a.y};
    }
    static eng::Rect InterfaceOnScreen(eng::GameObject* object) {
        const eng::Rect r = object->GetComponent<eng::RectTransform>()->WorldRect();
        const eng::Canvas* canvas = eng::Canvas::RootOf(object);
        // The rectangle's y is its lower edge in canvas units, so y + height is the top. It is
        // converted first to give the upper left corner on the screen.
        const eng::Vec2 a = canvas->CanvasToScreen({r.x, r.y + r.height});
        const eng::Vec2 b = canvas->CanvasToScreen({r.x + r.width, r.y});
        return {a.x, a.y, b.x - a.x, b.y - a.y};
    }
};

TEST_F(GameFramingTest, BoardAndTrayStayWholeAndClearOfTheHudOnEveryShape) {
    struct Size {
        int w, h;
    };
    for (const Size s : {Size{1080, 2340}, Size{1080, 1920}, Size{1536, 2048}, Size{1920, 1080}, Size{1280, 1024}, Size{425, 921}}) {
        SCOPED_TRACE(::testing::Message() << s.w << "x" << s.h);
        Launch(s.w, s.h);
        auto* board = PlayingManager::Instance()->boardClassic10x10.get();
        ASSERT_NE(board, nullptr);
        const eng::Rect boardRect = WorldSpriteOnScreen(board->gameObject()->FindChild("Frame"));
        const eng::Rect holdRect = WorldSpriteOnScreen(PieceManager::Instance()->tempPointsPlaceBlock->FindChild("Frame"));
        EXPECT_GE(boardRect.x, 0.f);
        EXPECT_LE(boardRect.x + boardRect.width, static_cast<float>(s.w));
        EXPECT_LE(holdRect.y + holdRect.height, static_cast<float>(s.h));
        // Two levels above the board lies an object that also holds the interface, so the searches
        // by name start there.
        eng::GameObject* scene = board->gameObject()->parent()->parent();
        for (const char* top : {"BestScore", "Score", "Gold", "Physical"}) {
            eng::GameObject* element = Find(scene, top);
            ASSERT_NE(element, nullptr) << top;
            // The lower edge of each top element must not pass the board's upper edge. The half
            // pixel allowed at the sides is for rounding in the canvas scale.
            const eng::Rect r = InterfaceOnScreen(element);
            EXPECT_LE(r.y + r.height, boardRect.y) << top << " runs into the board";
            EXPECT_GE(r.x, -0.5f) << top << " leaves the screen";
            EXPECT_LE(r.x + r.width, s.w + 0.5f) << top << " leaves the screen";
        }
        for (const char* bottom : {"BtnRotate", "BtnBack", "BtnHammer"}) {
            eng::GameObject* element = Find(scene, bottom);
            ASSERT_NE(element, nullptr) << bottom;
            EXPECT_GE(InterfaceOnScreen(element).y, holdRect.y + holdRect.height) << bottom << " runs into the tray";
        }
    }
}

}  // namespace

// A desktop window of any shape frames the game as the portrait column inside it would be framed on a phone
// of that shape: the board and the interface keep their size in pixels and stand in the column's middle.
TEST_F(CameraSizeTest, AWindowOfAnyShapeFramesThePortraitColumnInIt) {
    struct Case {
        int w, h;
        eng::Rect column;
    };
    // In 900x600 the column is 450 wide, three quarters of the height, and (900 - 450) / 2 = 225
    // is left on each side. In 320x1000 the column is 711 high, and half of the remaining 289 is
    // 144 when rounded down.
    const Case cases[] = {
        {900, 600, {225, 0, 450, 600}},     // landscape: a tablet's column, bars left and right
        {320, 1000, {0, 144, 320, 711}},    // taller than any phone: bars above and below
        {1080, 2340, {0, 0, 1080, 2340}},   // a phone's shape is the whole window
        {1536, 2048, {0, 0, 1536, 2048}},   // and so is a tablet's
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.w << "x" << c.h);
        // The reference: the column alone, as a phone's whole screen.
        TearDown();
        SetUp();
        const int cw = static_cast<int>(c.column.width), ch = static_cast<int>(c.column.height);
        SetScreen(cw, ch);
        MakeCamera(5.3f, BoardType::Classic_10x10);
        auto* canvas = eng::CreateObject("Canvas", root)->AddComponent<eng::Canvas>();
        Frame();
        game->SetupPlayGame.Raise();
        // Taken as plain numbers, because the camera and the canvas they come from belong to a
        // scene that is torn down before the window is measured.
        const float ppu = camera->PixelsPerUnit(), scale = canvas->scaleFactor();
        // Measured from the middle of the screen, so the bars around the column drop out of the
        // comparison.
        const eng::Vec2 boardCorner = camera->WorldToScreen({4.8f, 4.8f}) - eng::Vec2{cw / 2.f, ch / 2.f};

        TearDown();
        SetUp();
        // The shape is chosen before the screen size and before the camera and canvas exist, so
        // all of them start with the column.
        eng::Screen::SetGameAreaShape(eng::Screen::GameAreaShape::PortraitColumn);
        SetScreen(c.w, c.h);
        MakeCamera(5.3f, BoardType::Classic_10x10);
        canvas = eng::CreateObject("Canvas", root)->AddComponent<eng::Canvas>();
        Frame();
        game->SetupPlayGame.Raise();

        const eng::Rect area = eng::Screen::gameArea();
        EXPECT_FLOAT_EQ(area.x, c.column.x);
        EXPECT_FLOAT_EQ(area.y, c.column.y);
        EXPECT_FLOAT_EQ(area.width, c.column.width);
        EXPECT_FLOAT_EQ(area.height, c.column.height);
        EXPECT_NEAR(camera->PixelsPerUnit(), ppu, ppu * 1e-3f);
        EXPECT_NEAR(canvas->scaleFactor(), scale, 1e-5f);
        const eng::Vec2 centre = area.center();
        // Uses the middle of the window, not of the column. For 320x1000 the column's middle is
        // 144 + 355.5 = 499.5 against 500, and the tolerance of one pixel covers that half.
        const eng::Vec2 corner = camera->WorldToScreen({4.8f, 4.8f}) - eng::Vec2{c.w / 2.f, c.h / 2.f};
        EXPECT_NEAR(corner.x, boardCorner.x, 1.f);
        EXPECT_NEAR(corner.y, boardCorner.y, 1.f);
        const eng::Vec2 middle = canvas->CanvasToScreen({0, 0});
        EXPECT_NEAR(middle.x, centre.x, 1e-3f);
        EXPECT_NEAR(middle.y, centre.y, 1e-3f);
        const eng::Vec2 back = canvas->ScreenToCanvas(canvas->CanvasToScreen({120, -340}));
        EXPECT_NEAR(back.x, 120, 1e-3f);
        EXPECT_NEAR(back.y, -340, 1e-3f);
        // This setting is not part of the scene, so it is put back for the next pass, whose
        // reference needs the whole screen, and for later tests. The checks in this loop are
        // EXPECT and not ASSERT, so a failed one still reaches this line.
        eng::Screen::SetGameAreaShape(eng::Screen::GameAreaShape::WholeScreen);
    }
}
