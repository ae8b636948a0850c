/// Components that say something about their object and do nothing else.
#pragma once

#include "level/objects/LevelSerializable.h"

namespace game {

/// The object whose collider outlines the ground that bees can walk on.
class LevelCollider : public LevelSerializable {
public:
    engine::Collider* Collider() const { return _collider; }

    void OnCreate() override;

private:
    Ref<engine::Collider> _collider;
};

/// A top-level object of a level: resetting the level, or moving on to the next one, takes it away.
class SpawnedDeletable : public Component {};

/// A plain level object, which gives its object an id for links to name.
class DummySerializable : public LevelSerializable {};

}  // namespace game
