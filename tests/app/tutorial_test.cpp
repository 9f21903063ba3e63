// The first-game tutorial played through the pointer: each step lays out its prepared board and tray, the
// hand glides from the piece to where it should go and starts over, the next step comes one second after the
// placement's clearing (wherever the piece went), and after the last step a normal game starts.
#include "core/game_manager.h"
#include "core/piece_manager.h"
#include "in_process_fixture.h"
#include "modes/tutorial_manager.h"
#include "platform/prefs.h"
#include "save/saved_json.h"

#include <algorithm>
#include <set>

namespace {

using CellSet = std::set<int>;

CellSet Row(int y, std::initializer_list<int> except) {
    CellSet out;
    for (int x = 0; x < 10; ++x)
        if (std::find(except.begin(), except.end(), x) == except.end()) out.insert(y * 10 + x);
    return out;
}
CellSet Column(int x, std::initializer_list<int> except) {
    CellSet out;
    for (int y = 0; y < 10; ++y)
        if (std::find(except.begin(), except.end(), y) == except.end()) out.insert(y * 10 + x);
    return out;
}

struct Step {
    const char* name;
    CellSet board;                // the prepared cells
    std::array<int, 3> tray;      // the given pieces
    int target;                   // where the piece's top-left square goes
};

const std::vector<Step>& Steps() {
    static const std::vector<Step> steps = [] {
        CellSet third = Row(4, {2});
        for (int c : Column(2, {4})) third.insert(c);
        return std::vector<Step>{
            {"a domino closes row 8", Row(8, {4, 5}), {-1, 1, -1}, 84},
            {"a line of three closes column 6", Column(6, {3, 4, 5}), {-1, 4, -1}, 36},
            {"one square closes row 4 and column 2", third, {-1, 0, -1}, 42},
        };
    }();
    return steps;
}

class TutorialTest : public InProcessGame {
protected:
    // A fresh install: the first game is the tutorial's first step.
    void LaunchFreshInstall() {
        Launch();
        tutorial = TutorialManager::Instance();
        ASSERT_NE(tutorial, nullptr);
        UntilIdle();
        ASSERT_TRUE(driver.Idle());
    }
    CellSet Filled() const {
        CellSet out;
        const PlaySnapshot s = TakeSnapshot();
        for (int i = 0; i < 100; ++i)
            if (s.filled[static_cast<std::size_t>(i)]) out.insert(i);
        return out;
    }
    // The step's pieces scale into their slots; a drag started before they have grown would miss them.
    void UntilSettled() {
        UntilIdle();
        for (int i = 0; i < kEntryFrames; ++i) Frame();
    }
    bool ButtonsUsable() const {
        return std::any_of(game->buttonsInGame.begin(), game->buttonsInGame.end(),
                           [](const eng::Ref<eng::Button>& b) { return b && b->interactable; });
    }
    static constexpr int kEntryFrames = 30;
    // The placement's lines clear 0.02 s after the drop and the next step follows 1 s after that: 1.02 s,
    // which the 60 Hz step passes on its 62nd frame.
    static constexpr int kNextStepFrames = 62;
    // Drops the tray's piece with its top-left square on `cell`; returns the frames from the drop until the
    // tutorial showed its next step (or -1 when it did not within five seconds).
    int PlaceAndTimeNextStep(int slot, int cell) {
        const int index = tutorial->classicIndex;
        std::string why;
        EXPECT_TRUE(driver.Place(slot, cell, why)) << why;
        while (driver.Gesturing()) Frame();  // the frame after the last Feed handles the drop
        for (int frames = 0; frames < 300; ++frames) {
            if (tutorial->classicIndex != index || !game->TutorialMode()) return frames;
            Frame();
        }
        return -1;
    }

