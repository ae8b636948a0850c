/// The shared way to do something later. The waiting is done on a hidden object that outlives every scene.
///
/// Each operation comes in two forms. With an `owner` first, the call is dropped once the owner is gone: that is the
/// form for a callback that captures `this`. Without one, the callback must capture only values and Refs.
#pragma once

#include <functional>
#include <source_location>

#include "core/Prelude.h"
#include "engine/scene/Routine.h"

namespace game::TweenUtilities {

using EmptyDelegate = std::function<void()>;
using ConditionalDelegate = std::function<bool()>;

/// After that many seconds of game time or real time; dropped if the active scene has another name by then.
/// A delay of 0 or less runs the callback at once and gives an empty handle.
RoutineHandle RunAfterDelay(EmptyDelegate callback, float delayDuration, bool realTime = false,
                            std::source_location caller = std::source_location::current());
RoutineHandle RunAfterDelay(const Referable* owner, EmptyDelegate callback, float delayDuration, bool realTime = false,
                            std::source_location caller = std::source_location::current());
/// Cancels a call made with RunAfterDelay.
void StopCoroutine(const RoutineHandle& handle);

// The rest take no notice of scene changes.

/// When this frame has been drawn.
void RunAfterFrame(EmptyDelegate callback);
void RunAfterFrame(const Referable* owner, EmptyDelegate callback);

/// After that many ends of a frame; at once for none.
void RunAfterXFrame(EmptyDelegate callback, int frames);
void RunAfterXFrame(const Referable* owner, EmptyDelegate callback, int frames);

/// Once this frame has been drawn and `delay` seconds of game time have passed.
void RunAfterFrameAndDelay(EmptyDelegate callback, float delay);
void RunAfterFrameAndDelay(const Referable* owner, EmptyDelegate callback, float delay);

/// Waits for as long as the condition holds, testing it at once and then every frame.
void RunAfterCondition(ConditionalDelegate condition, EmptyDelegate callback);
void RunAfterCondition(const Referable* owner, ConditionalDelegate condition, EmptyDelegate callback);

}  // namespace game::TweenUtilities
