/*
 * Keeps the one table of component classes and finds them by C++ type or by name. Register only
 * stores a class with its describe function; the first Find runs that function and links the base,
 * which is found the same way, so the whole chain is ready when Find returns. Field and action
 * lookups then climb that chain.
 */
#include "engine/scene/ClassInfo.h"

#include <algorithm>
#include <map>
#include <stdexcept>
#include <unordered_map>
#include <utility>

namespace engine {
namespace {

/// A class is described on first use, because its base may register after it.
struct Entry {
    ClassInfo info;
    std::type_index base;
    void (*describe)(ClassInfo&);
};

struct Registry {
    std::unordered_map<std::type_index, Entry> byType;
    std::map<std::string, std::type_index, std::less<>> byName;
};

Registry& Classes() {
    // Built on first use, so classes can register during static initialization in any order.
    static Registry registry;
    return registry;
}

template <class Info>
const Info* FindNamed(const std::vector<Info>& infos, std::string_view name) {
    const auto found = std::ranges::find(infos, name, &Info::name);
    return found == infos.end() ? nullptr : &*found;
}

}  // namespace

void MemberLists::AddField(std::string_view name, const TypeInfo& type, decltype(FieldInfo::get) get,
                           decltype(FieldInfo::set) set) {
    _fields.push_back({std::string(name), &type, get, set});
}

void MemberLists::AddAction(std::string_view name, const TypeInfo* parameter, decltype(ActionInfo::call) call) {
    // Needs a list of actions, so it must not be called for a record.
    _actions->push_back({std::string(name), parameter, call});
}

void ClassInfo::Register(std::string name, std::type_index type, std::type_index base, void (*describe)(ClassInfo&)) {
    // The name is claimed first, so a duplicate throws before the table by type is touched.
    if (!Classes().byName.emplace(name, type).second) throw std::logic_error("Two classes are named " + name);
    Classes().byType.emplace(type, Entry{{std::move(name)}, base, describe});
}

const ClassInfo* ClassInfo::Find(std::type_index type) {
    const auto found = Classes().byType.find(type);
    if (found == Classes().byType.end()) return nullptr;
    Entry& entry = found->second;
    // Clears the pointer before the call, so a class is described once. Entries of an
    // unordered_map stay put as it grows, which keeps the returned pointers valid.
    if (const auto describe = std::exchange(entry.describe, nullptr)) {
        describe(entry.info);
        entry.info.base = Find(entry.base);
        // A base of void marks the top of a chain.
        if (!entry.info.base && entry.base != typeid(void)) {
            throw std::logic_error("The base of " + entry.info.name + " is not registered");
        }
    }
    return &entry.info;
}

const ClassInfo* ClassInfo::Find(std::string_view name) {
    const auto found = Classes().byName.find(name);
    return found == Classes().byName.end() ? nullptr : Find(found->second);
}

const FieldInfo* ClassInfo::FindField(std::string_view fieldName) const {
    const FieldInfo* own = FindNamed(fields, fieldName);
    // A class's own field hides one of the same name in a base, though AllFields lists both.
    return own || !base ? own : base->FindField(fieldName);
}

const ActionInfo* ClassInfo::FindAction(std::string_view actionName) const {
    const ActionInfo* own = FindNamed(actions, actionName);
    return own || !base ? own : base->FindAction(actionName);
}

std::vector<const FieldInfo*> ClassInfo::AllFields() const {
    std::vector<const FieldInfo*> all;
    for (const ClassInfo* info = this; info; info = info->base) {
        for (const FieldInfo& field : info->fields) all.push_back(&field);
    }
    return all;
}

}  // namespace engine
