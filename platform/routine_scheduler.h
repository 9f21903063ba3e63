#pragma once
// Engine internals: the table of running routines and named calls, advanced by the scene each frame.
#include "platform/routine.h"
#include "platform/scene.h"

namespace eng::detail {

RoutineId StartRoutineOn(Component* host, Routine routine);
void StopRoutine(Component* host, RoutineId id);
void StopRoutinesOf(const Component* host);
bool IsRoutineRunning(const Component* host, RoutineId id);
// Resumes the routines whose wait is over. endOfFrame selects the end-of-frame waiters.
void ResumeRoutines(bool endOfFrame);

void AddInvoke(Component* host, const std::string& name, float delay, float repeat, std::function<void()> call);
void CancelInvoke(const Component* host, const std::string* name);
bool IsInvoking(const Component* host, const std::string& name);
void RunInvokes();

int RunningRoutineCount();

// When the routines and named calls next have work: seconds of game time and of real time until the soonest
// timed wait ends (a routine waiting for a frame, the frame's end or a condition is due at once: 0), each
// infinity when none waits on that clock.
struct TimedWork {
    double gameSeconds;
    double realSeconds;
};
TimedWork NextTimedWork();

}  // namespace eng::detail
