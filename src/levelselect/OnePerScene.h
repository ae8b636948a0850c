/// Base of the menu's components that allow no twin: the first registers itself, and any other removes its object.
#pragma once

#include "core/Prelude.h"
#include "engine/scene/Component.h"

namespace game {

template <class T, class Base = Component>
class OnePerScene : public Base {
public:
    /// Empty when the scene has none. Its object may be switched off.
    static Found<T> Instance() { return FoundInstance(_instance.Get()); }

protected:
    /// For the creation hook. False when this is the twin, which is then on its way out.
    bool ClaimInstance() {
        if (_instance && _instance.Get() != this) {
            this->GetObject()->Destroy();
            return false;
        }
        _instance = static_cast<T*>(this);
        return true;
    }

private:
    static inline Ref<T> _instance;
};

}  // namespace game
