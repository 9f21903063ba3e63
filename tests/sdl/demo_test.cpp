// A look at the desktop drawing before the game's screens exist: the board with blocks, a tray row and
// labels in several scripts, drawn at the phone's size. With CORAL_DEMO_SHOT=path it also writes a PNG.
#include "sdl_fixture.h"

#include "i18n/arabic_shaper.h"
#include "platform/render.h"
#include "platform/ui.h"
#include "presentation/art/art.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

using namespace eng;

namespace {
using DemoTest = OffscreenTest<1080, 2340>;

// Distance between cell centres in world units. Squares are drawn 1.06 wide, which leaves a gap of
// 0.04 between neighbours.
constexpr float kPitch = 1.1f;
const Vec2 kBoardCentre{0, 1.5f};

// Looks the name up first and registers what it makes, so the hundred cells share one sprite per
// picture instead of generating the art again. The registry keeps these sprites until the test
// clears it.
SpritePtr ArtSprite(const std::string& name) {
    if (SpritePtr s = Sprites::Find(name)) return s;
    auto sprite = std::make_shared<Sprite>();
    sprite->name = name;
    sprite->image = std::make_shared<const eng::Image>(art::MakeArt(name));
    art::SliceBorders b = art::ArtSlices(name);
    sprite->borderLeft = float(b.left), sprite->borderRight = float(b.right);
    sprite->borderTop = float(b.top), sprite->borderBottom = float(b.bottom);
    sprite->pixelsPerUnit = 128;
    Sprites::Register(sprite);
    return sprite;
}

SpriteRenderer* Square(GameObject* parent, const std::string& art, Vec2 at, float size, int order) {
    GameObject* g = CreateObject(art, parent);
    g->SetLocalPosition({at});
    auto* s = g->AddComponent<SpriteRenderer>();
    s->sprite = ArtSprite(art);
    s->useSize = true;
    s->size = {size, size};
    s->sortingOrder = order;
    return s;
}

// Centre of a cell in world units. 4.5 is the middle of the indices 0 to 9, so the grid lies
// evenly around kBoardCentre: Cell(0, 0) is {-4.95, -3.45} and Cell(9, 9) is {4.95, 6.45}.
Vec2 Cell(int x, int y) { return {kBoardCentre.x + (x - 4.5f) * kPitch, kBoardCentre.y + (y - 4.5f) * kPitch}; }

// Filled cells of the demo board, and the colour of each.
bool Filled(int x, int y) { return y < 3 ? (x + y) % 4 != 0 : (y == 3 && x > 5) || (x == 2 && y < 7); }
// BuildScene picks from this with a remainder of 8, so that divisor must change along with the
// number of entries.
const char* kColours[] = {"block_3d_coral", "block_3d_orange", "block_3d_yellow", "block_3d_green",
                          "block_3d_teal",  "block_3d_blue",   "block_3d_purple", "block_3d_pink"};

// The box is 960 wide and 1.6 times the font size high, and wrapping is off, so each label stays
// on one line around its given centre. The test relies on this when it looks for ink along a
// single row.
Text* Label(GameObject* canvas, const std::string& utf8, Vec2 at, float size, FontStyle style = FontStyle::Regular) {
    GameObject* g = CreateObject("label", canvas);
    g->AddComponent<RectTransform>()->sizeDelta = {960, size * 1.6f};
    g->SetLocalPosition({at});
    auto* text = g->AddComponent<Text>();
    text->fontSize = size;
    text->fontStyle = style;
    text->wrap = false;
    text->SetText(utf8);
    return text;
}

// Adds everything to the current scene without clearing it, so the caller has to start from an
// empty one. Layers follow sortingOrder: background -10, frame -5, empty cells and tray slots -1,
// blocks 0, tray pieces 1.
void BuildScene() {
    GameObject* camera = CreateObject("camera");
    camera->SetPosition({0, 0, -10});
    auto* cam = camera->AddComponent<Camera>();
    cam->orthographicSize = 13.5f;
    cam->backgroundColor = Color::FromHex(0x12324a);

    auto* bg = CreateObject("background")->AddComponent<SpriteRenderer>();
    bg->sprite = ArtSprite("background");
    bg->useSize = true;
    // The orthographic size is half the view's height, so the view is 27 units high and 27 * 1080
    // / 2340, about 12.46, wide. The background covers exactly that; change it together with the
    // camera or the screen size.
    bg->size = {13.5f * 2 * 1080 / 2340, 27};
    bg->sortingOrder = -10;

    GameObject* board = CreateObject("board");
    auto* frame = board->AddComponent<SpriteRenderer>();
    frame->sprite = ArtSprite("board_frame");
    frame->useSize = true;
    // Ten cells at a pitch of 1.1 take 11 units, which leaves a rim of 0.3 on each side.
    frame->size = {11.6f, 11.6f};
    frame->sortingOrder = -5;
    board->SetLocalPosition({kBoardCentre});
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 10; ++x) {
            Square(nullptr, "cell_empty", Cell(x, y), 1.06f, -1);
            // Drawn over the empty cell, which is there for filled cells too. Cell (1, 0) is
            // filled because 1 % 4 is not 0, and takes colour (1 * 3 + 0) % 8 = 3, the green
            // block.
            if (Filled(x, y)) Square(nullptr, kColours[(x * 3 + y) % 8], Cell(x, y), 1.06f, 0);
        }

