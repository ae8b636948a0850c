/*
 * Turns progress into channel writes: Begin captures where the value stands, and Show blends
 * between two ends or along a list of offsets.
 */
#include "engine/tween/ValueTimeline.h"

#include <utility>

namespace engine {

// Begin must come first, so that the swap exchanges two finished ends.
void ValueTimeline::MakeFrom() {
    Begin();
    std::swap(_start, _end);
    _channel.set(_start);
}

void ValueTimeline::Begin() {
    // The ends are worked out once; a second pass would undo the swap of MakeFrom or add the start
    // again.
    if (std::exchange(_endsKnown, true)) return;
    _start = _channel.get();
    if (_relative) {
        _end += _start;
    } else if (_shortestTurn) {
        // From 350 to 10 the remainder of -340 is 20, so the end becomes 370.
        _end.x = _start.x + std::remainder(_end.x - _start.x, 360.f);
    }
}

void ValueTimeline::Show(double progress, bool) {
    _channel.set(progress == 1.0 ? _end : Lerp(_start, _end, static_cast<float>(progress)));
}

SwingTimeline::SwingTimeline(TweenChannel channel, const std::vector<Vec3>& offsets, float duration)
    : _channel(std::move(channel)), _offsets(offsets.size() + 2, Vec3(0.f)), _duration(std::max(duration, 0.f)) {
    std::ranges::copy(offsets, _offsets.begin() + 1);
    settings.ease = Ease::Linear;
}

void SwingTimeline::Show(double progress, bool) {
    // The square root makes the first swings quick and the last ones slow, like a spring running down.
    const size_t swings = _offsets.size() - 1;
    const float along = std::sqrt(Clamp01(static_cast<float>(progress))) * swings;
    // At progress 1 the index would otherwise pass the last pair.
    const size_t swing = std::min(static_cast<size_t>(along), swings - 1);
    const Vec3 offset = Lerp(_offsets[swing], _offsets[swing + 1], Eased(Ease::InOutSine, along - swing));
    _channel.set(_rest + Vec4(offset, 0.f));
}

}  // namespace engine
