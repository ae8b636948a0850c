/*
 * Runs callbacks later by turning each request into a coroutine on one shared host. The forms with
 * an owner wrap their callback so that it checks the owner, then call the plain form, which hands
 * a routine to Start. Only RunAfterDelay gives back a handle, checks the scene and logs exceptions
 * along with the original caller.
 */
#include "core/tween/DelayedCalls.h"

#include "engine/base/Names.h"
#include "engine/scene/Component.h"
#include "engine/scene/Scenes.h"

namespace game::TweenUtilities {
namespace {

class DummyHost : public Component {
public:
    static DummyHost& Instance() {
        // Created at first use, and again if the former host is gone.
        if (!_instance) {
            _instance = Object::Create("DummyObject")->Add<DummyHost>();
            Scenes::KeepAcrossLoads(_instance->GetObject());
        }
        return *_instance;
    }

private:
    static inline Ref<DummyHost> _instance;
};

RoutineHandle Start(Routine routine) {
    return DummyHost::Instance().StartRoutine(std::move(routine));
}

/// Calls `function` only while the owner lives; after that it does nothing, and a condition reads as false.
template <class Result>
std::function<Result()> TiedTo(const Referable* owner, std::function<Result()> function) {
    // The owner is tested when the call comes due, not before, so its death does not shorten a
    // timed wait.
    return
        [owner = Ref<const Referable>(owner), function = std::move(function)] { return owner ? function() : Result(); };
}

// The parameters are values because the coroutine outlives the call that started it; references
// could dangle after the first wait.
Routine RunAfter(Wait wait, EmptyDelegate emptyDelegate, std::string callingScene, std::source_location trace) {
    co_await wait;
    // Only names are compared, so the callback still runs if the same scene has been reloaded
    // meanwhile.
    if (Scenes::Active()->Name() != callingScene) co_return;
    // By now the code that asked for the call has long returned, so the saved source location is
    // what leads back to it.
    try {
        emptyDelegate();
    } catch (const std::exception& failure) {
        Log::Error("{}: {}", TypeName(typeid(failure)), failure.what());
        Log::Error("in a delayed callback, in the scene \"{}\"", callingScene);
        Log::Error("Original Caller: ");
        Log::Error("{} at {}:{}", trace.function_name(), trace.file_name(), trace.line());
    }
}

Routine RunFrame(int frameCount, EmptyDelegate emptyDelegate) {
    for (int frame = 0; frame < frameCount; ++frame) co_await EndOfFrame();
    emptyDelegate();
}

Routine RunFrameAndDelay(float delay, EmptyDelegate emptyDelegate) {
    const double start = Time::Now();
    co_await EndOfFrame();
    // The time until the end of the frame counts towards the delay: with 0.5 asked for and 0.02
    // gone, 0.48 remain.
    const float remaining = delay - static_cast<float>(Time::Now() - start);
    if (remaining > 0.f) co_await Seconds(remaining);
    emptyDelegate();
}

Routine RunOnCondition(ConditionalDelegate condition, EmptyDelegate callback) {
    while (condition()) co_await NextFrame();
    callback();
}

}  // namespace

RoutineHandle RunAfterDelay(EmptyDelegate callback, float delayDuration, bool realTime, std::source_location caller) {
    if (delayDuration <= 0.f) {
        // Runs inside the caller's own call, so an exception goes straight to the caller instead
        // of being logged.
        callback();
        return {};
    }
    const Wait wait = realTime ? RealSeconds(delayDuration) : Seconds(delayDuration);
    // The scene name is taken now, to be compared with the active one after the wait.
    return Start(RunAfter(wait, std::move(callback), Scenes::Active()->Name(), caller));
}

RoutineHandle RunAfterDelay(const Referable* owner, EmptyDelegate callback, float delayDuration, bool realTime,
                            std::source_location caller) {
    // `caller` is passed on explicitly; otherwise the default argument would record this line.
    return RunAfterDelay(TiedTo(owner, std::move(callback)), delayDuration, realTime, caller);
}

void StopCoroutine(const RoutineHandle& handle) {
    handle.Stop();
}

void RunAfterFrame(EmptyDelegate callback) {
    RunAfterXFrame(std::move(callback), 1);
}

void RunAfterFrame(const Referable* owner, EmptyDelegate callback) {
    RunAfterFrame(TiedTo(owner, std::move(callback)));
}

void RunAfterXFrame(EmptyDelegate callback, int frames) {
    Start(RunFrame(frames, std::move(callback)));
}

void RunAfterXFrame(const Referable* owner, EmptyDelegate callback, int frames) {
    RunAfterXFrame(TiedTo(owner, std::move(callback)), frames);
}

void RunAfterFrameAndDelay(EmptyDelegate callback, float delay) {
    Start(RunFrameAndDelay(delay, std::move(callback)));
}

void RunAfterFrameAndDelay(const Referable* owner, EmptyDelegate callback, float delay) {
    RunAfterFrameAndDelay(TiedTo(owner, std::move(callback)), delay);
}

void RunAfterCondition(ConditionalDelegate condition, EmptyDelegate callback) {
    Start(RunOnCondition(std::move(condition), std::move(callback)));
}

void RunAfterCondition(const Referable* owner, ConditionalDelegate condition, EmptyDelegate callback) {
    // Both are tied: once the owner is gone the condition reads as false, which ends the wait, and
    // the callback then does nothing.
    RunAfterCondition(TiedTo(owner, std::move(condition)), TiedTo(owner, std::move(callback)));
}

}  // namespace game::TweenUtilities
