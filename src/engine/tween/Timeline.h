/// What a Tween handle points at: the clockwork of delay, loops, easing and callbacks. Private to this folder.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/tween/Tween.h"

namespace engine {

/// Turns elapsed time into progress through one loop, and leaves showing that progress to the derived class.
class Timeline {
public:
    struct Settings {
        Ease ease = kDefaultEase;
        float delay = 0.f;  ///< Seconds before the first loop.
        int loops = 1;
        LoopType loopType = LoopType::Restart;
        bool unscaled = false;
        bool paused = false;
        std::string id;
        TweenCallback onStart, onUpdate, onComplete;
    };

    virtual ~Timeline() = default;

    /// Moves to `time` seconds after the beginning, the delay included. Only a looping sequence ever goes backwards.
    /// `innerCallbacks` says whether what lies inside a sequence may call back on the way.
    void Seek(double time, bool innerCallbacks);
    void Advance(float seconds);
    /// Jumps to the end. An endless loop has none, and runs on.
    void Complete(bool innerCallbacks);
    void Kill() { _killed = true; }

    /// Seconds from the beginning to the end of the last loop; infinite for an endless one.
    double TotalDuration() const;
    bool IsAlive() const;

    void AddTarget(const Referable* target);
    bool HasTarget(const Referable* target) const;

    /// Hands the timeline over to a sequence, which moves it from then on.
    void Nest() { _nested = true; }
    bool IsNested() const { return _nested; }

    virtual void MakeRelative() {}
    virtual void MakeFrom() {}

    Settings settings;

protected:
    /// Seconds that one loop takes.
    virtual double LoopDuration() const = 0;
    /// Called once, when the delay is over.
    virtual void Begin() {}
    /// Shows the state at `progress`: 0 to 1 and already eased, so it may overshoot.
    virtual void Show(double progress, bool innerCallbacks) = 0;
    /// Called on going back to before the beginning, as a loop that starts over does.
    virtual void Rewind() {}

private:
    void ShowLoop(long loop, double fraction, bool innerCallbacks);
    void Finish();

    std::vector<Owner> _targets;
    double _time = 0.0;
    long _loop = 0;
    bool _started = false;
    bool _atEnd = false;
    bool _killed = false;
    bool _nested = false;
};

}  // namespace engine
