/// Weak references that turn null when their target is destroyed. Every stored reference is one of these.
#pragma once

#include <concepts>
#include <cstdint>
#include <typeinfo>
#include <vector>

#include "engine/base/Found.h"

namespace engine {

/// Watches one `Referable` without knowing its type. Callbacks, tweens and routines end with their owner.
/// An owner made from nothing stands for the whole run and never dies.
class Owner {
public:
    constexpr Owner() = default;
    Owner(const class Referable* target);

    bool IsAlive() const { return _slot == kNoSlot || generations[_slot] == _generation; }
    bool operator==(const Owner&) const = default;

private:
    friend class Referable;
    static constexpr std::uint32_t kNoSlot = UINT32_MAX;
    static constinit inline std::vector<std::uint32_t> generations;
    static constinit inline std::vector<std::uint32_t> freeSlots;

    std::uint32_t _slot = kNoSlot;
    std::uint32_t _generation = 0;
};

/// Base of everything a `Ref` can point at.
class Referable {
public:
    Referable();
    virtual ~Referable();
    Referable(const Referable&) = delete;
    Referable& operator=(const Referable&) = delete;

    /// False once destroyed. Destroyed objects stay in memory until the frame ends, so their methods can finish.
    bool IsAlive() const { return _identity.IsAlive(); }

protected:
    /// Turns every reference to this null, ahead of freeing it.
    void Expire();

private:
    friend class Owner;
    Owner _identity;
};

inline Owner::Owner(const Referable* target) {
    if (target) *this = target->_identity;
}

[[noreturn]] void ThrowDeadReference();

/// Tests and converts like a pointer; `->` and `*` throw when it is null. T may be incomplete where one is stored.
template <class T>
class Ref {
public:
    constexpr Ref() = default;
    constexpr Ref(std::nullptr_t) {}
    Ref(T* target) : _target(target), _life(AsReferable(target)) {}
    template <class Derived>
    requires(!std::same_as<Derived, T> && std::convertible_to<Derived*, T*>) Ref(const Ref<Derived>& other)
        : Ref(other.Get()) {}
    /// Keeps what a lookup found.
    template <class Derived>
    requires std::convertible_to<Derived*, T*> Ref(const Found<Derived>& found) : Ref(found.Get()) {}

    T* Get() const { return _life.IsAlive() ? _target : nullptr; }
    operator T*() const { return Get(); }
    T& operator*() const { return *operator->(); }
    T* operator->() const {
        T* target = Get();
        if (!target) ThrowDeadReference();
        return target;
    }

private:
    static const Referable* AsReferable(const T* target) {
        // An interface reaches its Referable sideways, through the component that implements it.
        return dynamic_cast<const Referable*>(target);
    }

    T* _target = nullptr;
    Owner _life;
};

template <class T>
Ref(const Found<T>&) -> Ref<T>;

}  // namespace engine
