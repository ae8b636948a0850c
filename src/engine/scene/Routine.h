/// Coroutines, so that waiting reads from top to bottom: `co_await Seconds(2);`.
#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <utility>

#include "engine/base/Ref.h"

namespace engine {

/// The result of a function that waits. It does nothing until it is started, or awaited by another routine.
/// Take parameters by value, and do not make a capturing lambda a routine: the captures die before it does.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct promise_type {
        /// Hands control back to the routine that awaited this one.
        struct Finish : std::suspend_always {
            std::coroutine_handle<> await_suspend(Handle finished) noexcept { return finished.promise().caller; }
        };

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        Finish final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { failure = std::current_exception(); }

        std::coroutine_handle<> caller = std::noop_coroutine();
        std::exception_ptr failure;
    };

    Routine(Routine&& other) noexcept : _handle(std::exchange(other._handle, {})) {}
    ~Routine() {
        if (_handle) _handle.destroy();
    }

    bool await_ready() const { return false; }
    Handle await_suspend(std::coroutine_handle<> caller) {
        _handle.promise().caller = caller;
        return _handle;
    }
    void await_resume() const {
        if (_handle.promise().failure) std::rethrow_exception(_handle.promise().failure);
    }

private:
    friend class RunningRoutine;
    explicit Routine(Handle handle) : _handle(handle) {}

    Handle _handle;
};

/// What a routine is waiting for. Made by the functions below.
struct [[nodiscard]] Wait {
    enum class Kind { GameTime, RealTime, EndOfFrame };
    Kind kind = Kind::RealTime;
    double until = 0.;  ///< Seconds on the clock that `kind` names.

    bool await_ready() const { return false; }
    void await_suspend(std::coroutine_handle<> waiting) const;
    void await_resume() const {}
};

/// Timed waits end after the update of a later frame.
Wait Seconds(float gameSeconds);
Wait RealSeconds(float unscaledSeconds);
Wait NextFrame();
/// Ends once the frame has been drawn.
Wait EndOfFrame();

class RunningRoutine;

/// Refers to a started routine. Copyable, and harmless once the routine has ended.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(Ref<RunningRoutine> routine) : _routine(routine) {}

    bool IsRunning() const { return _routine; }
    explicit operator bool() const { return IsRunning(); }
    void Stop() const;

private:
    Ref<RunningRoutine> _routine;
};

namespace Routines {

/// Runs `routine` up to its first wait, and on from there for as long as `owner` lives.
RoutineHandle Start(Owner owner, Routine routine);
void StopAll(Owner owner);

/// For the frame loop.
void ResumeTimed();
void ResumeAtEndOfFrame();
void Reset();

}  // namespace Routines
}  // namespace engine
