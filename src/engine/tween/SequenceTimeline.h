/// The timeline behind a Sequence: other timelines, each with a starting time. Private to this folder.
#pragma once

#include <vector>

#include "engine/tween/Timeline.h"

namespace engine {

class SequenceTimeline final : public Timeline {
public:
    SequenceTimeline() { settings.ease = Ease::Linear; }

    void Append(std::shared_ptr<Timeline> child);
    void Join(std::shared_ptr<Timeline> child) { Insert(_lastAppendedAt, std::move(child)); }
    void Insert(double time, std::shared_ptr<Timeline> child);
    void AppendInterval(double seconds);

private:
    struct Entry {
        double start;
        std::shared_ptr<Timeline> timeline;
    };

    double LoopDuration() const override;
    void Show(double progress, bool innerCallbacks) override;
    void Rewind() override { GoBackTo(-1.0); }

    void GoForwardTo(double position, bool innerCallbacks);
    void GoBackTo(double position);

    std::vector<Entry> _entries;  ///< By start; entries that start together keep the order they were added in.
    double _intervalsEnd = 0.0;
    double _lastAppendedAt = 0.0;
    double _position = 0.0;
};

}  // namespace engine
