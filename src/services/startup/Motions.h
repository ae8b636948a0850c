/// The small movements of the start-up scene: a spinner, a fade and a slide.
#pragma once

#include "core/Prelude.h"
#include "engine/scene/Component.h"

namespace engine {
class CanvasGroup;
}

namespace game::KestrelDemo {

class Spinner : public Component {
public:
    static void Describe(Fields<Spinner>& fields);

private:
    void OnUpdate() override { GetTransform()->Rotate(anglePerSecond * Time::Delta()); }

    float anglePerSecond = -360.f;  ///< Degrees anticlockwise.
};

/// Fades a group in whenever it is enabled. Times are seconds.
class UIFader : public Component {
public:
    static void Describe(Fields<UIFader>& fields);

    void FadeIn();

private:
    void OnEnable() override;

    Ref<CanvasGroup> _canvasGroup;
    float _fadeInDuration = 1.f;
    float _delayBeforeStart = 0.f;
};

/// Slides its object between two local positions, slowing down, whenever it is enabled. Times are seconds.
class UIObjectMover : public Component {
public:
    static void Describe(Fields<UIObjectMover>& fields);

private:
    void OnEnable() override;

    Vec3 _startPoint{0.f}, _endPoint{0.f};
    float _movementDuration = 2.f;
    float _delayBeforeStart = 0.f;
};

}  // namespace game::KestrelDemo
