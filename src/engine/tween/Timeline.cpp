#include "engine/tween/Timeline.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "engine/base/Guarded.h"

namespace engine {
namespace {

/// Takes a copy, since a callback may replace itself. A failure in it is logged and does not stop the tween.
void RunCallback(TweenCallback callback) {  // NOLINT(performance-unnecessary-value-param): the copy, as above.
    if (callback) Guarded("a tween's callback", callback);
}

}  // namespace

bool Timeline::IsAlive() const {
    return !_killed && std::ranges::all_of(_targets, &Owner::IsAlive);
}

void Timeline::AddTarget(const Referable* target) {
    if (target) _targets.emplace_back(target);
}

bool Timeline::HasTarget(const Referable* target) const {
    return std::ranges::find(_targets, Owner(target)) != _targets.end();
}

double Timeline::TotalDuration() const {
    if (settings.loops == kForever) return std::numeric_limits<double>::infinity();
    return settings.delay + LoopDuration() * settings.loops;
}

void Timeline::Advance(float seconds) {
    if (!settings.paused) Seek(_time + seconds, true);
}

void Timeline::Complete(bool innerCallbacks) {
    if (const double end = TotalDuration(); std::isfinite(end)) Seek(end, innerCallbacks);
}

void Timeline::Seek(double time, bool innerCallbacks) {
    const bool atEnd = time >= TotalDuration();
    if (!IsAlive() || (atEnd && _atEnd)) return;
    _time = time;
    _atEnd = false;
    if (!_started && time < settings.delay) return;

    const bool callbacks = innerCallbacks || !_nested;
    if (!std::exchange(_started, true)) {
        Begin();
        if (callbacks) RunCallback(settings.onStart);
    }

    const double loopDuration = LoopDuration();
    const double loopsDone = loopDuration > 0.0 ? std::max(time - settings.delay, 0.0) / loopDuration : 0.0;
    const long loop = atEnd ? settings.loops - 1 : static_cast<long>(loopsDone);
    // A long step plays every loop it passes to its end, so that no callback of a sequence is missed.
    while (_loop < loop && IsAlive()) {
        ShowLoop(_loop++, 1.0, innerCallbacks);
        if (settings.loopType == LoopType::Restart && IsAlive()) Rewind();
    }
    _loop = loop;
    ShowLoop(loop, atEnd ? 1.0 : loopsDone - loop, innerCallbacks);
    if (time < settings.delay) Rewind();

    if (callbacks && IsAlive()) RunCallback(settings.onUpdate);
    if (!atEnd || !IsAlive()) return;
    Finish();
    if (callbacks) RunCallback(settings.onComplete);
}

void Timeline::ShowLoop(long loop, double fraction, bool innerCallbacks) {
    if (!IsAlive()) return;
    if (settings.loopType == LoopType::Yoyo && loop % 2 == 1) fraction = 1.0 - fraction;
    Show(settings.ease == Ease::Linear ? fraction : Eased(settings.ease, static_cast<float>(fraction)), innerCallbacks);
}

void Timeline::Finish() {
    _atEnd = true;
    if (!_nested) Kill();  // A nested one may be needed again by its sequence's next loop.
}

}  // namespace engine
