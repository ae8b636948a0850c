/*
 * Registers three marker components, and has LevelCollider look up its object's collider once, on
 * creation.
 */
#include "level/objects/Markers.h"

#include "engine/physics/Collider.h"
#include "engine/scene/Fields.h"

namespace game {

REGISTER_COMPONENT(LevelCollider, LevelSerializable);
REGISTER_COMPONENT(SpawnedDeletable);
REGISTER_COMPONENT(DummySerializable, LevelSerializable);

void LevelCollider::OnCreate() {
    _collider = Get<engine::Collider>();
}

}  // namespace game
