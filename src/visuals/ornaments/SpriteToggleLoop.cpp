/*
 * Switches a sprite on and off in one of two ways. Normally the level's start hides the sprite, a
 * delayed call shows it and sets a flag, and from then on the frame update counts time. The
 * alternative is a routine that waits out the periods itself and uses neither flag nor timer.
 */
#include "visuals/ornaments/SpriteToggleLoop.h"

#include "core/tween/DelayedCalls.h"
#include "engine/scene/Fields.h"

namespace game {

REGISTER_COMPONENT(SpriteToggleLoop, LevelSerializable);

void SpriteToggleLoop::Describe(Fields<SpriteToggleLoop>& fields) {
    fields.Add("_startDelay", &SpriteToggleLoop::_startDelay)
        .Add("_onPeriod", &SpriteToggleLoop::_onPeriod)
        .Add("_offPeriod", &SpriteToggleLoop::_offPeriod)
        .Add("_totalPeriod", &SpriteToggleLoop::_totalPeriod)
        .Action("BeginLoop", &SpriteToggleLoop::BeginLoop);
}

void SpriteToggleLoop::BeginPlay() {
    Show(false);
    const auto start = [this] {
        Show(true);
        _started = true;
    };
    TweenUtilities::RunAfterDelay(this, start, _startDelay);
}

void SpriteToggleLoop::BeginLoop() {
    StartRoutine(Blink());
}

void SpriteToggleLoop::OnUpdate() {
    // A longer total stretches the hidden part: with 1 on, 0.5 off and a total of 2, the sprite is
    // hidden from 1 to 2.
    const float period = _totalPeriod > 0.f ? _totalPeriod : _onPeriod + _offPeriod;
    if (!_started || period <= 0.f) return;
    _timer += Time::Delta();
    if (_timer >= _onPeriod && _timer < _onPeriod + _offPeriod) Show(false);
    if (_timer >= period) {
        // Keeps the excess, so 2.03 with a period of 2 goes on from 0.03 and the rhythm does not
        // drift.
        _timer = std::fmod(_timer, period);
        Show(true);
    }
}

Routine SpriteToggleLoop::Blink() {
    for (;;) {
        co_await Seconds(_onPeriod);
        Show(false);
        co_await Seconds(_offPeriod);
        Show(true);
    }
}

void SpriteToggleLoop::Show(bool shown) const {
    if (SpriteRenderer* sprite = Get<SpriteRenderer>()) sprite->SetEnabled(shown);
}

}  // namespace game
