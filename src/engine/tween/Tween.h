/// Handles to running tweens and sequences. Start one with the functions of Tweens.h.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/tween/Ease.h"

namespace engine {

class Referable;
class Timeline;

using TweenCallback = std::function<void()>;

enum class LoopType { Restart, Yoyo };

/// A loop count that never runs out.
inline constexpr int kForever = -1;

/// Whether jumping a sequence to its end runs the callbacks inside it. Its own OnComplete runs either way.
enum class InnerCallbacks { Skip, Run };

/// A cheap, copyable, weak handle. Dropping it leaves the tween running, and once the tween is over (as for an empty
/// handle) every call does nothing. A tween is over when it completes, when it is killed, or when its target is
/// destroyed; so a callback may capture the target freely. Any other object it captures must be passed as its `owner`.
///
///     Tweens::Fade(_glow, 0.7f, 1.5f).SetEase(Ease::Linear).SetLoops(kForever, LoopType::Yoyo);
class Tween {
public:
    Tween() = default;
    explicit Tween(std::weak_ptr<Timeline> timeline) : _timeline(std::move(timeline)) {}

    // Settings, to be chained in the frame that the tween is made in.
    Tween SetEase(Ease ease) const;
    Tween SetDelay(float seconds) const;
    Tween SetLoops(int count, LoopType type = LoopType::Restart) const;
    /// Keeps running while the time scale is 0. Inside a sequence, the sequence's setting holds.
    Tween SetUnscaled(bool unscaled = true) const;
    /// The end value is an offset from wherever the value stands when the tween starts.
    Tween SetRelative() const;
    /// Jumps to the end value now, and moves from there to where the value stood. Goes after SetRelative.
    Tween From() const;
    /// A further object that Tweens::Complete and Tweens::Kill find the tween by, and that it ends with.
    Tween SetTarget(const Referable* target) const;
    Tween SetId(std::string id) const;

    Tween OnStart(TweenCallback callback) const;
    Tween OnUpdate(TweenCallback callback) const;
    Tween OnComplete(TweenCallback callback) const;
    /// The callback is dropped if `owner` has been destroyed by then.
    Tween OnComplete(const Referable* owner, TweenCallback callback) const;

    void Play() const;
    void Pause() const;
    /// Jumps to the end. An endless loop has none, and runs on.
    void Complete(InnerCallbacks callbacks = InnerCallbacks::Skip) const;
    /// Stops where it is, without calling back.
    void Kill() const;

    /// Not over yet, though perhaps paused.
    bool IsActive() const;
    bool IsPlaying() const;
    /// Seconds in all, the delay and every loop included; 0 once it is over.
    float Duration() const;

protected:
    /// The timeline, unless the tween is over.
    std::shared_ptr<Timeline> Lock() const;

private:
    friend class Sequence;

    std::weak_ptr<Timeline> _timeline;
};

/// Tweens, pauses and callbacks laid out in time, and itself a tween. What is put into a sequence belongs to it:
/// it is no longer found by its target, and is skipped if that target is destroyed.
///
///     Tweens::Sequence(this).Append(Tweens::Fade(_logo, 1.f, 0.7f)).AppendInterval(2.f).AppendCallback([this] { Go();
///     });
class Sequence : public Tween {
public:
    using Tween::Tween;

    /// After everything so far.
    Sequence Append(const Tween& tween) const;
    /// Starting together with what was appended last.
    Sequence Join(const Tween& tween) const;
    Sequence Insert(float time, const Tween& tween) const;
    Sequence AppendInterval(float seconds) const;
    Sequence AppendCallback(TweenCallback callback) const;
    Sequence AppendCallback(const Referable* owner, TweenCallback callback) const;
    Sequence InsertCallback(float time, TweenCallback callback) const;
    Sequence InsertCallback(float time, const Referable* owner, TweenCallback callback) const;

    // The settings again, so that a chain stays a Sequence.
    Sequence SetEase(Ease ease) const { return Same(Tween::SetEase(ease)); }
    Sequence SetDelay(float seconds) const { return Same(Tween::SetDelay(seconds)); }
    Sequence SetLoops(int count, LoopType type = LoopType::Restart) const { return Same(Tween::SetLoops(count, type)); }
    Sequence SetUnscaled(bool unscaled = true) const { return Same(Tween::SetUnscaled(unscaled)); }
    Sequence SetTarget(const Referable* target) const { return Same(Tween::SetTarget(target)); }
    Sequence SetId(std::string id) const { return Same(Tween::SetId(std::move(id))); }
    Sequence OnComplete(TweenCallback callback) const { return Same(Tween::OnComplete(std::move(callback))); }
    Sequence OnComplete(const Referable* owner, TweenCallback callback) const {
        return Same(Tween::OnComplete(owner, std::move(callback)));
    }

private:
    static Sequence Same(const Tween& tween) { return Sequence(tween._timeline); }
};

}  // namespace engine
