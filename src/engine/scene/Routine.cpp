/*
 * Drives coroutines from the frame loop, each tied to an owner. `Start` runs a routine to its
 * first wait, where awaiting a `Wait` records the suspended handle and the deadline in
 * `RunningRoutine::current`. The two resume calls later pick the routines whose wait is over,
 * continue them and drop those that have ended.
 */
#include "engine/scene/Routine.h"

#include <memory>

#include "engine/base/Guarded.h"
#include "engine/base/Time.h"

namespace engine {

/// A started routine, with the innermost of its nested routines and what that one waits for.
class RunningRoutine : public Referable {
public:
    // `_waiting` reads the member `_routine`, as the parameter has been moved from by then. This
    // relies on `_routine` being declared first.
    RunningRoutine(Owner owner, Routine routine)
        : _owner(owner), _routine(std::move(routine)), _waiting(_routine._handle) {}

    /// The one being resumed.
    static inline RunningRoutine* current = nullptr;

    bool IsOwnedBy(Owner owner) const { return _owner == owner; }
    bool HasEnded() const { return !IsAlive() || !_owner.IsAlive(); }
    // Only marks the routine as ended. Its coroutine frame lives until the list entry is erased,
    // so a routine may stop itself while it runs.
    void Stop() { Expire(); }

    void Suspend(std::coroutine_handle<> waiting, Wait wait) {
        _waiting = waiting;
        _wait = wait;
        _suspendedInFrame = Time::FrameCount();
    }

    bool WaitsForEndOfFrame() const { return _wait.kind == Wait::Kind::EndOfFrame; }

    // With `until` at 12, a clock at 11.999995 is enough. The frame check keeps a zero wait from
    // ending in the frame it began.
    bool IsDue() const {
        // Frame times are floats, so their sum falls a hair short of a whole number of them.
        constexpr double kRounding = 1e-5;
        if (WaitsForEndOfFrame() || _suspendedInFrame == Time::FrameCount()) return false;
        return (_wait.kind == Wait::Kind::GameTime ? Time::Now() : Time::UnscaledNow()) + kRounding >= _wait.until;
    }

    void Resume() {
        // Resumes can nest, since a routine may start another, so the outer one is put back
        // afterwards.
        RunningRoutine* const outer = std::exchange(current, this);
        _waiting.resume();
        current = outer;
        // Asks the outermost routine, not the handle just resumed: a nested routine that finishes
        // passes control to its caller within the same `resume`.
        if (!_routine._handle.done()) return;
        Stop();
        Guarded("a routine", [&] { _routine.await_resume(); });
    }

private:
    Owner _owner;
    Routine _routine;
    std::coroutine_handle<> _waiting;
    Wait _wait;
    std::int64_t _suspendedInFrame = 0;
};

namespace {

std::vector<std::unique_ptr<RunningRoutine>> running;

/// Routines that reach their wait during this pass are left for the next.
void ResumeWhere(bool (RunningRoutine::*isReady)() const) {
    // Pointers are collected first because a resumed routine may start others and grow `running`.
    // The objects stay put, as the list owns them through pointers.
    std::vector<RunningRoutine*> ready;
    for (const auto& routine : running) {
        if ((*routine.*isReady)()) ready.push_back(routine.get());
    }
    for (RunningRoutine* routine : ready) {
        // A routine resumed earlier in this pass may have stopped this one or destroyed its owner.
        if (!routine->HasEnded()) routine->Resume();
    }
    std::erase_if(running, [](const auto& routine) { return routine->HasEnded(); });
}

}  // namespace

void Wait::await_suspend(std::coroutine_handle<> waiting) const {
    RunningRoutine::current->Suspend(waiting, *this);
}

Wait Seconds(float gameSeconds) {
    return {Wait::Kind::GameTime, Time::Now() + gameSeconds};
}
Wait RealSeconds(float unscaledSeconds) {
    return {Wait::Kind::RealTime, Time::UnscaledNow() + unscaledSeconds};
}
Wait NextFrame() {
    return RealSeconds(0.f);
}
Wait EndOfFrame() {
    return {Wait::Kind::EndOfFrame};
}

void RoutineHandle::Stop() const {
    if (_routine) _routine->Stop();
}

RoutineHandle Routines::Start(Owner owner, Routine routine) {
    // The routine is then destroyed without having run at all, as it is created suspended.
    if (!owner.IsAlive()) return {};
    RunningRoutine* started = running.emplace_back(std::make_unique<RunningRoutine>(owner, std::move(routine))).get();
    started->Resume();
    return RoutineHandle(started);
}

void Routines::StopAll(Owner owner) {
    for (const auto& routine : running) {
        if (routine->IsOwnedBy(owner)) routine->Stop();
    }
}

void Routines::ResumeTimed() {
    ResumeWhere(&RunningRoutine::IsDue);
}
void Routines::ResumeAtEndOfFrame() {
    ResumeWhere(&RunningRoutine::WaitsForEndOfFrame);
}
void Routines::Reset() {
    // Destroys the coroutine frames at once, so this must not be called from inside a routine.
    running.clear();
}

}  // namespace engine
