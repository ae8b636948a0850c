#include "engine/tween/SequenceTimeline.h"

#include <algorithm>
#include <cmath>
#include <ranges>

namespace engine {
namespace {

/// Stands in for the length of a sequence that holds an endless loop: about a year, in seconds.
constexpr double kLongest = 1 << 25;
/// Absorbs the rounding in (start + duration) - start, which would leave a child just short of its end.
constexpr double kSlack = 1e-9;

}  // namespace

void SequenceTimeline::Append(std::shared_ptr<Timeline> child) {
    _lastAppendedAt = LoopDuration();
    Insert(_lastAppendedAt, std::move(child));
}

void SequenceTimeline::Insert(double time, std::shared_ptr<Timeline> child) {
    if (!child || child->IsNested() || child.get() == this) return;
    child->Nest();
    _entries.insert(std::ranges::upper_bound(_entries, time, {}, &Entry::start), {time, std::move(child)});
}

void SequenceTimeline::AppendInterval(double seconds) {
    _lastAppendedAt = LoopDuration();
    _intervalsEnd = _lastAppendedAt + std::max(seconds, 0.0);
}

double SequenceTimeline::LoopDuration() const {
    double end = _intervalsEnd;
    for (const Entry& entry : _entries) end = std::max(end, entry.start + entry.timeline->TotalDuration());
    return std::min(end, kLongest);
}

void SequenceTimeline::Show(double progress, bool innerCallbacks) {
    const double position = std::clamp(progress, 0.0, 1.0) * LoopDuration();
    if (position < _position) {
        GoBackTo(position);
    } else {
        GoForwardTo(position, innerCallbacks);
    }
}

void SequenceTimeline::GoForwardTo(double position, bool innerCallbacks) {
    _position = position;
    // By index and by copy, because a callback may add to this sequence, complete it or kill it.
    for (size_t i = 0; i < _entries.size() && _entries[i].start <= position + kSlack && IsAlive(); ++i) {
        const Entry entry = _entries[i];
        entry.timeline->Seek(position - entry.start + kSlack, innerCallbacks);
    }
}

void SequenceTimeline::GoBackTo(double position) {
    // Latest first, so that where two entries change the same value the earlier one has the last word.
    for (const Entry& entry : _entries | std::views::reverse) {
        if (entry.start <= _position + kSlack) entry.timeline->Seek(position - entry.start, false);
    }
    _position = std::max(position, 0.0);
}

}  // namespace engine
