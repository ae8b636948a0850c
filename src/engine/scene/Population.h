/// The engine's register of every component: who is due which hook, who matches a search, and who is to be freed.
#pragma once

#include <memory>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/scene/Component.h"

namespace engine {

/// Internal to the scene layer; the game goes through `World`.
class Population {
public:
    static Population& Get();

    void Enrol(Component& component);
    void AwaitStart(Component& component) { _unstarted.emplace_back(&component); }
    /// Marks an object or a component for `DestroyDoomed`.
    void Doom(Ref<Referable> victim) { _doomed.push_back(victim); }
    /// Holds something destroyed until `FreeBuried`.
    void Bury(std::unique_ptr<Referable> remains) { _buried.push_back(std::move(remains)); }

    void RunStarts();
    /// Calls a per-frame hook on every running component that has started.
    void RunHook(void (Component::*hook)());
    void DestroyDoomed();
    void FreeBuried();

    /// In the order of creation. `matches` must depend on the class alone, as it is asked once for each.
    std::vector<Component*> Collect(bool (*matches)(Component&), Search search) const;

private:
    std::vector<Component*> _all;
    std::unordered_map<std::type_index, std::vector<Component*>> _byClass;
    std::vector<Ref<Component>> _unstarted;
    std::vector<Ref<Referable>> _doomed;
    std::vector<std::unique_ptr<Referable>> _buried;
    std::uint64_t _nextSerial = 0;
};

}  // namespace engine
