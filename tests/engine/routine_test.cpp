/*
 * Checks when routines, timer tasks, named calls and tweens run, stop and stand still. A test
 * starts work on a Host component, advances the scene by the fixture's fixed steps of 1/60 s, then
 * reads the host's log, its tick count or a captured counter. Delays follow game time, so a time
 * scale of 0 holds them, while deactivating or destroying the host ends its work for good. Where a
 * delay falls on a whole number of steps, the checks keep a frame or more away from it, because
 * float rounding may settle it either way.
 */
#include "engine_fixture.h"

#include "platform/routine.h"
#include "platform/time.h"
#include "platform/timer.h"
#include "platform/tween.h"

#include <string>
#include <vector>

using namespace eng;

namespace {

class Host : public ComponentOf<Host> {
public:
    std::vector<std::string> log;
    Routine Steps() {
        log.push_back("begin");
        co_await WaitSeconds{0.1f};
        log.push_back("after 0.1");
        co_await WaitFrame{};
        log.push_back("next frame");
        co_await Child();
        log.push_back("after child");
    }
    Routine Child() {
        log.push_back("child");
        co_await WaitSeconds{0.05f};
        log.push_back("child done");
    }
    Routine EndOfFrame() {
        co_await WaitEndOfFrame{};
        log.push_back("end of frame " + std::to_string(Time::frameCount()));
    }
    // Never finishes by itself, so a tick count that stops growing means the engine stopped the
    // routine. The count rises before the wait, so even a start with no frame after it would show.
    Routine Forever() {
        for (;;) {
            ++ticks;
            co_await WaitFrame{};
        }
    }
    int ticks = 0;
};

using RoutineTest = EngineTest;

TEST_F(RoutineTest, RoutineRunsToItsFirstWaitAtOnceThenFollowsGameTime) {
    auto* h = CreateObject("h")->AddComponent<Host>();
    h->StartRoutine(h->Steps());
    EXPECT_EQ(h->log, (std::vector<std::string>{"begin"}));
    // Six steps make 0.1 s up to rounding, so the log is read after five frames and after seven,
    // and the sixth may fall either way.
    Frames(5);  // 0.083 s
    EXPECT_EQ(h->log.size(), 1u);
    Frames(2);  // 0.117 s
    // If the wait ended on the seventh frame there are two lines, if on the sixth already four,
    // hence "at least". One frame later both cases stand at four.
    ASSERT_GE(h->log.size(), 2u);
    EXPECT_EQ(h->log[1], "after 0.1");
    Frames(1);
    ASSERT_EQ(h->log.size(), 4u);
    EXPECT_EQ(h->log[3], "child") << "a child routine starts in the frame its parent awaits it";
    // 0.06 s becomes five frames, 0.083 s, which outlasts the child's wait of 0.05 s and lets the
    // parent go on.
    Seconds(0.06f);
    EXPECT_EQ(h->log, (std::vector<std::string>{"begin", "after 0.1", "next frame", "child", "child done", "after child"}));
}

TEST_F(RoutineTest, EndOfFrameWaitResumesInTheSameFrame) {
    auto* h = CreateObject("h")->AddComponent<Host>();
    // The routine starts between the first and second frame, so its line must carry the number 2;
    // a 3 would mean it had slept through a frame.
    Frames(1);
    h->StartRoutine(h->EndOfFrame());
    Frames(1);
    EXPECT_EQ(h->log, (std::vector<std::string>{"end of frame 2"}));
}

TEST_F(RoutineTest, RoutinesStopWhenTheObjectIsDeactivatedOrDestroyed) {
    GameObject* g = CreateObject("h");
    auto* h = g->AddComponent<Host>();
    RoutineId id = h->StartRoutine(h->Forever());
    Frames(3);
    EXPECT_TRUE(h->IsRoutineRunning(id));
    int before = h->ticks;
    // No frame passes between off and on, so it is the switching off itself that must stop the
    // routine.
    g->SetActive(false);
    g->SetActive(true);
    Frames(3);
    EXPECT_EQ(h->ticks, before) << "deactivation stops routines for good";
    EXPECT_FALSE(h->IsRoutineRunning(id));

    h->StartRoutine(h->Forever());
    DestroyImmediate(g);
    Frames(2);  // must not touch the destroyed host
}

TEST_F(RoutineTest, StartingOnAnInactiveObjectDoesNothing) {
    GameObject* g = CreateObject("h");
    auto* h = g->AddComponent<Host>();
    g->SetActive(false);
    // An id of 0 means nothing was started. On an active object the body would have run to its
    // first wait and left ticks at 1.
    EXPECT_EQ(h->StartRoutine(h->Forever()), 0u);
    EXPECT_EQ(h->ticks, 0);
}

TEST_F(RoutineTest, TimerTaskSemantics) {
    struct Case {
        const char* name;
        bool inactiveAtSchedule;
        bool deactivateBefore;
        bool destroyBefore;
        bool stopSchedule;
        bool runs;
    };
    const Case cases[] = {
        {"runs after its delay", false, false, false, false, true},
        {"inactive host drops the task", true, false, false, false, false},
        {"deactivated before the delay", false, true, false, false, false},
        {"destroyed before the delay", false, false, true, false, false},
        {"StopSchedule cancels", false, false, false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Scene::Current().Clear();
        GameObject* g = CreateObject("h");
        auto* h = g->AddComponent<Host>();
        if (c.inactiveAtSchedule) g->SetActive(false);
        int ran = 0;
        Timer::Schedule(h, 0.2f, [&] { ++ran; });
        // The host is back on well before the task is due, so the task must have been dropped when
        // it was scheduled, not held until the host woke.
        if (c.inactiveAtSchedule) g->SetActive(true);
        // Three frames are 0.05 s, so whatever happens next comes before the 0.2 s delay is over.
        Frames(3);
        if (c.deactivateBefore) {
            g->SetActive(false);
            g->SetActive(true);
        }
        if (c.destroyBefore) DestroyImmediate(g);
        if (c.stopSchedule) Timer::StopSchedule(h);
        Seconds(0.3f);
        EXPECT_EQ(ran, c.runs ? 1 : 0);
    }
}

TEST_F(RoutineTest, IndependentTimerTasksEachRunOnce) {
    auto* h = CreateObject("h")->AddComponent<Host>();
    std::vector<int> order;
    // The later task is scheduled first: the order of running follows the delays, and a second
    // task on the same host does not replace the first.
    Timer::Schedule(h, 0.2f, [&] { order.push_back(2); });
    Timer::Schedule(h, 0.1f, [&] { order.push_back(1); });
    Seconds(0.5f);
    EXPECT_EQ(order, (std::vector<int>{1, 2}));
}

TEST_F(RoutineTest, TimeScaleZeroFreezesDelaysRoutinesAndTweens) {
    GameObject* g = CreateObject("h");
    auto* h = g->AddComponent<Host>();
    int ran = 0;
    Timer::Schedule(h, 0.1f, [&] { ++ran; });
    h->StartRoutine(h->Steps());
    Tweens::LocalMove(g, {10, 0, 0}, 1.f);
    int invoked = 0;
    h->Invoke("later", 0.1f, [&] { ++invoked; });
    // Everything is already under way when time stops; Steps has logged "begin", which is the one
    // line the log may hold during the freeze.
    Time::SetTimeScale(0);
    Seconds(2);
    EXPECT_EQ(ran, 0);
    EXPECT_EQ(invoked, 0);
    EXPECT_EQ(h->log.size(), 1u);
    EXPECT_FLOAT_EQ(g->localPosition().x, 0);
    Time::SetTimeScale(1);
    Seconds(1.1f);
    EXPECT_EQ(ran, 1);
    EXPECT_EQ(invoked, 1);
    EXPECT_EQ(h->log.back(), "after child");
    EXPECT_FLOAT_EQ(g->localPosition().x, 10);
}

TEST_F(RoutineTest, NamedCallsRepeatAndCancelByName) {
    auto* h = CreateObject("h")->AddComponent<Host>();
    int a = 0, b = 0;
    h->InvokeRepeating("a", 0.f, 0.1f, [&] { ++a; });
    h->Invoke("b", 0.05f, [&] { ++b; });
    EXPECT_TRUE(h->IsInvoking("a"));
    Seconds(0.35f);
    // The 22 frames make 0.367 s, with calls due at 0, 0.1, 0.2 and 0.3 s, so 4 are expected and
    // one more or less is allowed for rounding.
    EXPECT_GE(a, 3);
    EXPECT_LE(a, 5);
    EXPECT_EQ(b, 1);
    EXPECT_FALSE(h->IsInvoking("b"));
    h->CancelInvoke("a");
    int frozen = a;
    Seconds(0.5f);
    EXPECT_EQ(a, frozen);
}

TEST_F(RoutineTest, ARepeatingCallMayCancelItself) {
    auto* h = CreateObject("h")->AddComponent<Host>();
    int n = 0;
    h->InvokeRepeating("tick", 0.f, 0.05f, [&] {
        // The call removes its own entry while that entry is running, which the scheduler has to
        // survive; otherwise about ten calls would fit into the half second.
        if (++n == 2) h->CancelInvoke("tick");
    });
    Seconds(0.5f);
    EXPECT_EQ(n, 2);
}

}  // namespace
