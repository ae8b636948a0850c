/*
 * Keeps one pool of switched-off copies for each listed effect type and hands them out by
 * switching them on. A copy counts as free as soon as it is inactive, whether the timer or the
 * caller switched it off.
 */
#include "visuals/effects/EffectPool.h"

#include "core/tools/TransformTools.h"
#include "core/tween/DelayedCalls.h"
#include "engine/scene/Fields.h"

namespace game {

REGISTER_COMPONENT(EffectPool);

void EffectPool::EffectToPrefab::Describe(Fields<EffectToPrefab>& fields) {
    fields.Add("_effectType", &EffectToPrefab::_effectType)
        .Add("_prefab", &EffectToPrefab::_prefab)
        .Add("_poolSize", &EffectToPrefab::_poolSize);
}

void EffectPool::Describe(Fields<EffectPool>& fields) {
    fields.Add("_effectList", &EffectPool::_effectList);
}

Object* EffectPool::Spawn(EffectType effect, Vec3 position, Quat rotation, float duration) {
    const auto entry = _pools.find(effect);
    if (entry == _pools.end()) return nullptr;
    Pool& pool = entry->second;
    // Skips references whose copy has been destroyed; if no other copy is free, the pool grows by
    // one.
    const auto free = std::ranges::find_if(pool.copies, [](const Object* copy) { return copy && !copy->IsActive(); });
    Object* spawned = free != pool.copies.end() ? free->Get() : pool.Grow();

    spawned->GetTransform()->SetPosition(position);
    spawned->GetTransform()->SetRotation(rotation);
    spawned->SetActive(true);
    TransformTools::StoreTransform(spawned->GetTransform());
    if (duration > 0.f) {
        const auto takeBack = [spawned] {
            // The transform is restored to what was stored at the spawn, before the copy is free
            // for the next caller.
            TransformTools::RestoreTransform(spawned->GetTransform());
            spawned->SetActive(false);
        };
        TweenUtilities::RunAfterDelay(spawned, takeBack, duration);
    }
    return spawned;
}

Object* EffectPool::Pool::Grow() {
    return copies.emplace_back(Instantiate(prefab, {.parent = holder, .active = false}));
}

void EffectPool::OnCreate() {
    // A second pool removes itself before it makes any copies, so the first one stays the
    // instance.
    if (_instance) return GetObject()->DestroyNow();
    _instance = this;
    for (const auto& [type, prefab, size] : _effectList) {
        // The first entry with a prefab wins for a type that is listed twice. A size of 0 still
        // makes a pool, which grows at its first spawn.
        if (!prefab || _pools.contains(type)) continue;
        Pool& pool = _pools[type] = {prefab, Object::Create(std::string(EnumName(type)), GetObject())};
        for (int i = 0; i < size; ++i) pool.Grow();
    }
}

}  // namespace game
