#pragma once
// Delayed tasks on a host component.
#include <functional>

namespace eng {
class Component;
}

namespace Timer {
// Runs task once after delay seconds of game time, as a timed routine on host. When the host's object is
// inactive the task is dropped without a report; a task whose host is deactivated or destroyed before the
// delay ends never runs.
void Schedule(eng::Component* host, float delay, std::function<void()> task);
// Stops every timed routine running on host.
void StopSchedule(eng::Component* host);
}  // namespace Timer
