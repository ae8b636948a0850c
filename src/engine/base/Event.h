/// A list of subscribers to call. Each subscription ends with its owner.
#pragma once

#include <algorithm>
#include <any>
#include <functional>
#include <memory>
#include <vector>

#include "engine/base/Guarded.h"
#include "engine/base/Ref.h"

namespace engine {

/// Subscribers may subscribe, unsubscribe or destroy things while the event is raised. One that fails is logged, and
/// the rest still run.
template <class... Args>
class Event {
public:
    using Callback = std::function<void(Args...)>;

    void Subscribe(Owner owner, Callback callback) { Add(owner, std::move(callback), {}); }

    /// Subscribing the same method of the same owner again changes nothing.
    template <class T, class Method>
    requires std::is_member_function_pointer_v<Method>
    void Subscribe(T* owner, Method method) {
        Unsubscribe(owner, method);
        Callback call = [owner, method](Args... args) { (owner->*method)(args...); };
        Add(owner, std::move(call), method);
    }

    /// Ends every subscription of this owner.
    void Unsubscribe(Owner owner) {
        RemoveIf([&](const Subscription& s) { return s.owner == owner; });
    }

    template <class Method>
    void Unsubscribe(Owner owner, Method method) {
        RemoveIf([&](const Subscription& s) {
            const Method* subscribed = std::any_cast<Method>(&s.method);
            return s.owner == owner && subscribed && *subscribed == method;
        });
    }

    void Clear() {
        RemoveIf([](const Subscription&) { return true; });
    }

    bool HasSubscribers() const {
        return std::ranges::any_of(_subscriptions, [](const auto& s) { return s->owner.IsAlive(); });
    }

    void operator()(Args... args) const {
        for (const auto& subscription : std::vector(_subscriptions)) {
            if (subscription->ended || !subscription->owner.IsAlive()) continue;
            Guarded("an event's subscriber", [&] { subscription->callback(args...); });
        }
    }

private:
    struct Subscription {
        Owner owner;
        Callback callback;
        std::any method;
        bool ended = false;
    };

    void Add(Owner owner, Callback callback, std::any method) {
        RemoveIf([](const Subscription& s) { return !s.owner.IsAlive(); });
        _subscriptions.push_back(
            std::make_shared<Subscription>(Subscription{owner, std::move(callback), std::move(method)}));
    }

    template <class Predicate>
    void RemoveIf(Predicate matches) {
        std::erase_if(_subscriptions, [&](const auto& s) { return s->ended = matches(*s); });
    }

    std::vector<std::shared_ptr<Subscription>> _subscriptions;
};

}  // namespace engine
