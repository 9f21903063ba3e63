// The play grid's bits against the scene they stand for, checked after every frame of a long seeded game
// played by the bot: a bit is set exactly where the grid holds the cell, and where the board shows a block
// but for the cells of a clearing that is stored and still to be shown.
#include "app/autoplay.h"
#include "app/play_driver.h"
#include "core/board_container.h"
#include "core/piece_manager.h"
#include "core/playing_manager.h"
#include "platform/audio.h"
#include "platform/frame.h"
#include "platform/input.h"
#include "platform/log.h"
#include "platform/prefs.h"
#include "platform/random.h"
#include "platform/scene.h"
#include "platform/screen.h"
#include "save/public.h"
#include "scene/scene.h"

#include <gtest/gtest.h>

#include <string>

namespace {
constexpr float kStep = 1.f / 60.f;

// The first cell where the bits and the scene differ, as text; empty when they agree.
std::string Disagreement(const PlayingManager& playing) {
    const PlayGrid& grid = playing.gridInGame;
    const BoardBits& bits = grid.bits();
    const BoardContainer* board = playing.GetCurrentBoard();
    if (!board) return "no board";
    if (bits.width() != grid.lengthX() || bits.height() != grid.lengthY()) return "the bits have another size";
    for (const auto& ref : board->allBlocksInBoard) {
        const BlockBoard* cell = ref.get();
        if (!cell) continue;
        const bool shown = !cell->CanPlace();
        const bool inGrid = grid.Get(cell->x, cell->y) == cell;
        const bool bit = bits.Filled(cell->x, cell->y);
        const bool goingSoon = shown && !bit && playing.ClearingPending(cell);
        if (bit != inGrid || (bit != shown && !goingSoon))
            return "cell " + std::to_string(cell->x) + "," + std::to_string(cell->y) + ": bit " + std::to_string(bit) +
                   ", in grid " + std::to_string(inGrid) + ", shown " + std::to_string(shown);
    }
    // The line search on the bits finds what a walk over the shown cells finds.
    for (int y = 0; y < grid.lengthY(); ++y) {
        bool full = true;
        for (int x = 0; x < grid.lengthX(); ++x) full = full && grid.Get(x, y);
        if (full != bits.RowFull(y)) return "row " + std::to_string(y) + " full on one side only";
    }
    for (int x = 0; x < grid.lengthX(); ++x) {
        bool full = true;
        for (int y = 0; y < grid.lengthY(); ++y) full = full && grid.Get(x, y);
        if (full != bits.ColumnFull(x)) return "column " + std::to_string(x) + " full on one side only";
    }
    return {};
}
}  // namespace

TEST(GridBitsAgreementTest, BitsFollowTheBoardThroughALongSeededAutoplay) {
    eng::Log::SetConsoleLevel(eng::LogLevel::Warning);
    eng::Scene::Current().Clear();
    eng::Input::Reset();
    eng::Audio::Reset();
    eng::Random::Seed(11);
    eng::Screen::Set(1080, 2340, {0, 0, 1080, 2340});
    eng::Prefs::Install(eng::MakeMemoryPrefStore());
    Public::Reset();
    // A first launch, so the tutorial's prepared boards are played too; steps enough for the whole run.
    eng::Prefs::Get().SetInt("physicalNumber", 100000000);
    BuildScene();
    eng::RunFrame(kStep);

    PlayDriver driver;
    Autoplay bot(11);
    int shrinks = 0, lastFilled = 0;
    for (int frame = 0; frame < 30000; ++frame) {
        eng::Input::BeginFrame();
        bot.Step(driver);
        driver.Feed();
        eng::RunFrame(kStep);
        PlayingManager* playing = PlayingManager::Instance();
        ASSERT_NE(playing, nullptr);
        const std::string differs = Disagreement(*playing);
        ASSERT_TRUE(differs.empty()) << "frame " << frame << ": " << differs;
        const int filled = playing->gridInGame.bits().cells().Count();
        if (filled < lastFilled) ++shrinks;
        lastFilled = filled;
    }
    // The run placed, cleared and restarted enough to have passed through every kind of step.
    EXPECT_GT(driver.placements(), 400);
    EXPECT_GT(shrinks, 100);
    EXPECT_GT(bot.restarts(), 2);
    eng::Scene::Current().Clear();
    eng::Input::Reset();
}
