#pragma once
// Timed routines: C++ coroutines that wait on game time.
//
//   eng::Routine Blink(float every) { for (;;) { Toggle(); co_await eng::WaitSeconds{every}; } }
//   StartRoutine(Blink(0.5f));
//
// A routine runs on a component (Component::StartRoutine) and is stopped when that component's object is
// deactivated or destroyed. A routine may wait on another routine: `co_await Child();` runs it to its end.
// Do not write routines as lambdas with captures: the captures die before the routine resumes. Use a
// member function (its object outlives its routines) or a free function taking its values by copy.
#include "platform/compat.h"

#include <functional>

namespace eng {

class Routine {
public:
    enum class Wait { None, Seconds, RealSeconds, NextFrame, EndOfFrame, Until, Child };
    struct promise_type {
        Wait wait = Wait::None;
        double resumeAt = 0;        // for Seconds and RealSeconds
        long long suspendFrame = 0; // a wait always lasts past the frame it began in
        std::function<bool()> until;
        std::coroutine_handle<promise_type> child;
        std::coroutine_handle<promise_type> parent;

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : handle_(h) {}
    Routine(Routine&& o) noexcept : handle_(o.handle_) { o.handle_ = {}; }
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            if (handle_) handle_.destroy();
            handle_ = o.handle_;
            o.handle_ = {};
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    ~Routine() {
        if (handle_) handle_.destroy();
    }
    Handle Release() {
        Handle h = handle_;
        handle_ = {};
        return h;
    }

    // Awaiting a routine runs it as a child until it ends.
    bool await_ready() const noexcept { return !handle_; }
    void await_suspend(Handle parent) noexcept;
    void await_resume() const noexcept {}

private:
    Handle handle_;
};

namespace detail {
void MarkSuspended(Routine::promise_type& p);
}

// Waits this many seconds of scaled game time (at least until the next frame).
struct WaitSeconds {
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept;
    void await_resume() const noexcept {}
};
// Waits real seconds, not affected by the time scale.
struct WaitRealSeconds {
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept;
    void await_resume() const noexcept {}
};
// Waits until the next frame's routine step.
struct WaitFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept;
    void await_resume() const noexcept {}
};
// Waits until the end of the current frame (after tweens and LateUpdate).
struct WaitEndOfFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept;
    void await_resume() const noexcept {}
};
// Waits until the condition holds, checked once a frame.
struct WaitUntil {
    std::function<bool()> condition;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) noexcept;
    void await_resume() const noexcept {}
};

}  // namespace eng
