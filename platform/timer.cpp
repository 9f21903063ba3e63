#include "platform/timer.h"

#include "platform/routine.h"
#include "platform/scene.h"

namespace Timer {
namespace {
eng::Routine DelayedTask(float delay, std::function<void()> task) {
    co_await eng::WaitSeconds{delay};
    task();
}
}  // namespace

void Schedule(eng::Component* host, float delay, std::function<void()> task) {
    // An inactive host drops the task silently, as callers expect.
    if (!host || !host->gameObject() || !host->gameObject()->activeInHierarchy()) return;
    host->StartRoutine(DelayedTask(delay, std::move(task)));
}

void StopSchedule(eng::Component* host) {
    if (host) host->StopAllRoutines();
}
}  // namespace Timer
