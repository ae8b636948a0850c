/// Goes round its parent, at the distance that it starts from a pivot.
#pragma once

#include "core/Prelude.h"
#include "engine/scene/Component.h"

namespace game {

class CircleAroundParent : public Component {
public:
    static void Describe(Fields<CircleAroundParent>& fields);

private:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;

    float _angle = 0.f;  ///< Degrees.
    Ref<Transform> _pivot;
    float _speed = 80.f;  ///< Degrees a second.
    float _originalDistance = 0.f;
    float _originalZ = 0.f;
};

}  // namespace game
