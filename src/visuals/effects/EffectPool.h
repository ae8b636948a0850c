/// A scene's stock of the effects that come again and again, made in advance. See "Prefabs/Effects/EffectPool".
#pragma once

#include <map>

#include "core/Prelude.h"
#include "core/constants/EffectType.h"
#include "engine/scene/Component.h"
#include "engine/scene/Template.h"

namespace game {

class EffectPool : public Component {
public:
    using EffectType = pooled::EffectType;

    struct EffectToPrefab {
        static void Describe(Fields<EffectToPrefab>& fields);

        EffectType _effectType = EffectType::None;
        Template _prefab;
        int _poolSize = 0;  ///< Copies made at once. More are made when they are all in use.
    };

    static void Describe(Fields<EffectPool>& fields);
    static Found<EffectPool> Instance() { return FoundInstance(_instance.Get()); }

    /// Null for an effect that is not on the list. It goes back to the pool after `duration` seconds, or, with a
    /// duration of 0, when the caller switches it off.
    Object* Spawn(EffectType effect, Vec3 position, Quat rotation, float duration);

private:
    struct Pool {
        Object* Grow();

        Template prefab;
        Ref<Object> holder;
        std::vector<Ref<Object>> copies;
    };

    void OnCreate() override;

    static inline Ref<EffectPool> _instance;

    std::vector<EffectToPrefab> _effectList;
    std::map<EffectType, Pool> _pools;
};

}  // namespace game
