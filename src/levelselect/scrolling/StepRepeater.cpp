/*
 * Reads keys and stick as one lean for each axis, and lets a step through only when the interval
 * has passed since the last one or the input has been let go.
 */
#include "levelselect/scrolling/StepRepeater.h"

#include "engine/base/Time.h"
#include "engine/input/Input.h"

namespace game {
namespace {

constexpr float kStickThreshold = 0.5f;

struct Axis {
    const char *name, *negative, *positive;

    int Lean() const {
        if (Input::Pressed(positive) || Input::Axis(name) >= kStickThreshold) return 1;
        return Input::Pressed(negative) || Input::Axis(name) <= -kStickThreshold ? -1 : 0;
    }
    bool WasReleased() const { return Input::Released(negative) || Input::Released(positive); }
    bool IsAtRest() const { return Input::Axis(name) == 0.f; }
};

constexpr Axis kAcross{"Horizontal", "Left", "Right"}, kUpDown{"Vertical", "Down", "Up"};

}  // namespace

IVec2 StepRepeater::Poll(Axes axes) {
    const bool both = axes == Axes::Both;
    IVec2 step(kAcross.Lean(), 0);
    // The vertical axis counts only without a horizontal lean, so a step is never diagonal.
    if (both && step.x == 0) step.y = kUpDown.Lean();

    // With an interval of 0.15, a hold that steps at 1.0 seconds is silent at 1.1 and may step
    // again at 1.2.
    if (_lastScrollHoldTime && Time::Now() - *_lastScrollHoldTime < _interval) step = IVec2(0);
    if (step != IVec2(0)) _lastScrollHoldTime = Time::Now();

    const bool released = kAcross.WasReleased() || (both && kUpDown.WasReleased());
    // Forgetting the time lets the next press step at once, without waiting out the interval.
    if (released || (kAcross.IsAtRest() && (!both || kUpDown.IsAtRest()))) _lastScrollHoldTime.reset();
    return step;
}

}  // namespace game
