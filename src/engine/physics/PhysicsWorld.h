/// The enabled bodies and colliders, and the step that moves them and reports their contacts.
#pragma once

#include <memory>
#include <vector>

#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Layers.h"

namespace engine {

class Simulation;

/// Internal to the physics layer; the game asks `Physics`.
class PhysicsWorld {
public:
    static PhysicsWorld& Get();
    /// The layers that `layer` touches, from "contacts" in "project.json".
    static LayerMask TouchedBy(int layer);

    PhysicsWorld();
    ~PhysicsWorld();

    void Add(Collider& collider) { _colliders.push_back(&collider); }
    void Remove(Collider& collider) { std::erase(_colliders, &collider); }
    void Add(RigidBody& body) { _bodies.push_back(&body); }
    void Remove(RigidBody& body) { std::erase(_bodies, &body); }
    const std::vector<Collider*>& Colliders() const { return _colliders; }

    void Step();

private:
    struct Contact {
        Ref<Collider> first, second;
        bool operator==(const Contact& other) const { return first == other.first && second == other.second; }
    };

    std::vector<Contact> FindContacts() const;
    void ReportContacts();

    std::vector<Collider*> _colliders;
    std::vector<RigidBody*> _bodies;
    std::vector<Contact> _contacts;
    std::unique_ptr<Simulation> _simulation;
};

}  // namespace engine
