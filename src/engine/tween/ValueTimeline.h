/// The timelines that change a value: straight to an end, or out and back through offsets. Private to this folder.
#pragma once

#include <vector>

#include "engine/tween/Timeline.h"
#include "engine/tween/TweenValue.h"

namespace engine {

/// Blends from wherever the value stands when the tween starts to an end value.
class ValueTimeline final : public Timeline {
public:
    ValueTimeline(TweenChannel channel, Vec4 end, float duration)
        : _channel(std::move(channel)), _end(end), _duration(std::max(duration, 0.f)) {}

    /// For an angle in degrees, held in x: reach the end by the shorter way round.
    void TakeShortestTurn() { _shortestTurn = true; }
    void MakeRelative() override { _relative = true; }
    void MakeFrom() override;

private:
    double LoopDuration() const override { return _duration; }
    void Begin() override;
    void Show(double progress, bool) override;

    TweenChannel _channel;
    Vec4 _start{0.f};
    Vec4 _end;
    float _duration;
    bool _relative = false;
    bool _shortestTurn = false;
    bool _endsKnown = false;
};

/// Swings through offsets from wherever the value stands when the tween starts, and ends back there.
class SwingTimeline final : public Timeline {
public:
    SwingTimeline(TweenChannel channel, const std::vector<Vec3>& offsets, float duration);

private:
    double LoopDuration() const override { return _duration; }
    void Begin() override { _rest = _channel.get(); }
    void Show(double progress, bool) override;

    TweenChannel _channel;
    std::vector<Vec3> _offsets;  ///< The first and the last are zero.
    Vec4 _rest{0.f};
    float _duration;
};

}  // namespace engine
