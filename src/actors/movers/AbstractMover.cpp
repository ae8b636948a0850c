/*
 * Exposes a mover's speed and move action, and by default notes its rigid body and starting speed
 * on creation.
 */
#include "actors/movers/AbstractMover.h"

#include "engine/physics/RigidBody.h"
#include "engine/scene/Fields.h"

namespace game {

REGISTER_COMPONENT(AbstractMover, LevelSerializable);

void AbstractMover::Describe(Fields<AbstractMover>& fields) {
    // The cast picks the overload that takes only a destination.
    fields.Add("_speed", &AbstractMover::Speed)
        .Action("MoveTowards", static_cast<void (AbstractMover::*)(Vec3)>(&AbstractMover::MoveTowards));
}

void AbstractMover::OnCreate() {
    _rigidbody2D = Get<RigidBody>();
    _originalSpeed = Speed;
}

}  // namespace game
