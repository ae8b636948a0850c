/// Base of the components of which a scene holds one: `class ScreenFade : public Singleton<ScreenFade>`.
#pragma once

#include "core/Prelude.h"
#include "engine/base/Found.h"
#include "engine/scene/World.h"

namespace game {

/// Removing duplicates and outliving a scene are left to the derived class.
template <class T, class Base = Component>
class Singleton : public Base {
public:
    /// The first T found on an active object, remembered until it is destroyed. Empty when there is none: it is never
    /// created, and using it then throws with the class's name.
    static Found<T> Instance() {
        if (!instance) instance = World::Find<T>();
        return FoundInstance(instance.Get());
    }

private:
    static inline Ref<T> instance;
};

}  // namespace game
