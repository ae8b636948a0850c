/*
 * Hands out inactive copies of one template and adds more on demand if it may grow. A copy is
 * reserved only once the caller switches it on, so two requests without that in between can return
 * the same one.
 */
#include "visuals/effects/ObjectPoolerScript.h"

#include "engine/scene/Fields.h"
#include "engine/scene/Scenes.h"

namespace game {

REGISTER_COMPONENT(ObjectPoolerScript);

void ObjectPoolerScript::Describe(Fields<ObjectPoolerScript>& fields) {
    fields.Add("pooledObject", &ObjectPoolerScript::pooledObject)
        .Add("poolSize", &ObjectPoolerScript::poolSize)
        .Add("willGrow", &ObjectPoolerScript::willGrow);
}

Object* ObjectPoolerScript::GetPooledObject() {
    // Copies added on demand have no parent, so they can be destroyed apart from the pooler.
    std::erase(pool, nullptr);
    const auto free = std::ranges::find_if(pool, [](const Object* copy) { return !copy->IsActiveInScene(); });
    if (free != pool.end()) return *free;
    return willGrow ? AddCopy(nullptr) : nullptr;
}

void ObjectPoolerScript::OnCreate() {
    // The first pooler stays; a later one removes itself.
    if (current) return GetObject()->DestroyNow();
    current = this;
    Scenes::KeepAcrossLoads(GetObject());
}

void ObjectPoolerScript::OnStart() {
    for (int i = 0; i < poolSize; ++i) AddCopy(GetObject());
}

Object* ObjectPoolerScript::AddCopy(Object* parent) {
    return pool.emplace_back(Instantiate(pooledObject, {.parent = parent, .active = false}));
}

}  // namespace game
