/// Small components that make their object swell and shrink by themselves.
#pragma once

#include "core/Prelude.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace game {

/// A glow that breathes.
class GlowScript : public Component {
public:
    static void Describe(Fields<GlowScript>& fields);

    void StartGlow();
    /// Holds it where it is.
    void StopGlow();

    bool isGlowing = true;

private:
    void OnCreate() override { _fullScale = GetTransform()->LocalScale(); }
    void OnStart() override;

    Vec3 _fullScale{1.f};
    Sequence _glow;
};

/// A ping: grows from nothing while it fades, and is gone in a second.
class ScaleAndFade : public Component {
public:
    static void Describe(Fields<ScaleAndFade>& fields);

    float targetScale = 1.f;

private:
    void OnCreate() override { GetTransform()->SetLocalScale(Vec3(0.f)); }
    void OnStart() override;
};

class ScaleInOut : public Component {
public:
    static void Describe(Fields<ScaleInOut>& fields);

    void StartScale();
    /// Stops, and goes back to the scale it was made with.
    void Reset();

    Vec3 ScaleToValue{0.f};
    float duration = 1.f;
    bool loop = true;  ///< Back and forth for ever.
    bool ScaleOnStart = true;

private:
    void OnCreate() override;
    void OnStart() override;

    std::optional<Vec3> _originalScale;
    Tween _tween;
};

}  // namespace game
