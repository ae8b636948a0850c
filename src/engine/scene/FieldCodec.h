/// The types that a stored field may have, each with its conversion to and from a `Value`.
#pragma once

#include <concepts>

#include "engine/scene/Binding.h"
#include "engine/scene/ClassInfo.h"
#include "engine/scene/Component.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Template.h"

namespace engine {

/// A class or struct with a `Describe` of its own.
template <class T>
concept Described = requires(Fields<T>& fields) {
    // A `Describe` inherited from a base takes `Fields<Base>&`, to which `Fields<T>` does not
    // convert, so a derived class needs its own to satisfy this.
    T::Describe(fields);
};

/// Each specialisation has `Type()`, `Pack(member)` and `Unpack(value, member)`.
template <class T>
struct FieldCodec;

template <class T>
const TypeInfo& TypeOf() {
    // Built on the first call and kept until the program ends, so its address is stable; the codec
    // for lists stores a pointer to it.
    static const TypeInfo type = FieldCodec<T>::Type();
    return type;
}

template <class T, TypeInfo::Kind kind>
struct PlainCodec {
    static TypeInfo Type() { return {kind}; }
    static Value Pack(const T& member) { return {member}; }
    static void Unpack(const Value& value, T& member) { member = value.As<T>(); }
};

// clang-format off
template <> struct FieldCodec<bool> : PlainCodec<bool, TypeInfo::Kind::Bool> {};
template <> struct FieldCodec<int> : PlainCodec<int, TypeInfo::Kind::Int> {};
template <> struct FieldCodec<float> : PlainCodec<float, TypeInfo::Kind::Float> {};
template <> struct FieldCodec<std::string> : PlainCodec<std::string, TypeInfo::Kind::String> {};
template <> struct FieldCodec<Vec2> : PlainCodec<Vec2, TypeInfo::Kind::Vec2> {};
template <> struct FieldCodec<Vec3> : PlainCodec<Vec3, TypeInfo::Kind::Vec3> {};
template <> struct FieldCodec<Vec4> : PlainCodec<Vec4, TypeInfo::Kind::Vec4> {};
template <> struct FieldCodec<Color> : PlainCodec<Color, TypeInfo::Kind::Color> {};
// clang-format on

template <class Enum>
requires std::is_enum_v<Enum>
struct FieldCodec<Enum> {
    static TypeInfo Type() {
        return {.kind = TypeInfo::Kind::Enum, .name = WrittenTypeName<Enum>(), .members = &EnumMembers<Enum>()};
    }
    // The number is stored, not the name. `Unpack` casts it back without a check, so it must
    // already be a value of the enum.
    static Value Pack(Enum member) { return {static_cast<int>(member)}; }
    static void Unpack(const Value& value, Enum& member) { member = static_cast<Enum>(value.As<int>()); }
};

template <>
struct FieldCodec<LayerMask> {
    static TypeInfo Type() { return {TypeInfo::Kind::LayerMask}; }
    // The bits pass through a signed int and come back unchanged: a full mask, 0xFFFFFFFF, is
    // packed as -1 and unpacks to 0xFFFFFFFF.
    static Value Pack(LayerMask member) { return {static_cast<int>(member.bits)}; }
    static void Unpack(const Value& value, LayerMask& member) { member.bits = value.As<int>(); }
};

template <>
struct FieldCodec<Template> {
    static TypeInfo Type() { return {TypeInfo::Kind::Template}; }
    static Value Pack(const Template& member) { return {member.path}; }
    static void Unpack(const Value& value, Template& member) { member.path = value.As<std::string>(); }
};

template <>
struct FieldCodec<Binding> {
    static TypeInfo Type() { return {TypeInfo::Kind::Binding}; }
    static Value Pack(const Binding& member) {
        // The order is target, action, argument, and `Unpack` reads by these positions. The
        // argument is already a `Value`, so it needs no codec.
        return {Value::List{{Value::Link(member.target)}, {member.action}, member.argument}};
    }
    static void Unpack(const Value& value, Binding& member) {
        const auto& parts = value.As<Value::List>();
        member = {dynamic_cast<Component*>(parts[0].As<Value::Link>().Get()), parts[1].As<std::string>(), parts[2]};
    }
};

/// A link to an object, or to a component by its class or an interface.
template <class T>
struct FieldCodec<Ref<T>> {
    static TypeInfo Type() {
        if constexpr (std::same_as<T, Object>) {
            return {.kind = TypeInfo::Kind::ObjectLink, .name = "Object"};
        } else {
            // `accepts` lets code that has only the `TypeInfo` test a component against T.
            return {.kind = TypeInfo::Kind::ComponentLink, .name = TypeName(typeid(T)), .accepts = &IsA<T>};
        }
    }
    // T may be an interface that does not derive from `Referable`, so the cast goes by the
    // object's actual class.
    static Value Pack(const Ref<T>& member) { return {Value::Link(dynamic_cast<Referable*>(member.Get()))}; }
    // A link to something that is not a T unpacks as null.
    static void Unpack(const Value& value, Ref<T>& member) { member = dynamic_cast<T*>(value.As<Value::Link>().Get()); }
};

/// An asset: a class with a static `Load(path)` that returns a shared pointer, null when there is no such resource.
template <class T>
struct FieldCodec<std::shared_ptr<T>> {
    static TypeInfo Type() {
        return {.kind = TypeInfo::Kind::Asset, .name = TypeName(typeid(T)), .load = [](std::string_view path) {
                    return Erase(T::Load(std::string(path)));
                }};
    }
    static Value Pack(const std::shared_ptr<T>& member) { return {Erase(member)}; }
    static void Unpack(const Value& value, std::shared_ptr<T>& member) {
        // This cast checks nothing at run time: the asset must have been loaded or packed as this
        // same T.
        member = std::static_pointer_cast<T>(value.As<Value::Asset>());
    }
    // Drops constness and the class, so one pointer type can hold assets of different classes. The
    // result shares ownership with the argument.
    static Value::Asset Erase(std::shared_ptr<const T> asset) {
        return std::const_pointer_cast<std::remove_const_t<T>>(std::move(asset));
    }
};

template <class T>
struct FieldCodec<std::vector<T>> {
    static TypeInfo Type() { return {.kind = TypeInfo::Kind::List, .element = &TypeOf<T>()}; }
    static Value Pack(const std::vector<T>& member) {
        Value::List items;
        for (const T& item : member) items.push_back(FieldCodec<T>::Pack(item));
        return {std::move(items)};
    }
    static void Unpack(const Value& value, std::vector<T>& member) {
        member.clear();
        for (const Value& packed : value.As<Value::List>()) {
            T item{};
            // An empty value keeps its place as a default item: three packed values with an empty
            // second one still give three items.
            if (!packed.IsEmpty()) FieldCodec<T>::Unpack(packed, item);
            member.push_back(std::move(item));
        }
    }
};

/// A record: a plain struct with a `Describe`.
template <Described T>
struct FieldCodec<T> {
    static TypeInfo Type() {
        TypeInfo type{.kind = TypeInfo::Kind::Record, .name = TypeName(typeid(T))};
        // A record has no list of actions, so only its fields are collected.
        Fields<T> fields(type.fields, nullptr);
        T::Describe(fields);
        return type;
    }
    static Value Pack(const T& member) {
        Value::List members;
        // Members are stored by position, without names, so packing and unpacking must go by the
        // same field list.
        for (const FieldInfo& field : TypeOf<T>().fields) members.push_back(field.get(&member));
        return {std::move(members)};
    }
    static void Unpack(const Value& value, T& member) {
        const auto& members = value.As<Value::List>();
        for (size_t i = 0; i < members.size(); ++i) {
            // An empty value leaves the member as it was, and so does a list that ends early. With
            // two fields, {empty, 5} sets only the second.
            if (!members[i].IsEmpty()) TypeOf<T>().fields.at(i).set(&member, members[i]);
        }
    }
};

}  // namespace engine
