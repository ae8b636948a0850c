/// Starts tweens and sequences, and finds running ones. Durations are in seconds.
///
/// A tween reads its starting value when it starts, which is after its delay or at its place in a sequence. The
/// shortcuts take a pointer or a Ref, make it the tween's target, and return an empty handle when it is null.
#pragma once

#include <string_view>

#include "engine/base/Ref.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenValue.h"

namespace engine {

class Transform;

/// A blow that springs back.
struct PunchSettings {
    int vibrato = 10;        ///< Swings a second.
    float elasticity = 1.f;  ///< How far the return swings pass the rest value: 0 not at all, 1 fully.
};

/// A tremor in the plane of the screen.
struct ShakeSettings {
    float strength = 1.f;     ///< World units.
    int vibrato = 10;         ///< Swings a second.
    float randomness = 90.f;  ///< Degrees by which a swing may stray from straight back.
    bool fadeOut = true;
};

namespace Tweens {

/// An empty sequence that ends with `target`. Without a target its callbacks must capture values only.
engine::Sequence Sequence(const Referable* target = nullptr);

/// What the value tweens below are made of.
Tween Start(const Referable* target, TweenChannel channel, Vec4 end, float duration);

/// Any value that has a getter and a setter.
template <class T, std::invocable Getter, std::invocable<T> Setter>
Tween To(const Referable* target, Getter get, Setter set, T end, float duration) {
    return Start(target, MakeTweenChannel<T>(std::move(get), std::move(set)), PackTweenValue(end), duration);
}

/// A field of `target`.
template <class T>
Tween To(const Referable* target, T& field, std::type_identity_t<T> end, float duration) {
    return To<T>(
        target, [&field] { return field; }, [&field](T value) { field = value; }, end, duration);
}

/// Hands `set` every value from `from` to `to`.
template <class T, std::invocable<T> Setter>
Tween Value(const Referable* target, T from, std::type_identity_t<T> to, float duration, Setter set) {
    return To<T>(
        target, [from] { return from; }, std::move(set), to, duration);
}

/// The colour of anything with GetColor() and SetColor().
template <class Pointer>
Tween Tint(const Pointer& drawable, Color end, float duration) {
    if (!drawable) return {};
    auto* target = &*drawable;
    return To(
        target, [target] { return target->GetColor(); }, [target](Color c) { target->SetColor(c); }, end, duration);
}

/// Only the alpha of anything with GetColor() and SetColor(), or with GetAlpha() and SetAlpha().
template <class Pointer>
Tween Fade(const Pointer& drawable, float alpha, float duration) {
    if (!drawable) return {};
    auto* target = &*drawable;
    if constexpr (requires { target->GetColor(); }) {
        return To(
            target, [target] { return target->GetColor().a; },
            [target](float a) { target->SetColor(target->GetColor().WithAlpha(a)); }, alpha, duration);
    } else {
        return To(
            target, [target] { return target->GetAlpha(); }, [target](float a) { target->SetAlpha(a); }, alpha,
            duration);
    }
}

// World position.
Tween Move(Transform* transform, Vec3 end, float duration);
Tween MoveX(Transform* transform, float end, float duration);
Tween MoveY(Transform* transform, float end, float duration);

Tween LocalMoveX(Transform* transform, float end, float duration);
Tween LocalMoveY(Transform* transform, float end, float duration);

// Local scale.
Tween Scale(Transform* transform, Vec3 end, float duration);
Tween Scale(Transform* transform, float end, float duration);

/// Turns in the plane of the screen to a local angle, by the shorter way; with SetRelative, by any angle.
Tween Rotate(Transform* transform, float degrees, float duration);

Tween PunchScale(Transform* transform, Vec3 punch, float duration, PunchSettings settings = {});
/// Shakes may overlap: each leaves the transform where it found it.
Tween ShakePosition(Transform* transform, float duration, ShakeSettings settings = {});

// These find tweens that run by themselves, not those inside a sequence.
void Complete(const Referable* target, InnerCallbacks callbacks = InnerCallbacks::Skip);
void Complete(std::string_view id, InnerCallbacks callbacks = InnerCallbacks::Skip);
void CompleteAll(InnerCallbacks callbacks = InnerCallbacks::Skip);
void Kill(const Referable* target);
void Kill(std::string_view id);
bool IsTweening(const Referable* target);

/// Whether tweens made from now on ignore the time scale.
void SetUnscaledByDefault(bool unscaled);
bool IsUnscaledByDefault();

}  // namespace Tweens
}  // namespace engine
