/// Marks an object as one that moves and meets triggers, and, if asked, lets the simulation move it.
#pragma once

#include "engine/scene/Component.h"

namespace engine {

class RigidBody final : public Component {
public:
    enum class Type {
        Kinematic,  ///< Moved through its transform and by its velocity; nothing pushes it.
        Dynamic,    ///< Falls and slows, and its solid circle bumps into other solids. It never turns.
    };
    static void Describe(Fields<RigidBody>& fields);

    Type BodyType = Type::Kinematic;
    Vec2 Velocity{0.f};        ///< World units a second.
    float GravityScale = 0.f;  ///< 1 pulls down at 9.81 units a second squared.
    float Drag = 0.f;          ///< The share of its speed lost each second, roughly.

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