    // The tray: three pieces at a third of the board's size, and the hold slot.
    const char* pieces[3] = {"block_3d_blue", "block_3d_pink", "block_3d_green"};
    // Four cell offsets for each piece, counted from its lower left corner and scaled by the
    // tray's pitch of 0.46 below.
    const Vec2 shapes[3][4] = {{{0, 0}, {1, 0}, {0, 1}, {0, 2}}, {{0, 0}, {1, 0}, {1, 1}, {2, 1}}, {{0, 0}, {1, 0}, {2, 0}, {3, 0}}};
    for (int p = 0; p < 3; ++p) {
        Square(nullptr, "tray_slot", {-4.2f + p * 2.9f, -7.6f}, 2.6f, -1);
        // The first cell lies 0.7 left of the slot's centre and 0.6 below it. The widest piece,
        // four in a row, then spans from -0.92 to 0.90 around the centre and stays inside the
        // slot's half width of 1.3.
        for (const Vec2& s : shapes[p]) Square(nullptr, pieces[p], {-4.9f + p * 2.9f + s.x * 0.46f, -8.2f + s.y * 0.46f}, 0.44f, 1);
    }
    auto* sparkle = CreateObject("sparkle")->AddComponent<ParticleBurst>();
    sparkle->gameObject()->SetPosition({Cell(7, 6), 0});
    sparkle->sprite = ArtSprite("particle_sparkle");
    sparkle->Play();

