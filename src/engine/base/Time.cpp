/*
 * Keeps one clock with scaled and unscaled time side by side. Advance moves both once per frame;
 * the other functions read them, set the scale or start afresh.
 */
#include "engine/base/Time.h"

#include <algorithm>

namespace engine::Time {
namespace {

struct Clock {
    float scale = 1.f;
    float delta = 0.f, unscaledDelta = 0.f;
    double now = 0., unscaledNow = 0.;
    std::int64_t frames = 0;
} clock;

}  // namespace

float Delta() {
    return clock.delta;
}
float UnscaledDelta() {
    return clock.unscaledDelta;
}
double Now() {
    return clock.now;
}
double UnscaledNow() {
    return clock.unscaledNow;
}
std::int64_t FrameCount() {
    return clock.frames;
}
float Scale() {
    return clock.scale;
}
void SetScale(float scale) {
    clock.scale = std::max(scale, 0.f);
}

void Advance(float realSeconds) {
    // A stall of 0.5 seconds counts as 0.1; at scale 0.5, game time then gains 0.05.
    clock.unscaledDelta = std::clamp(realSeconds, 0.f, kLongestFrame);
    clock.delta = clock.unscaledDelta * clock.scale;
    clock.unscaledNow += clock.unscaledDelta;
    clock.now += clock.delta;
    ++clock.frames;
}

void Reset() {
    clock = {};
}

}  // namespace engine::Time
