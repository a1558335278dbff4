/*
 * Runs nested routines on one shared clock. Awaiting a wait records in the promise what will end
 * it; awaiting a routine links parent and child. Step, called on the top routine, follows the
 * child links to the innermost one and resumes it once its wait is over.
 */
#include "engine/Coroutine.h"

namespace engine {
namespace {
RoutineClock g_clock;  // written by the engine's frame loop only
}

const RoutineClock& CurrentRoutineClock() { return g_clock; }
void SetRoutineClock(const RoutineClock& clock) { g_clock = clock; }

std::coroutine_handle<> Routine::FinalAwaiter::await_suspend(Handle h) noexcept {
    Handle parent = h.promise().parent;
    if (parent) {
        // Unlinked before the parent runs: the finished child is destroyed with its awaiter, and
        // Step would otherwise follow a dangling handle.
        parent.promise().child = {};
        return parent;  // the awaiting routine continues in the same resume
    }
    return std::noop_coroutine();
}

std::coroutine_handle<> Routine::ChildAwaiter::await_suspend(Handle parent) noexcept {
    child.handle_.promise().parent = parent;
    parent.promise().child = child.handle_;
    return child.handle_;  // run the child now, up to its first wait
}

void Routine::ChildAwaiter::await_resume() {
    if (child.handle_ && child.handle_.promise().exception)
        std::rethrow_exception(std::exchange(child.handle_.promise().exception, nullptr));
}

std::suspend_always Routine::promise_type::await_transform(WaitForSeconds w) {
    wait = Wait::Scaled;
    // The deadline is fixed here: 0.5 s awaited at scaled time 10.0 ends at 10.5.
    until = g_clock.scaledTime + w.seconds;
    return {};
}

std::suspend_always Routine::promise_type::await_transform(WaitForSecondsRealtime w) {
    wait = Wait::Real;
    until = g_clock.realTime + w.seconds;
    return {};
}

std::suspend_always Routine::promise_type::await_transform(NextFrame) {
    wait = Wait::Frame;
    frame = g_clock.frame;
    return {};
}

std::suspend_always Routine::promise_type::await_transform(WaitUntil w) {
    wait = Wait::Until;
    condition = std::move(w.condition);
    return {};
}

bool Routine::promise_type::Ready() const {
    switch (wait) {
        case Wait::None: return true;
        // Strictly later, so a routine never passes NextFrame twice in one frame.
        case Wait::Frame: return g_clock.frame > frame;
        // The tolerance accepts a summed time that rounding left just short of the deadline.
        case Wait::Scaled: return g_clock.scaledTime + 1e-6 >= until;
        case Wait::Real: return g_clock.realTime + 1e-6 >= until;
        case Wait::Until: return !condition || condition();
    }
    return true;
}

bool Routine::Step() {
    if (!handle_ || handle_.done()) return false;
    Handle inner = handle_;
    while (inner.promise().child) inner = inner.promise().child;
    if (inner.promise().Ready()) {
        // Cleared before resuming, because the resumed code records its next wait here.
        inner.promise().wait = Wait::None;
        inner.resume();
    }
    // A child's exception travels up through its parents to the top routine.
    if (handle_.promise().exception)
        std::rethrow_exception(std::exchange(handle_.promise().exception, nullptr));
    return !handle_.done();
}

}  // namespace engine
