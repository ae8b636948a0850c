/*
 * Owns the list of running timelines and moves it forward. The factory functions build a channel
 * that reads and writes the target, wrap it in a timeline and pass that through Launch, which
 * keeps a shared pointer while the caller gets a weak handle. Step advances the entries that are
 * not nested in a sequence, then drops those that are nested or over. Completing, killing and
 * querying search the same list.
 */
#include "engine/tween/Tweens.h"

#include <vector>

#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/scene/World.h"
#include "engine/tween/SequenceTimeline.h"
#include "engine/tween/ValueTimeline.h"

namespace engine::Tweens {
namespace {

// Handles are weak, so these pointers keep a tween alive until a sequence takes it in. Launch
// appends and the clean-up in Step keeps the order, hence oldest first.
std::vector<std::shared_ptr<Timeline>> running;
bool unscaledByDefault = false;

std::shared_ptr<Timeline> Launch(const Referable* target, std::shared_ptr<Timeline> timeline) {
    timeline->AddTarget(target);
    // The default is copied at launch, so changing it later leaves running tweens as they are.
    timeline->settings.unscaled = unscaledByDefault;
    return running.emplace_back(std::move(timeline));
}

// A tween made for a sequence is launched like any other. Once nested it is passed over here, so
// that the list does not advance it besides its sequence.
bool IsRunning(const std::shared_ptr<Timeline>& timeline) {
    return timeline->IsAlive() && !timeline->IsNested();
}

/// Visits the tweens running now, oldest first. The visit may start and end tweens; one that fails is killed.
template <class Visit>
void ForEachRunning(Visit visit) {
    // Walks a copy, because a visit may launch tweens and so reallocate the list. The copy also
    // keeps each timeline in existence during its visit. Tweens launched meanwhile wait for the
    // next pass, and those ended meanwhile are caught by the test below.
    for (const auto& timeline : std::vector(running)) {
        try {
            if (IsRunning(timeline)) visit(*timeline);
        } catch (const std::exception& failure) {
            // A failure ends only the tween it came from; the loop goes on with the next.
            Log::Error("{} (in a tween)", failure.what());
            timeline->Kill();
        }
    }
}

/// One of a transform's vectors.
struct Property {
    Vec3 (Transform::*get)() const;
    void (Transform::*set)(Vec3);

    TweenChannel Of(Transform* transform) const {
        // The bound pointer does not own the transform. The callers launch the tween with the same
        // transform as its target, so it ends when the transform is destroyed.
        return MakeTweenChannel<Vec3>(std::bind_front(get, transform), std::bind_front(set, transform));
    }

    Tween To(Transform* transform, Vec3 end, float duration) const {
        return transform ? Start(transform, Of(transform), PackTweenValue(end), duration) : Tween();
    }

