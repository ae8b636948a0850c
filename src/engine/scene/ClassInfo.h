/// What the engine knows about a component class at run time: its fields, their types, and its actions.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/base/Names.h"
#include "engine/base/PlainFunction.h"
#include "engine/scene/Value.h"

namespace engine {

class Component;
struct TypeInfo;

struct FieldInfo {
    std::string name;
    const TypeInfo* type = nullptr;
    /// The holder is a `Component*` for a class's field, and points at the struct for a record's member.
    PlainFunction<Value(const void* holder)> get;
    PlainFunction<void(void* holder, const Value&)> set;
};

struct TypeInfo {
    enum class Kind {
        Bool,
        Int,
        Float,
        String,
        Vec2,
        Vec3,
        Vec4,
        Color,
        Enum,
        LayerMask,
        ObjectLink,
        ComponentLink,
        Template,
        Asset,
        Binding,
        List,
        Record,
    };

    Kind kind = Kind::Bool;
    std::string name;                                  ///< Of the enumeration, linked class, asset or record.
    const std::vector<EnumMember>* members = nullptr;  ///< Enum.
    bool (*accepts)(Component&) = nullptr;             ///< ComponentLink.
    Value::Asset (*load)(std::string_view) = nullptr;  ///< Asset; null when it does not exist.
    const TypeInfo* element = nullptr;                 ///< List.
    std::vector<FieldInfo> fields;                     ///< Record.
};

/// A method that buttons and animation events can call by name.
struct ActionInfo {
    std::string name;
    const TypeInfo* parameter = nullptr;  ///< Null when it takes none.
    PlainFunction<void(Component&, const Value&)> call;
};

/// Where a description is collected. Not a template, so that its lists are compiled once.
class MemberLists {
public:
    /// A record has no `actions`.
    MemberLists(std::vector<FieldInfo>& fields, std::vector<ActionInfo>* actions)
        : _fields(fields), _actions(actions) {}

protected:
    void AddField(std::string_view name, const TypeInfo& type, decltype(FieldInfo::get) get,
                  decltype(FieldInfo::set) set);
    void AddAction(std::string_view name, const TypeInfo* parameter, decltype(ActionInfo::call) call);

private:
    std::vector<FieldInfo>& _fields;
    std::vector<ActionInfo>* _actions;
};

struct ClassInfo {
    /// Null for a class that is not registered.
    static const ClassInfo* Find(std::string_view name);
    static const ClassInfo* Find(std::type_index type);
    static void Register(std::string name, std::type_index type, std::type_index base, void (*describe)(ClassInfo&));

    std::string name;
    const ClassInfo* base = nullptr;
    std::unique_ptr<Component> (*create)() = nullptr;  ///< Null for an abstract class.
    std::vector<FieldInfo> fields;                     ///< Its own, without its bases'.
    std::vector<ActionInfo> actions;

    /// These look in the bases too.
    const FieldInfo* FindField(std::string_view fieldName) const;
    const ActionInfo* FindAction(std::string_view actionName) const;
    /// The class's own fields first, then each base's.
    std::vector<const FieldInfo*> AllFields() const;
    bool IsA(const ClassInfo* other) const { return this == other || (base && base->IsA(other)); }
};

}  // namespace engine
