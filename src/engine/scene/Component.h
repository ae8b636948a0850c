/// One piece of an object's looks or behaviour, and the hooks through which the frame loop drives it.
#pragma once

#include <string>
#include <vector>

#include "engine/base/Event.h"
#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/base/Time.h"
#include "engine/scene/Object.h"
#include "engine/scene/Routine.h"

namespace engine {

class Collider;
struct ClassInfo;
template <class T>
class Fields;

/// A derived class lists its stored fields and actions in a static `Describe`, and registers itself in its .cpp with
/// `REGISTER_COMPONENT` (see Fields.h). A hook that throws is logged, and the frame goes on.
class Component : public Referable {
public:
    static void Describe(Fields<Component>& fields);

    Object* GetObject() const { return _object; }
    Transform* GetTransform() const { return _object->GetTransform(); }
    /// Null for a class that was never registered.
    const ClassInfo* GetClass() const;

    /// Another component of the same object, of a class or an interface; null when there is none.
    template <class T>
    T* Get() const {
        return _object->Get<T>();
    }

    bool IsEnabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    /// Enabled, on an active object: between `OnEnable` and `OnDisable`.
    bool IsRunning() const { return _running; }

    /// The routine ends when this component is destroyed or its object is switched off.
    RoutineHandle StartRoutine(Routine routine);
    void StopAllRoutines();

    /// Removes this component from its object when the frame ends, or at once.
    void Destroy();
    void DestroyNow();

    /// Once, when the object is first active; every object made with it exists and is linked by then.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    /// Once, before the first update, in the order of creation.
    virtual void OnStart() {}
    virtual void OnUpdate() {}
    /// After routines, tweens and animators.
    virtual void OnLateUpdate() {}
    virtual void OnDisable() {}
    /// Only for a component that had its `OnCreate`.
    virtual void OnDestroy() {}

    /// Contacts of this object's own colliders; see Collider.h for who meets whom.
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerStay(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}

    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationFocus(bool /*focused*/) {}
    virtual void OnApplicationQuit() {}

private:
    friend class Object;
    friend class Population;

    /// Calls a hook, and logs its failure with this component's class and object, or hands it to `HookFailures`.
    void Call(void (Component::*hook)());
    void CreateIfActive();
    void UpdateRunning();
    void Finish();

    Object* _object = nullptr;
    std::uint64_t _serial = 0;  ///< Rises in the order of creation.
    bool _enabled = true;
    bool _created = false;
    bool _running = false;
    bool _started = false;
    bool _finished = false;
    bool _hasRoutines = false;
};

/// Whether a component is of a class, or implements an interface.
template <class T>
bool IsA([[maybe_unused]] Component& component) {
    if constexpr (std::same_as<T, Component>) {
        return true;
    } else {
        return dynamic_cast<T*>(&component) != nullptr;
    }
}

}  // namespace engine

// Whoever holds a component soon wants its place.
#include "engine/scene/Transform.h"