    GameObject* canvas = CreateObject("hud");
    canvas->AddComponent<Canvas>();
    // The heights of this label and the four plain ones below are repeated in the test's list of
    // bands, so a label moved here must be moved there as well.
    Label(canvas, "Score <color=#ffd54a><b>12,480</b></color>", {0, 900}, 64);
    Label(canvas, "Menu · Language · Privacy Policy", {0, 800}, 40);
    // Arabic goes through ShapeArabic before it becomes label text; the other scripts are passed
    // as they are.
    Label(canvas, ShapeArabic("سياسة الخصوصية"), {0, -760}, 48);
    Label(canvas, "गोपनीयता नीति · ভাষা · เมนู", {0, -840}, 44);
    Label(canvas, "メニュー 言語選択 · 메뉴 · ቋንቋ", {0, -920}, 44);
    GameObject* button = CreateObject("button", canvas);
    button->AddComponent<RectTransform>()->sizeDelta = {420, 120};
    button->SetLocalPosition({0, -1010});
    auto* face = button->AddComponent<UIImage>();
    face->sprite = ArtSprite("button_green");
    face->type = UIImage::Type::Sliced;
    // A child of the button, so {0, 0} is the button's centre and not the canvas's.
    Label(button, "<b>Withdraw</b>", {0, 0}, 48);
    GameObject* bar = CreateObject("bar", canvas);
    bar->AddComponent<RectTransform>()->sizeDelta = {800, 44};
    bar->SetLocalPosition({0, 700});
    auto* track = bar->AddComponent<UIImage>();
    track->sprite = ArtSprite("progress_track");
    track->type = UIImage::Type::Sliced;
    GameObject* fill = CreateObject("fill", bar);
    auto* fillRect = fill->AddComponent<RectTransform>();
    // With the pivot on the left edge, the fill starts at x = -400, the left end of the 800 wide
    // track, and extends right by 800 * 0.62 = 496.
    fillRect->pivot = {0, 0.5f};
    fillRect->sizeDelta = {800 * 0.62f, 44};
    fill->SetLocalPosition({-400, 0});
    auto* fillImage = fill->AddComponent<UIImage>();
    fillImage->sprite = ArtSprite("progress_fill");
    fillImage->type = UIImage::Type::Sliced;
    // A timer dial (a radial fill, drawn as triangles) and a turned spinner.
    GameObject* dial = CreateObject("dial", canvas);
    dial->AddComponent<RectTransform>()->sizeDelta = {96, 96};
    dial->SetLocalPosition({400, 900});
    auto* dialImage = dial->AddComponent<UIImage>();
    dialImage->sprite = ArtSprite("coin");
    dialImage->type = UIImage::Type::Filled;
    dialImage->fillMethod = UIImage::FillMethod::Radial360;
    dialImage->fillOrigin = 2;
    dialImage->fillAmount = 0.7f;
    GameObject* spinner = CreateObject("spinner", canvas);
    spinner->AddComponent<RectTransform>()->sizeDelta = {96, 96};
    spinner->SetLocalPosition({-400, 900});
    spinner->SetLocalRotationZ(-25);
    spinner->AddComponent<UIImage>()->sprite = ArtSprite("spinner");
}

}  // namespace

TEST_F(DemoTest, BoardTrayAndLabelsDrawAtPhoneSize) {
    Scene::Current().Clear();
    BuildScene();
    // The game's --bench times drawing its real scene with this renderer (tools/bench.sh).
    Draw::DrawScene();
    eng::Image shot;
    // An assertion that ends the test, because each later check reads pixels from this picture.
    ASSERT_TRUE(renderer->ReadFrame(shot));
    const Camera* cam = Camera::Main();
    auto at = [&](Vec2 world) {
        Vec2 px = cam->WorldToScreen(world);
        return shot.At(int(px.x), int(px.y));
    };
    // Sums the differences of red, green and blue and ignores alpha. The threshold of 60 keeps
    // slight shading from counting as a different picture.
    auto differs = [](Rgba8 a, Rgba8 b) { return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) > 60; };
    // Cell (0, 5) serves as the empty reference in both checks: it is above row 3 and not in
    // column 2, so Filled is false there.
    EXPECT_TRUE(differs(at(Cell(0, 1)), at(Cell(0, 5))));  // a block over an empty cell
    EXPECT_TRUE(differs(at(Cell(1, 0)), at(Cell(0, 5))));
    // Every label left ink in its band.
    for (float canvasY : {900.f, 800.f, -760.f, -840.f, -920.f}) {
        SCOPED_TRACE(canvasY);
        Canvas* canvas = Scene::Current().FindFirst<Canvas>();
        int y = int(canvas->CanvasToScreen({0, canvasY}).y);
        int bright = 0;
        // Counts pixels with both red and green above 200 in the one row through the label's
        // centre. White passes, and so does the score's yellow, whose low blue is not tested.
        for (int x = 0; x < shot.width; ++x) bright += shot.At(x, y).r > 200 && shot.At(x, y).g > 200;
        EXPECT_GT(bright, 20);
    }
    if (const char* path = std::getenv("CORAL_DEMO_SHOT")) {
        EXPECT_TRUE(Draw::SaveScreenshot(path));
    }
    Scene::Current().Clear();
    // The sprite registry is separate from the scene, so it is emptied too; otherwise the art
    // registered here would still be found by name later in the same process.
    Sprites::Clear();
}