    // Each write reads the whole vector afresh and replaces one component, so tweens of x and y
    // can run on the same transform together.
    Tween AxisTo(Transform* transform, int axis, float end, float duration) const {
        if (!transform) return {};
        const auto getAxis = [*this, transform, axis] { return (transform->*get)()[axis]; };
        const auto setAxis = [*this, transform, axis](float value) {
            Vec3 whole = (transform->*get)();
            whole[axis] = value;
            (transform->*set)(whole);
        };
        return Tweens::To(transform, getAxis, setAxis, end, duration);
    }
};

constexpr Property kPosition{&Transform::Position, &Transform::SetPosition};
constexpr Property kLocalPosition{&Transform::LocalPosition, &Transform::SetLocalPosition};
constexpr Property kScale{&Transform::LocalScale, &Transform::SetLocalScale};

// Gives the number of offsets, one less than the number of swings, because SwingTimeline adds a
// last swing back to rest. A vibrato of 10 over 0.5 seconds gives 4 offsets and 5 swings. The
// minimum of 1 also keeps the callers from dividing by zero.
int SwingCount(int vibrato, float duration) {
    return std::max(static_cast<int>(vibrato * duration) - 1, 1);
}

void Step() {
    ForEachRunning([](Timeline& timeline) {
        const float seconds = timeline.settings.unscaled ? Time::UnscaledDelta() : Time::Delta();
        if (seconds > 0.f) timeline.Advance(seconds);
    });
    // Runs after the pass, so between two steps the list may still hold tweens that are over.
    std::erase_if(running, std::not_fn(IsRunning));
}

void Reset() {
    running.clear();
    unscaledByDefault = false;
}

const FrameTask stepTask{Phase::Tweens, &Step};
const FrameTask resetTask{Phase::Reset, &Reset};

}  // namespace

// The return type is qualified because inside this namespace the function's own name hides the
// class.
engine::Sequence Sequence(const Referable* target) {
    return engine::Sequence(Launch(target, std::make_shared<SequenceTimeline>()));
}

Tween Start(const Referable* target, TweenChannel channel, Vec4 end, float duration) {
    return Tween(Launch(target, std::make_shared<ValueTimeline>(std::move(channel), end, duration)));
}

Tween Move(Transform* transform, Vec3 end, float duration) {
    return kPosition.To(transform, end, duration);
}

Tween MoveX(Transform* transform, float end, float duration) {
    return kPosition.AxisTo(transform, 0, end, duration);
}

Tween MoveY(Transform* transform, float end, float duration) {
    return kPosition.AxisTo(transform, 1, end, duration);
}

Tween LocalMoveX(Transform* transform, float end, float duration) {
    return kLocalPosition.AxisTo(transform, 0, end, duration);
}

Tween LocalMoveY(Transform* transform, float end, float duration) {
    return kLocalPosition.AxisTo(transform, 1, end, duration);
}

Tween Scale(Transform* transform, Vec3 end, float duration) {
    return kScale.To(transform, end, duration);
}

Tween Scale(Transform* transform, float end, float duration) {
    return kScale.To(transform, Vec3(end), duration);
}

Tween Rotate(Transform* transform, float degrees, float duration) {
    if (!transform) return {};
    auto angle = MakeTweenChannel<float>([transform] { return transform->LocalAngle(); },
                                         [transform](float value) { transform->SetLocalAngle(value); });
    // Built here and not through Start, because TakeShortestTurn exists only on the concrete type
    // and has to be set before the tween begins.
    auto timeline = std::make_shared<ValueTimeline>(std::move(angle), PackTweenValue(degrees), duration);
    timeline->TakeShortestTurn();
    return Tween(Launch(transform, std::move(timeline)));
}

Tween PunchScale(Transform* transform, Vec3 punch, float duration, PunchSettings settings) {
    if (!transform) return {};
    const int count = SwingCount(settings.vibrato, duration);
    std::vector<Vec3> offsets;
    for (int i = 0; i < count; ++i) {
        // Even swings go the way of the punch, odd ones the opposite way, scaled by the
        // elasticity, and all shrink evenly. With 4 offsets and an elasticity of 1 the factors are
        // 1, -0.75, 0.5 and -0.25.
        const float side = i % 2 == 0 ? 1.f : -Clamp01(settings.elasticity);
        offsets.push_back(punch * side * (1.f - static_cast<float>(i) / count));
    }
    return Tween(Launch(transform, std::make_shared<SwingTimeline>(kScale.Of(transform), offsets, duration)));
}

Tween ShakePosition(Transform* transform, float duration, ShakeSettings settings) {
    if (!transform) return {};
    const int count = SwingCount(settings.vibrato, duration);
    std::vector<Vec3> offsets;
    float heading = Random::Range(0.f, 360.f);
    for (int i = 0; i < count; ++i) {
        const float share = settings.fadeOut ? 1.f - static_cast<float>(i) / count : 1.f;
        offsets.push_back(WithZ(DirectionFromAngle(heading) * settings.strength * share));
        // Half a turn sends the next swing back across the rest point, give or take the
        // randomness: after a heading of 30 with a randomness of 90, the next lies between 120 and
        // 300.
        heading += 180.f + Random::Range(-settings.randomness, settings.randomness);
    }
    // Only the change of the offset is applied, so that whatever else moves the transform meanwhile is kept.
    const auto applied = std::make_shared<Vec3>(0.f);
    // The applied offset is shared because the getter and the setter are separate closures that
    // must see the same value. Going from an offset of 0.2 to 0.5 moves the transform by 0.3.
    const auto shift = [transform, applied](Vec3 offset) {
        transform->SetLocalPosition(transform->LocalPosition() + offset - std::exchange(*applied, offset));
    };
    // The channel's value is the offset, not the position. It starts at zero and the swing ends at
    // zero, which takes back everything the shake added.
    auto channel = MakeTweenChannel<Vec3>([applied] { return *applied; }, shift);
    return Tween(Launch(transform, std::make_shared<SwingTimeline>(std::move(channel), offsets, duration)));
}

void Complete(const Referable* target, InnerCallbacks callbacks) {
    ForEachRunning([&](Timeline& timeline) {
        if (timeline.HasTarget(target)) timeline.Complete(callbacks == InnerCallbacks::Run);
    });
}

void Complete(std::string_view id, InnerCallbacks callbacks) {
    ForEachRunning([&](Timeline& timeline) {
        if (timeline.settings.id == id) timeline.Complete(callbacks == InnerCallbacks::Run);
    });
}

// Tweens that a completion callback launches are not in the copied list, so they keep running.
void CompleteAll(InnerCallbacks callbacks) {
    ForEachRunning([&](Timeline& timeline) { timeline.Complete(callbacks == InnerCallbacks::Run); });
}

void Kill(const Referable* target) {
    ForEachRunning([&](Timeline& timeline) {
        if (timeline.HasTarget(target)) timeline.Kill();
    });
}

void Kill(std::string_view id) {
    ForEachRunning([&](Timeline& timeline) {
        if (timeline.settings.id == id) timeline.Kill();
    });
}

// Needs the test for running, since tweens that are over stay in the list until the next Step.
bool IsTweening(const Referable* target) {
    return std::ranges::any_of(
        running, [target](const auto& timeline) { return IsRunning(timeline) && timeline->HasTarget(target); });
}

void SetUnscaledByDefault(bool unscaled) {
    unscaledByDefault = unscaled;
}

bool IsUnscaledByDefault() {
    return unscaledByDefault;
}

}  // namespace engine::Tweens
