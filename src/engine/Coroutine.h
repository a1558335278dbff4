#pragma once
// Timed routines as C++20 coroutines, hosted by a component:
//
//   Routine Blink(Handle<Label> label) {
//       for (; label; co_await WaitForSeconds{0.5f}) label->Toggle();
//   }
//   host->StartCoroutine(Blink(label), "Blink");
//
// Anything a routine touches after a wait is held by handle (or is the host
// itself): a raw pointer captured across frames may dangle.
// A routine runs at once up to its first wait, then is resumed by the world
// once per frame (after Update) when its wait is over. `co_await` on another
// Routine runs it as a child and continues when it ends. A routine dies with
// its host; stopping destroys the coroutine frame (and any child).
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

namespace engine {

using RoutineId = std::uint64_t;

struct WaitForSeconds {
    float seconds;
};  // scaled game time; stands still at time scale 0
struct WaitForSecondsRealtime {
    float seconds;
};
struct NextFrame {};
struct WaitUntil {
    std::function<bool()> condition;
};

class Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    enum class Wait { None, Frame, Scaled, Real, Until };

    struct FinalAwaiter {
        bool await_ready() noexcept { return false; }
        std::coroutine_handle<> await_suspend(Handle h) noexcept;
        void await_resume() noexcept {}
    };

    struct ChildAwaiter;

    struct promise_type {
        Wait wait = Wait::None;
        double until = 0;
        std::uint64_t frame = 0;
        std::function<bool()> condition;
        Handle child{};
        Handle parent{};
        std::exception_ptr exception;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { exception = std::current_exception(); }

        std::suspend_always await_transform(WaitForSeconds w);
        std::suspend_always await_transform(WaitForSecondsRealtime w);
        std::suspend_always await_transform(NextFrame);
        std::suspend_always await_transform(WaitUntil w);
        ChildAwaiter await_transform(Routine&& child);
        bool Ready() const;
    };

    Routine() = default;
    Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            Destroy();
            handle_ = std::exchange(o.handle_, {});
        }
        return *this;
    }
    ~Routine() { Destroy(); }

    bool Valid() const { return static_cast<bool>(handle_); }
    bool Done() const { return !handle_ || handle_.done(); }
    // Resumes the innermost waiting routine if its wait is over. Returns false
    // once the routine has finished. A thrown exception is rethrown here.
    bool Step();

private:
    explicit Routine(Handle h) : handle_(h) {}
    void Destroy() {
        if (handle_) handle_.destroy();
        handle_ = {};
    }
    Handle handle_{};
};

struct Routine::ChildAwaiter {
    Routine child;
    bool await_ready() noexcept { return !child.handle_ || child.handle_.done(); }
    std::coroutine_handle<> await_suspend(Handle parent) noexcept;
    void await_resume();  // rethrows the child's exception in the parent
};

inline Routine::ChildAwaiter Routine::promise_type::await_transform(Routine&& child) {
    return ChildAwaiter{std::move(child)};
}

// Where routines read time; the engine sets it before resuming.
struct RoutineClock {
    double scaledTime = 0;
    double realTime = 0;
    std::uint64_t frame = 0;
};
const RoutineClock& CurrentRoutineClock();
void SetRoutineClock(const RoutineClock& clock);

}  // namespace engine