    TutorialManager* tutorial = nullptr;
};

TEST_F(TutorialTest, EachStepLaysOutItsBoardAndTrayAndMovesOnOneSecondAfterItsPlacement) {
    LaunchFreshInstall();
    ASSERT_TRUE(game->TutorialMode());
    for (std::size_t k = 0; k < Steps().size(); ++k) {
        const Step& step = Steps()[k];
        SCOPED_TRACE(step.name);
        UntilSettled();
        EXPECT_EQ(tutorial->classicIndex, static_cast<int>(k) + 1);
        EXPECT_EQ(Filled(), step.board);
        EXPECT_EQ(TakeSnapshot().tray, step.tray);
        EXPECT_FALSE(ButtonsUsable()) << "the in-game buttons are off during the steps";
        ASSERT_TRUE(tutorial->handObject->activeSelf());
        EXPECT_EQ(PlaceAndTimeNextStep(1, step.target), kNextStepFrames);
        EXPECT_EQ(driver.placements(), static_cast<int>(k) + 1);
    }
    // After the last step a normal game starts: the flag is stored off, the buttons work, a random deal.
    EXPECT_FALSE(game->TutorialMode());
    EXPECT_FALSE(game->gameSetting.tutorialClassic);
    GameSetting stored;
    std::string error;
    ASSERT_TRUE(ParseGameSetting(eng::Prefs::Get().GetString("GameSetting"), stored, error)) << error;
    EXPECT_FALSE(stored.tutorialClassic);
    UntilIdle();
    EXPECT_TRUE(ButtonsUsable());
    EXPECT_FALSE(tutorial->handObject->activeSelf());
    for (int piece : TakeSnapshot().tray) EXPECT_GE(piece, 0);
    EXPECT_EQ(Filled(), CellSet{});
}

TEST_F(TutorialTest, APlacementAwayFromTheTargetStillMovesOnToTheNextPreparedBoard) {
    LaunchFreshInstall();
    // The domino of the first step put in the top-left corner instead of the gap of row 8.
    EXPECT_EQ(PlaceAndTimeNextStep(1, 0), kNextStepFrames);
    EXPECT_EQ(driver.placements(), 1);
    UntilSettled();
    EXPECT_EQ(tutorial->classicIndex, 2);
    EXPECT_EQ(Filled(), Steps()[1].board) << "the stray domino does not stay on the next step's board";
    EXPECT_EQ(TakeSnapshot().tray, Steps()[1].tray);
}

TEST_F(TutorialTest, TheHandGlidesFromThePieceTowardsTheTargetAndStartsOverNearIt) {
    LaunchFreshInstall();
    eng::GameObject* hand = tutorial->handObject.get();
    ASSERT_NE(hand, nullptr);
    const eng::Vec3 from = tutorial->from, to = tutorial->to;
    ASSERT_GT(eng::Distance(from.xy(), to.xy()), 2.f) << "the piece's slot is well away from its target";
    // Follow the hand from a restart at its starting point: each frame closer to the target, until it is
    // put back at the start once within half a unit of it.
    int restarts = 0;
    float last = eng::Distance(hand->position().xy(), to.xy());
    for (int frame = 0; frame < 60 * 10; ++frame) {
        Frame();
        const float now = eng::Distance(hand->position().xy(), to.xy());
        if (hand->position() == from) {
            ++restarts;
            EXPECT_LT(last, 0.6f) << "the glide starts over only once it has all but reached the target";
        } else {
            EXPECT_LT(now, last) << "frame " << frame;
            EXPECT_GE(now, 0.5f) << "the hand never rests on the target";
        }
        last = now;
    }
    EXPECT_GE(restarts, 2) << "the glide repeats while the step lasts";
    // The step's start and target: over the piece's tray slot and over the cells it should cover.
    EXPECT_EQ(from, tutorial->tutorialBoardDatasClassic[0]->beginHand->position());
    EXPECT_EQ(to, tutorial->tutorialBoardDatasClassic[0]->targetHand->position());
}

}  // namespace

namespace {

// The hand points at the piece to take; while the player drags it, the hand hides so that it never covers
// the cells the piece previews, and once the piece is let go it glides again from its start.
TEST_F(TutorialTest, TheHandHidesWhileAPieceIsDragged) {
    LaunchFreshInstall();
    eng::GameObject* hand = tutorial->handObject.get();
    ASSERT_NE(hand, nullptr);
    ASSERT_TRUE(hand->activeSelf());
    const PlaySnapshot before = TakeSnapshot();
    int slot = -1;
    for (int i = 0; i < 3 && slot < 0; ++i)
        if (before.tray[static_cast<std::size_t>(i)] >= 0) slot = i;
    ASSERT_GE(slot, 0) << "the step's tray holds a piece";
    ScriptRunner script;
    ASSERT_TRUE(script.LoadText("hover " + std::to_string(slot) + " 44\n"));
    bool hiddenWhileDragged = true, dragged = false;
    for (int frame = 0; frame < 300 && script.Step(driver) == ScriptRunner::Status::Running; ++frame) {
        driver.Feed();
        eng::RunFrame(kStep);
        eng::Input::BeginFrame();
        if (playing->IsDrag) {
            dragged = true;
            hiddenWhileDragged = hiddenWhileDragged && !hand->activeSelf();
        }
    }
    for (int i = 0; i < 10; ++i) Frame();
    ASSERT_TRUE(dragged) << "the piece was never lifted";
    ASSERT_TRUE(playing->IsDrag) << "the finger stays down at the end of a hover";
    EXPECT_TRUE(hiddenWhileDragged);
    EXPECT_FALSE(hand->activeSelf());

    eng::Input::PointerUp({0, 0});  // let go off the board: the piece goes back to its slot
    for (int i = 0; i < 3; ++i) Frame();
    EXPECT_FALSE(playing->IsDrag);
    EXPECT_TRUE(hand->activeSelf());
    EXPECT_TRUE(game->TutorialMode()) << "still the same step";
}

}  // namespace

namespace {

// Between a step's placement and the next step's tray, the tray shows nothing but the step's pieces: the
// random deal that refills an emptied tray is never seen, not even for a frame.
TEST_F(TutorialTest, NoRandomPieceShowsInTheTrayBetweenSteps) {
    LaunchFreshInstall();
    ASSERT_TRUE(game->TutorialMode());
    for (std::size_t k = 0; k + 1 < Steps().size(); ++k) {
        const Step& step = Steps()[k];
        SCOPED_TRACE(step.name);
        UntilSettled();
        const int index = tutorial->classicIndex;
        std::string why;
        ASSERT_TRUE(driver.Place(1, step.target, why)) << why;
        int shownFrames = 0, frames = 0;
        for (; frames < 300 && tutorial->classicIndex == index; ++frames) {
            Frame();
            if (tutorial->classicIndex != index) break;
            for (const auto& ref : PieceManager::Instance()->GetPiecesInGame()) {
                const Piece* piece = ref.get();
                if (piece && piece->gameObject()->activeInHierarchy() && piece->gameObject()->lossyScale().x > 0 && !driver.Gesturing() &&
                    !playing->IsDrag)
                    ++shownFrames;
            }
        }
        EXPECT_GT(frames, 30) << "the next step came at once";
        EXPECT_EQ(shownFrames, 0) << "a piece showed in the tray while the next step was awaited";
        UntilSettled();
        EXPECT_EQ(TakeSnapshot().tray, Steps()[k + 1].tray) << "the next step's own pieces";
    }
}

}  // namespace
