// Letting the whole scene go, even without its destroy steps, leaves nothing of it in the next one: no
// overlay or view still counted open (which would keep piece input off), and no routine or tween of the old
// scene still running.
#include "app/autoplay.h"
#include "in_process_fixture.h"
#include "platform/routine.h"
#include "platform/routine_scheduler.h"
#include "platform/tween.h"
#include "presentation/ui_wait.h"
#include "ui/piece_input.h"
#include "ui/popup_manager.h"

#include <memory>

namespace {

eng::Routine CountFrames(std::shared_ptr<int> frames) {
    for (;;) {
        ++*frames;
        co_await eng::WaitFrame{};
    }
}

class Counting : public eng::ComponentOf<Counting> {};

class WorldResetTest : public InProcessGame {};

TEST_F(WorldResetTest, ASceneLetGoWithoutItsDestroyStepsLeavesInputWorkingAndNothingOfItRunning) {
    SkipTutorial();
    Launch();
    // The old scene is left mid-way: the wait overlay up, a blocking view shown, a routine and a tween running.
    UIWait* wait = eng::Scene::Current().FindFirstIncludingInactive<UIWait>();
    ASSERT_NE(wait, nullptr);
    wait->open();
    eng::CreateObject("a blocking view")->AddComponent<PieceInputBlocker>();
    Counting* host = eng::CreateObject("counting")->AddComponent<Counting>();
    auto routineFrames = std::make_shared<int>(0), tweenSteps = std::make_shared<int>(0);
    host->StartRoutine(CountFrames(routineFrames));
    eng::Tweens::Value(host->gameObject(), 0.f, 1.f, 60.f, [tweenSteps](float) { ++*tweenSteps; });
    Frames(3);
    ASSERT_GT(*routineFrames, 0);
    ASSERT_GT(*tweenSteps, 0);
    ASSERT_TRUE(UIWait::AnyOpen());
    ASSERT_TRUE(PieceInputBlocker::AnyOpen());

    eng::Scene::Current().Clear(eng::Scene::DestroySteps::Skip);
    EXPECT_FALSE(UIWait::AnyOpen());
    EXPECT_FALSE(PieceInputBlocker::AnyOpen());
    EXPECT_FALSE(PopupManager::instance) << "the old popup manager is gone";
    EXPECT_EQ(eng::detail::RunningRoutineCount(), 0);
    EXPECT_EQ(eng::Tweens::ActiveCount(), 0);
    const int routineFramesBefore = *routineFrames, tweenStepsBefore = *tweenSteps;

    Public::Reset();
    Launch();
    // The new scene's own overlay comes and goes; with the old one still counted, input would stay off.
    UIWait* newWait = eng::Scene::Current().FindFirstIncludingInactive<UIWait>();
    ASSERT_NE(newWait, nullptr);
    newWait->open();
    Frames(2);
    newWait->close();
    ASSERT_TRUE(playing->CanClickPiece);
    Frames(30);  // the new deal has flown into the tray

    const Autoplay::Move move = Autoplay::BestMove(TakeSnapshot());
    ASSERT_GE(move.slot, 0);
    std::string why;
    ASSERT_TRUE(driver.Place(move.slot, move.cell, why)) << why;
    UntilIdle();
    EXPECT_EQ(driver.placements(), 1) << "the piece left the tray for the board";
    EXPECT_EQ(*routineFrames, routineFramesBefore);
    EXPECT_EQ(*tweenSteps, tweenStepsBefore);
}

}  // namespace
