// The board's panel picture with the empty cells drawn in looks like the panel with a hundred cell sprites
// over it, which it replaces.
#include "sdl_fixture.h"

#include "core/board_container.h"
#include "core/game_manager.h"
#include "core/playing_manager.h"
#include "platform/log.h"
#include "platform/prefs.h"
#include "platform/render.h"
#include "platform/scene.h"
#include "platform/screen.h"
#include "presentation/sprite_manager.h"
#include "save/public.h"
#include "scene/core_scene.h"
#include "scene/core_sprites.h"
#include "scene/play_event_links.h"

#include <algorithm>
#include <cstdlib>
#include <string>

using namespace eng;

namespace {
using BoardUnderlayTest = OffscreenTest<1080, 2340>;

TEST_F(BoardUnderlayTest, ThePanelWithItsCellsDrawsLikeThePanelAndTheCellSprites) {
    Log::SetConsoleEnabled(false);
    Scene::Current().Clear();
    Prefs::Install(MakeMemoryPrefStore());
    Public::Reset();
    GameObject* root = CreateObject("Game");
    CreateObject("Camera", root)->AddComponent<Camera>()->orthographicSize = 13.5f;
    LinkPlayEvents();
    CreateObject("GameManager", root)->AddComponent<GameManager>();
    CreateObject("PlayingManager", root)->AddComponent<PlayingManager>();
    auto* sprites = CreateObject("SpriteManager", root)->AddComponent<SpriteManager>();
    BuildBoardContent(root);
    BoardContainer* board = PlayingManager::Instance()->boardClassic10x10.get();
    ASSERT_NE(board, nullptr);
    // A few filled cells and a hinted one, so both kinds of cell are compared.
    for (int i : {0, 11, 22, 45, 99}) board->VisibleBlock(i, true);
    board->blocks[57]->SetBackgroundLook(sprites->block_3d_selectBg);

    auto* frame = board->gameObject()->FindChild("Frame")->GetComponent<SpriteRenderer>();
    const Image underlay = Frame([](Renderer2D&) { Draw::DrawScene(); });
    int drawnBackgrounds = 0;
    for (auto& cell : board->blocks) drawnBackgrounds += cell->background->enabled() ? 1 : 0;
    EXPECT_EQ(drawnBackgrounds, 1) << "only the hinted cell draws its own background";

    // The old way: the sliced panel, every empty cell drawing its own sprite.
    frame->sprite = CoreSlicedSprite("board_frame", 57.f);
    for (auto& cell : board->blocks) {
        cell->underlayLook = nullptr;
        cell->SetBackgroundLook(cell->background->sprite);
    }
    const Image perCell = Frame([](Renderer2D&) { Draw::DrawScene(); });

    ASSERT_EQ(underlay.width, perCell.width);
    if (const char* dump = std::getenv("CORAL_UNDERLAY_SHOTS")) {
        WritePng(underlay, std::string(dump) + "/underlay.png");
        WritePng(perCell, std::string(dump) + "/per_cell.png");
    }
    // Inside the panel (its outermost pixels may fall a pixel apart), but for the hinted cell, which now
    // lies over the drawn-in empty cell rather than the bare panel.
    const Camera* camera = Camera::Main();
    const float half = frame->size.x / 2;
    const Vec2 centre = frame->gameObject()->position().xy();
    const Vec2 topLeft = camera->WorldToScreen({centre.x - half, centre.y + half});
    const Vec2 bottomRight = camera->WorldToScreen({centre.x + half, centre.y - half});
    const Vec2 hint = camera->WorldToScreen(board->blocks[57]->gameObject()->position().xy());
    const float hintHalf = core_scene::kCellPitch / 2 * camera->PixelsPerUnit() + 2;
    long long total = 0;
    int worst = 0, compared = 0;
    for (int y = static_cast<int>(topLeft.y) + 3; y < static_cast<int>(bottomRight.y) - 3; ++y)
        for (int x = static_cast<int>(topLeft.x) + 3; x < static_cast<int>(bottomRight.x) - 3; ++x) {
            if (std::abs(x - hint.x) < hintHalf && std::abs(y - hint.y) < hintHalf) continue;
            const Rgba8 a = underlay.At(x, y), b = perCell.At(x, y);
            const int d = std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
            total += d;
            worst = std::max(worst, d);
            ++compared;
        }
    ASSERT_GT(compared, 500000);
    // The drawn-in cells sit on whole pixels, up to half a pixel from where their sprites were: a level or two
    // on average, a soft edge moved by half a pixel at worst. A seam of the slices or a cell out of place shows
    // the panel or the background through and is far more.
    EXPECT_LT(static_cast<double>(total) / compared, 5.0);
    EXPECT_LT(worst, 150);
    Scene::Current().Clear();
}

}  // namespace
