/*
 * Keeps every enrolled component in a list by class and, transforms aside, in one list for the
 * hooks. Starting, dooming and burying each have a queue that its own method drains. Destruction
 * has two stages: `DestroyDoomed` ends the victims, while `FreeBuried` later releases their
 * memory.
 */
#include "engine/scene/Population.h"

namespace engine {

Population& Population::Get() {
    static Population population;
    return population;
}

void Population::Enrol(Component& component) {
    // Serials only rise, which lets `Collect` restore the order of creation across classes.
    component._serial = _nextSerial++;
    _byClass[typeid(component)].push_back(&component);
    if (typeid(component) != typeid(Transform)) _all.push_back(&component);  // Transforms have no hooks.
}

void Population::RunStarts() {
    // The queue is emptied before its hooks run, so whatever they add forms a new batch, handled
    // within the same call.
    while (!_unstarted.empty()) {
        for (const Ref<Component>& component : std::exchange(_unstarted, {})) {
            // The exchange comes last, so a component that is not running is not marked as
            // started.
            if (!component || !component->_running || std::exchange(component->_started, true)) continue;
            component->Call(&Component::OnStart);
        }
    }
}

void Population::RunHook(void (Component::*hook)()) {
    // By index, because hooks add components.
    for (size_t i = 0; i < _all.size(); ++i) {
        if (_all[i]->_running && _all[i]->_started) _all[i]->Call(hook);
    }
}

void Population::DestroyDoomed() {
    while (!_doomed.empty()) {
        for (const Ref<Referable>& victim : std::exchange(_doomed, {})) {
            if (auto* object = dynamic_cast<Object*>(victim.Get())) object->DestroyNow();
            if (auto* component = dynamic_cast<Component*>(victim.Get())) component->DestroyNow();
        }
    }
}

void Population::FreeBuried() {
    if (_buried.empty()) return;
    const auto isDead = [](const Component* component) { return !component->IsAlive(); };
    // The lists must be purged before `_buried` is cleared, because `isDead` reads the components
    // themselves.
    std::erase_if(_all, isDead);
    for (auto& [type, components] : _byClass) std::erase_if(components, isDead);
    _buried.clear();
}

std::vector<Component*> Population::Collect(bool (*matches)(Component&), Search search) const {
    std::vector<Component*> found;
    for (const auto& [type, components] : _byClass) {
        // A list holds one exact class, so its first component answers for the rest.
        if (components.empty() || !matches(*components.front())) continue;
        std::ranges::copy_if(components, std::back_inserter(found), [&](const Component* component) {
            return !component->_finished &&
                   (search == Search::IncludeInactive || component->_object->IsActiveInScene());
        });
    }
    std::ranges::sort(found, {}, &Component::_serial);
    return found;
}

}  // namespace engine
