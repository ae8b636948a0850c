/*
 * Moves the bodies and tells objects when their colliders meet, stay together or part. Step moves
 * the kinematic bodies, runs the simulation and only then looks for contacts, so that the hooks go
 * by where things ended up. The contacts of the last step are kept and compared with the new ones
 * to choose between enter, stay and exit.
 */
#include "engine/physics/PhysicsWorld.h"

#include <nlohmann/json.hpp>

#include "engine/base/Resources.h"
#include "engine/physics/Shape.h"
#include "engine/physics/Simulation.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

const FrameTask stepTask{Phase::Physics, [] { PhysicsWorld::Get().Step(); }};

std::vector<LayerMask> ReadContactTable() {
    // All layers start out touching; each entry then takes away, on both sides, what it does not
    // list. With three layers every mask starts at 7, and an entry for layer 0 that lists only
    // layer 1 leaves 2, 7 and 6.
    std::vector<LayerMask> table(Layers::Names().size(), {(1u << Layers::Names().size()) - 1});
    const Json contacts = Resources::ReadJson("project").at("contacts");
    for (const auto& [name, touched] : contacts.items()) {
        const int layer = Layers::Index(name);
        for (int other = 0; other < std::ssize(table); ++other) {
            if (std::ranges::count(touched, Json(Layers::Names()[other])) > 0) continue;
            table[layer].bits &= ~(1u << other);
            table[other].bits &= ~(1u << layer);
        }
    }
    return table;
}

void Send(Collider* to, Collider* about, void (Component::*hook)(Collider&)) {
    if (!to || !about) return;
    for (Component* component : to->GetObject()->Components()) {
        // Asked anew for each component, since the hook before may have stopped this one or
        // destroyed `about`.
        if (component->IsRunning() && about->IsAlive()) Guarded("a trigger hook", [&] { (component->*hook)(*about); });
    }
}

}  // namespace

PhysicsWorld& PhysicsWorld::Get() {
    static PhysicsWorld world;
    return world;
}

LayerMask PhysicsWorld::TouchedBy(int layer) {
    // Read once, at the first call; a layer outside the table touches nothing.
    static const std::vector<LayerMask> table = ReadContactTable();
    return layer >= 0 && layer < std::ssize(table) ? table[layer] : LayerMask{0};
}

PhysicsWorld::PhysicsWorld() : _simulation(std::make_unique<Simulation>()) {}
PhysicsWorld::~PhysicsWorld() = default;

void PhysicsWorld::Step() {
    // While time stands still no hook is called either, not even for contacts that last.
    if (Time::Delta() == 0.f) return;
    for (RigidBody* body : _bodies) {
        if (body->BodyType != RigidBody::Type::Kinematic || body->Velocity == Vec2(0.f)) continue;
        body->GetTransform()->Translate(body->Velocity * Time::Delta());
    }
    _simulation->Step(_bodies, _colliders, Time::Delta());
    ReportContacts();
}

std::vector<PhysicsWorld::Contact> PhysicsWorld::FindContacts() const {
    struct Candidate {
        Collider* collider;
        const Shape* shape;
        int layer;
    };
    std::vector<Candidate> triggers, solids;
    for (Collider* collider : _colliders) {
        // The shape pointer stays good during the search, as each collider owns its Shape and no
        // hook runs until the search is over.
        const Candidate candidate{collider, &collider->GetShape(), collider->GetObject()->Layer()};
        if (!candidate.shape->IsEmpty()) (collider->IsTrigger ? triggers : solids).push_back(candidate);
    }

    std::vector<Contact> contacts;
    for (auto trigger = triggers.begin(); trigger != triggers.end(); ++trigger) {
        const LayerMask touched = TouchedBy(trigger->layer);
        const auto test = [&](const Candidate& other) {
            if (!touched.Contains(other.layer) || !trigger->shape->Overlaps(*other.shape)) return;
            const RigidBody* body = trigger->collider->GetObject()->GetInParents<RigidBody>();
            const RigidBody* otherBody = other.collider->GetObject()->GetInParents<RigidBody>();
            // Two without a body do not meet, and nor do two parts of one body.
            if (body != otherBody) contacts.push_back({trigger->collider, other.collider});
        };
        // Starts after the trigger itself, so that two triggers are paired only once.
        std::for_each(trigger + 1, triggers.end(), test);
        std::ranges::for_each(solids, test);
    }
    return contacts;
}

void PhysicsWorld::ReportContacts() {
    const auto holds = [](const std::vector<Contact>& contacts, const Contact& contact) {
        // Looked for both ways round, because a pair can swap sides when a collider is enabled
        // anew or its `IsTrigger` changes.
        return std::ranges::count(contacts, contact) +
               std::ranges::count(contacts, Contact{contact.second, contact.first});
    };
    const auto report = [](const Contact& contact, void (Component::*hook)(Collider&)) {
        Send(contact.first, contact.second, hook);
        Send(contact.second, contact.first, hook);
    };

    const std::vector<Contact> before = std::exchange(_contacts, FindContacts());
    // Exits go out before stays and enters. A collider that was disabled is missing from the new
    // list, so the other side hears of the exit here.
    for (const Contact& contact : before) {
        if (!holds(_contacts, contact)) report(contact, &Component::OnTriggerExit);
    }
    for (const Contact& contact : _contacts) {
        // An earlier hook may have switched one side off: a pickup is taken once, even by two bees in one frame.
        if (!contact.first || !contact.second || !contact.first->IsRunning() || !contact.second->IsRunning()) continue;
        report(contact, holds(before, contact) ? &Component::OnTriggerStay : &Component::OnTriggerEnter);
    }
}

}  // namespace engine
