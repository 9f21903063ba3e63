// When a window may wait before its next frame: the scene's next timed work, and the run of quiet frames
// after which the loop waits at all. A wait that ends after the work is due shows it late; one that ends
// before it only costs a frame, so the due time must never be later than the scheduler's.
#include "engine_fixture.h"

#include "platform/frame.h"
#include "platform/idle_wait.h"
#include "platform/routine.h"
#include "platform/time.h"
#include "platform/tween.h"

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

using namespace eng;

namespace {

// Stands for no timed work at all: the scene could sleep for ever without showing anything late.
constexpr double kNever = std::numeric_limits<double>::infinity();

// Makes one kind of pending work per method, so a case can put exactly that kind into the scene.
// `done` counts only timed work that has finished; the routines that wait for frames or for a
// condition leave it alone, as their cases check just the due time.
class Worker : public ComponentOf<Worker> {
public:
    int done = 0;
    Routine AfterGameSeconds(float s) {
        co_await WaitSeconds{s};
        ++done;
    }
    Routine AfterRealSeconds(float s) {
        co_await WaitRealSeconds{s};
        ++done;
    }
    // The timed wait belongs to the inner routine while this one is suspended on it, so the due
    // time has to be found through the nesting.
    Routine ChildAfter(float s) {
        co_await AfterGameSeconds(s);
    }
    Routine EveryFrame() {
        for (;;) co_await WaitFrame{};
    }
    Routine AtFrameEnd() { co_await WaitEndOfFrame{}; }
    // Nothing can foretell when a condition turns true, so it has to be tried every frame and its
    // due time is 0, even for one that never holds.
    Routine UntilNever() { co_await WaitUntil{[] { return false; }}; }
    // Lets a destruction be counted on another worker, one still there to be read afterwards.
    // Empty unless a case sets it, and calling an empty std::function throws, hence the check in
    // OnDestroy.
    std::function<void()> OnDestroyCall;
    void OnDestroy() override {
        if (OnDestroyCall) OnDestroyCall();
    }
};

// `make` runs first, at scale 1, and `timeScale` is set after it. `expected` is in real seconds,
// so 0.5 s of game time at half speed is 1.0.
struct WorkCase {
    std::string name;
    std::function<void(Worker&)> make;
    float timeScale;
    double expected;  // real seconds until due
};

class FrameWaitTest : public EngineTest {
protected:
    // The scene owns the worker, so the reference is good only until the next Clear; each case
    // therefore makes its own.
    Worker& MakeWorker() { return *CreateObject("worker")->AddComponent<Worker>(); }
    void TearDown() override {
        // The time scale is shared by the whole process, and a failed ASSERT leaves a test before
        // its loop sets the scale back.
        Time::SetTimeScale(1);
        EngineTest::TearDown();
    }
};

TEST_F(FrameWaitTest, SceneWorkIsDueWhenItsSoonestWaitEnds) {
    // A scale of 0 stops game time, so waits on it and tweens never fall due, while real-time
    // waits and posted calls still do.
    const std::vector<WorkCase> setups = {
        {"nothing waits", [](Worker&) {}, 1, kNever},
        {"a routine on game time", [](Worker& w) { w.StartRoutine(w.AfterGameSeconds(0.5f)); }, 1, 0.5},
        {"a routine on game time, half speed", [](Worker& w) { w.StartRoutine(w.AfterGameSeconds(0.5f)); }, 0.5f, 1.0},
        {"a routine on game time, paused", [](Worker& w) { w.StartRoutine(w.AfterGameSeconds(0.5f)); }, 0, kNever},
        {"a routine on real time, paused", [](Worker& w) { w.StartRoutine(w.AfterRealSeconds(0.3f)); }, 0, 0.3},
        {"a child routine's wait", [](Worker& w) { w.StartRoutine(w.ChildAfter(0.2f)); }, 1, 0.2},
        {"the soonest of three",
         [](Worker& w) {
             // Waits of 0.6, 0.4 and 0.25 s of three different kinds: the smallest decides,
             // whichever way it was scheduled.
             w.StartRoutine(w.AfterGameSeconds(0.6f));
             w.StartRoutine(w.AfterRealSeconds(0.4f));
             w.Invoke("soon", 0.25f, [&w] { ++w.done; });
         },
         1, 0.25},
        {"a named call", [](Worker& w) { w.Invoke("later", 0.4f, [&w] { ++w.done; }); }, 1, 0.4},
        {"a repeating call", [](Worker& w) { w.InvokeRepeating("tick", 0.3f, 1.f, [&w] { ++w.done; }); }, 1, 0.3},
        {"a delayed destruction", [](Worker& w) { Destroy(CreateObject("doomed", w.gameObject()), 0.7f); }, 1, 0.7},
        {"a routine waiting for frames", [](Worker& w) { w.StartRoutine(w.EveryFrame()); }, 1, 0},
        {"a routine waiting for a frame's end", [](Worker& w) { w.StartRoutine(w.AtFrameEnd()); }, 1, 0},
        {"a routine waiting for a condition", [](Worker& w) { w.StartRoutine(w.UntilNever()); }, 1, 0},
        {"a posted call", [](Worker& w) { Scene::Current().Post([&w] { ++w.done; }); }, 1, 0},
        {"a posted call while paused", [](Worker& w) { Scene::Current().Post([&w] { ++w.done; }); }, 0, 0},
        {"a running tween", [](Worker& w) { Tweens::LocalMove(w.gameObject(), {1, 0, 0}, 2.f); }, 1, 0},
        {"a tween while paused", [](Worker& w) { Tweens::LocalMove(w.gameObject(), {1, 0, 0}, 2.f); }, 0, kNever},
        {"a component yet to start", [](Worker& w) { CreateObject("new", w.gameObject())->AddComponent<Worker>(); }, 1, 0},
    };
    for (const WorkCase& s : setups) {
        SCOPED_TRACE(s.name);
        Scene::Current().Clear();
        Worker& w = MakeWorker();
        // A component yet to start is itself work due now, as the last case shows, and would turn
        // every other answer into 0.
        Frames(1);  // the worker has started
        s.make(w);
        Time::SetTimeScale(s.timeScale);
        const double due = SecondsUntilSceneWork();
        // Infinity is tested apart because the difference of two infinities is not a number, which
        // no tolerance accepts.
        if (std::isinf(s.expected)) EXPECT_TRUE(std::isinf(due)) << due;
        else EXPECT_NEAR(due, s.expected, 1e-4);
        Time::SetTimeScale(1);
    }
}

// A frame of the length waited runs the work; a frame a little shorter does not: the window wakes neither
// after the work was due nor needlessly before.
TEST_F(FrameWaitTest, OneFrameOfTheWaitedLengthRunsTheWorkAndAShorterOneDoesNot) {
    const std::vector<WorkCase> setups = {
        {"a routine on game time", [](Worker& w) { w.StartRoutine(w.AfterGameSeconds(0.5f)); }, 1, 0.5},
        {"a routine on game time, half speed", [](Worker& w) { w.StartRoutine(w.AfterGameSeconds(0.5f)); }, 0.5f, 1.0},
        {"a routine on real time, half speed", [](Worker& w) { w.StartRoutine(w.AfterRealSeconds(0.3f)); }, 0.5f, 0.3},
        {"a named call", [](Worker& w) { w.Invoke("later", 0.4f, [&w] { ++w.done; }); }, 1, 0.4},
        {"a delayed destruction",
         [](Worker& w) {
             auto* doomed = CreateObject("doomed", w.gameObject());
             doomed->AddComponent<Worker>()->OnDestroyCall = [&w] { ++w.done; };
             Destroy(doomed, 0.7f);
         },
         1, 0.7},
    };
    for (const WorkCase& s : setups) {
        SCOPED_TRACE(s.name);
        Scene::Current().Clear();
        Worker& w = MakeWorker();
        Frames(1);
        s.make(w);
        Time::SetTimeScale(s.timeScale);
        Frames(1);  // every wait lasts past the frame it began in
        const double due = SecondsUntilSceneWork();
        // A due time of 0 would leave no shorter frame to try, and an infinite one cannot be
        // ticked through.
        ASSERT_GT(due, 0);
        ASSERT_LT(due, 10);
        // Tick takes real seconds, as the due time does. With 0.5 s left it advances 0.49, so the
        // work must not have run and about 0.01 must remain.
        Scene::Current().Tick(static_cast<float>(due * 0.98));
        EXPECT_EQ(w.done, 0) << "ran before it was due";
        const double rest = SecondsUntilSceneWork();
        EXPECT_NEAR(rest, due * 0.02, 1e-3);
        // The extra 10 microseconds cover the rounding of the narrowing to float, which could
        // otherwise end the frame just short of the due time.
        Scene::Current().Tick(static_cast<float>(rest) + 1e-5f);
        EXPECT_EQ(w.done, 1) << "a wait of the due time left the work undone";
        Time::SetTimeScale(1);
    }
}

TEST_F(FrameWaitTest, TheLoopWaitsOnlyAfterARunOfQuietFramesAndNeverLongerThanItsLimit) {
    // The scene's due time is handed in as a plain number, so the waiting rule is tested without a
    // scene or a clock.
    struct Case {
        std::string name;
        std::vector<FrameDrew> frames;
        bool pointerHeldLast;
        double sceneWork;
        double expected;
    };
    // Exactly the shortest run that allows a wait, so the cases built from it sit on either side
    // of the limit.
    const std::vector<FrameDrew> quiet(IdleWait::kQuietFramesBeforeWaiting, FrameDrew::Nothing);
    std::vector<FrameDrew> quietThenDrawn = quiet;
    quietThenDrawn.push_back(FrameDrew::Something);
    // A drawn frame only starts the count again: a full run after it earns the wait as before.
    std::vector<FrameDrew> drawnThenQuiet = {FrameDrew::Something};
    drawnThenQuiet.insert(drawnThenQuiet.end(), quiet.begin(), quiet.end());
    // Leaving out the first element gives a run one frame too short, which must not wait at all.
    std::vector<FrameDrew> oneShort(quiet.begin() + 1, quiet.end());
    const std::vector<Case> cases = {
        {"a run of quiet frames, work far off", quiet, false, 5.0, IdleWait::kLongestWait},
        {"a run of quiet frames, work soon", quiet, false, 0.1, 0.1},
        {"a run of quiet frames, nothing timed", quiet, false, kNever, IdleWait::kLongestWait},
        {"a run of quiet frames, work due now", quiet, false, 0, 0},
        {"one frame short of the run", oneShort, false, 5.0, 0},
        {"a drawn frame after the run", quietThenDrawn, false, 5.0, 0},
        {"a run of quiet frames after a drawn one", drawnThenQuiet, false, 5.0, IdleWait::kLongestWait},
        {"a press held", quiet, true, 5.0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        IdleWait idle;
        // The press is held in the last frame alone, so the run before it is quiet and the press
        // by itself must keep the loop from waiting.
        for (std::size_t i = 0; i < c.frames.size(); ++i) idle.NoteFrame(c.frames[i], c.pointerHeldLast && i + 1 == c.frames.size());
        // After a full run the wait is the smaller of the scene's due time and the limit: 0.1
        // stays 0.1, while 5.0 and infinity both come down to kLongestWait.
        EXPECT_DOUBLE_EQ(idle.SecondsToWait(c.sceneWork), c.expected);
    }
}

}  // namespace
