/*
 * Puts the body on the PhysicsWorld's list while it is enabled, so that Step includes it, and
 * takes it off again because the list holds a bare pointer.
 */
#include "engine/physics/RigidBody.h"

#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/Fields.h"

namespace engine {

REGISTER_COMPONENT(RigidBody);

void RigidBody::Describe(Fields<RigidBody>& fields) {
    fields.Add("type", &RigidBody::BodyType)
        .Add("velocity", &RigidBody::Velocity)
        .Add("gravityScale", &RigidBody::GravityScale)
        .Add("drag", &RigidBody::Drag);
}

void RigidBody::OnEnable() {
    PhysicsWorld::Get().Add(*this);
}
void RigidBody::OnDisable() {
    PhysicsWorld::Get().Remove(*this);
}

}  // namespace engine
