// The menu screen hands over to the game screen: the time mode on the 10×10 board, played 0.03 s after the
// menu is shown at start.
#include "tests/screens/screens_fixture.h"

#include "core/game_manager.h"
#include "platform/prefs.h"
#include "presentation/sprite_manager.h"
#include "ui/menu_screen.h"
#include "scene/play_event_links.h"

namespace {
class MenuScreenTest : public ScreensTest {
protected:
    void SetUp() override {
        ScreensTest::SetUp();
        eng::Prefs::Install(eng::MakeMemoryPrefStore());
        LinkPlayEvents();
        game = eng::CreateObject("GameManager")->AddComponent<GameManager>();
        // A mode left from another game must be replaced by the menu.
        game->SetGameMode(GameMode::CLASSIC);
        game->SetBoardType(BoardType::Classic_8x8);
        game->CurrentDataGameMode = DataGameMode::CLASSIC_8X8;
        sprites = eng::CreateObject("SpriteManager")->AddComponent<SpriteManager>();
        for (int i = 0; i < 3; ++i) {
            sprites->blocksContainer2D.push_back(std::make_shared<eng::Sprite>());
            sprites->blocksContainer3D.push_back(std::make_shared<eng::Sprite>());
        }
        board = eng::CreateObject("Board");
        board->SetActive(false);
    }
    GameManager* game = nullptr;
    SpriteManager* sprites = nullptr;
    eng::GameObject* board = nullptr;
};

TEST_F(MenuScreenTest, ShowingTheMenuAtStartPicksTheTimeModeAndPlaysOnTheGameScreenSoonAfter) {
    auto* menu = MakeScreen<MenuScreen>("menu");
    menu->boardPlaying = board;
    Screen* gameScreen = MakeScreen<GameScreen>("game");
    ScreenManager* screens = MakeScreenManager("menu", {menu, gameScreen});

    // The mode is chosen at once; play has not started.
    EXPECT_EQ(game->GetGameMode(), GameMode::TIME);
    EXPECT_EQ(game->GetBoardType(), BoardType::Classic_10x10);
    EXPECT_EQ(game->CurrentDataGameMode, DataGameMode::TIME_10X10);
    EXPECT_EQ(sprites->GetBlockShow2D().size(), 2u);
    EXPECT_EQ(screens->CurrentScreenId(), "menu");
    EXPECT_FALSE(board->activeSelf());
    EXPECT_EQ(game->GetCurrentDataMode(), nullptr);
    // The menu itself never shows.
    EXPECT_TRUE(IsInvisible(menu));

    Frames(1);  // 1/60 s: not yet
    EXPECT_EQ(screens->CurrentScreenId(), "menu");

    Seconds(0.03f);
    EXPECT_EQ(screens->CurrentScreenId(), "game");
    EXPECT_TRUE(board->activeSelf());
    EXPECT_EQ(screens->backStack, (std::vector<std::string>{"menu"}));
    ASSERT_NE(game->GetCurrentDataMode(), nullptr);
    EXPECT_EQ(game->GetCurrentDataMode()->dataGameMode, DataGameMode::TIME_10X10);
    EXPECT_TRUE(IsVisible(gameScreen));
}
}  // namespace
