/*
 * Implements the handle side of tweens. Calls lock the weak pointer to a timeline, change its
 * settings or forward to it, and the chaining ones hand back a copy of the handle. Lock is the
 * common gate, so a call on an empty or finished handle falls through without effect. The sequence
 * calls also cast to SequenceTimeline and pass the child's locked timeline on.
 */
#include "engine/tween/Tween.h"

#include "engine/tween/SequenceTimeline.h"

namespace engine {
namespace {

/// An instant of a sequence at which a callback runs.
class Cue final : public Timeline {
public:
    // The callback is stored as the cue's own onComplete, so with a loop of 0 seconds and an empty
    // Show, completing is all there is to it.
    explicit Cue(TweenCallback callback) { settings.onComplete = std::move(callback); }

private:
    double LoopDuration() const override { return 0.0; }
    void Show(double, bool) override {}
};

// The owner is checked at each call, not when the callback is wrapped. An empty callback is
// skipped too, since calling an empty std::function throws.
TweenCallback WhileAlive(const Referable* owner, TweenCallback callback) {
    return [owner = Owner(owner), callback = std::move(callback)] {
        if (owner.IsAlive() && callback) callback();
    };
}

// Gives null both for a handle that is over and for a timeline that is not a sequence, so callers
// need a single test.
std::shared_ptr<SequenceTimeline> AsSequence(std::shared_ptr<Timeline> timeline) {
    return std::dynamic_pointer_cast<SequenceTimeline>(std::move(timeline));
}

}  // namespace

// A tween can be over in two ways: its timeline is gone, or something still holds it but it is no
// longer alive. The shared pointer returned keeps the timeline in existence while the caller works
// on it.
std::shared_ptr<Timeline> Tween::Lock() const {
    auto timeline = _timeline.lock();
    return timeline && timeline->IsAlive() ? timeline : nullptr;
}

Tween Tween::SetEase(Ease ease) const {
    if (auto timeline = Lock()) timeline->settings.ease = ease;
    return *this;
}

Tween Tween::SetDelay(float seconds) const {
    if (auto timeline = Lock()) timeline->settings.delay = std::max(seconds, 0.f);
    return *this;
}

Tween Tween::SetLoops(int count, LoopType type) const {
    if (auto timeline = Lock()) {
        // The stored count is either kForever or at least 1: -5 becomes -1, 0 becomes 1 and 3
        // stays 3.
        timeline->settings.loops = count < 0 ? kForever : std::max(count, 1);
        timeline->settings.loopType = type;
    }
    return *this;
}

Tween Tween::SetUnscaled(bool unscaled) const {
    if (auto timeline = Lock()) timeline->settings.unscaled = unscaled;
    return *this;
}

Tween Tween::SetRelative() const {
    if (auto timeline = Lock()) timeline->MakeRelative();
    return *this;
}

Tween Tween::From() const {
    if (auto timeline = Lock()) timeline->MakeFrom();
    return *this;
}

Tween Tween::SetTarget(const Referable* target) const {
    if (auto timeline = Lock()) timeline->AddTarget(target);
    return *this;
}

Tween Tween::SetId(std::string id) const {
    if (auto timeline = Lock()) timeline->settings.id = std::move(id);
    return *this;
}

Tween Tween::OnStart(TweenCallback callback) const {
    if (auto timeline = Lock()) timeline->settings.onStart = std::move(callback);
    return *this;
}

Tween Tween::OnUpdate(TweenCallback callback) const {
    if (auto timeline = Lock()) timeline->settings.onUpdate = std::move(callback);
    return *this;
}

// Replaces an earlier callback instead of adding to it; the overload with an owner ends up here as
// well.
Tween Tween::OnComplete(TweenCallback callback) const {
    if (auto timeline = Lock()) timeline->settings.onComplete = std::move(callback);
    return *this;
}

Tween Tween::OnComplete(const Referable* owner, TweenCallback callback) const {
    return OnComplete(WhileAlive(owner, std::move(callback)));
}

void Tween::Play() const {
    if (auto timeline = Lock()) timeline->settings.paused = false;
}

void Tween::Pause() const {
    if (auto timeline = Lock()) timeline->settings.paused = true;
}

void Tween::Complete(InnerCallbacks callbacks) const {
    if (auto timeline = Lock()) timeline->Complete(callbacks == InnerCallbacks::Run);
}

void Tween::Kill() const {
    if (auto timeline = Lock()) timeline->Kill();
}

bool Tween::IsActive() const {
    return Lock() != nullptr;
}

// Looks at the paused flag alone: an unpaused tween held still by a time scale of 0 counts as
// playing.
bool Tween::IsPlaying() const {
    const auto timeline = Lock();
    return timeline && !timeline->settings.paused;
}

float Tween::Duration() const {
    const auto timeline = Lock();
    return timeline ? static_cast<float>(timeline->TotalDuration()) : 0.f;
}

Sequence Sequence::Append(const Tween& tween) const {
    // A child whose handle is empty or over arrives as a null pointer, for example from a shortcut
    // that was given a null transform.
    if (auto sequence = AsSequence(Lock())) sequence->Append(tween.Lock());
    return *this;
}

Sequence Sequence::Join(const Tween& tween) const {
    if (auto sequence = AsSequence(Lock())) sequence->Join(tween.Lock());
    return *this;
}

Sequence Sequence::Insert(float time, const Tween& tween) const {
    if (auto sequence = AsSequence(Lock())) sequence->Insert(time, tween.Lock());
    return *this;
}

Sequence Sequence::AppendInterval(float seconds) const {
    if (auto sequence = AsSequence(Lock())) sequence->AppendInterval(seconds);
    return *this;
}

Sequence Sequence::AppendCallback(TweenCallback callback) const {
    // The cue does not go through Launch, so it is held by the sequence and not by the list of
    // running tweens. If the sequence is over, the callback is dropped without being run.
    if (auto sequence = AsSequence(Lock())) sequence->Append(std::make_shared<Cue>(std::move(callback)));
    return *this;
}

Sequence Sequence::AppendCallback(const Referable* owner, TweenCallback callback) const {
    return AppendCallback(WhileAlive(owner, std::move(callback)));
}

Sequence Sequence::InsertCallback(float time, TweenCallback callback) const {
    if (auto sequence = AsSequence(Lock())) sequence->Insert(time, std::make_shared<Cue>(std::move(callback)));
    return *this;
}

Sequence Sequence::InsertCallback(float time, const Referable* owner, TweenCallback callback) const {
    return InsertCallback(time, WhileAlive(owner, std::move(callback)));
}

}  // namespace engine
