/// One description per class: the list of stored fields and actions that scenes, copies and animations all use.
///
///     REGISTER_COMPONENT(Lantern, Prop);  // In the .cpp. The base is left out when it has nothing described.
///
///     void Lantern::Describe(Fields<Lantern>& fields) {
///         fields.Add("_flicker", &Lantern::_flicker)
///             .Add("lit", &Lantern::IsLit, &Lantern::SetLit)
///             .Action("Blow", &Lantern::Blow);
///     }
#pragma once

#include "engine/scene/FieldCodec.h"

namespace engine {

template <class T>
class Fields : public MemberLists {
public:
    using MemberLists::MemberLists;

    /// A data member of any type that FieldCodec.h knows.
    template <class Member, class Holder>
    Fields& Add(std::string_view name, Member Holder::*member) {
        using Codec = FieldCodec<Member>;
        AddField(
            name, TypeOf<Member>(), [member](const void* holder) { return Codec::Pack(Self(holder).*member); },
            [member](void* holder, const Value& value) { Codec::Unpack(value, Self(holder).*member); });
        return *this;
    }

    /// A value behind a getter and a setter (methods or lambdas). The setter may run before the creation hook.
    template <class Getter, class Setter>
    Fields& Add(std::string_view name, Getter get, Setter set) {
        using Member = std::remove_cvref_t<std::invoke_result_t<Getter, T&>>;
        using Codec = FieldCodec<Member>;
        AddField(
            name, TypeOf<Member>(), [get](const void* holder) { return Codec::Pack(std::invoke(get, Self(holder))); },
            [get, set](void* holder, const Value& value) {
                Member member = std::invoke(get, Self(holder));
                Codec::Unpack(value, member);
                std::invoke(set, Self(holder), std::move(member));
            });
        return *this;
    }

    template <class Result, class Holder>
    Fields& Action(std::string_view name, Result (Holder::*method)()) {
        AddAction(name, nullptr, [method](Component& c, const Value&) { (Self(&c).*method)(); });
        return *this;
    }

    template <class Result, class Holder, class Parameter>
    Fields& Action(std::string_view name, Result (Holder::*method)(Parameter)) {
        using Argument = std::remove_cvref_t<Parameter>;
        AddAction(name, &TypeOf<Argument>(), [method](Component& c, const Value& value) {
            Argument argument{};
            if (!value.IsEmpty()) FieldCodec<Argument>::Unpack(value, argument);
            (Self(&c).*method)(std::move(argument));
        });
        return *this;
    }

    /// An action without a parameter, from a lambda that takes the component. Const and static methods go this way.
    template <std::invocable<T&> Call>
    requires(!std::is_member_function_pointer_v<Call>) Fields& Action(std::string_view name, Call call) {
        AddAction(name, nullptr, [call](Component& c, const Value&) { call(Self(&c)); });
        return *this;
    }

private:
    static T& Self(const void* holder) {
        using Stored = std::conditional_t<std::derived_from<T, Component>, Component, T>;
        return static_cast<T&>(*static_cast<Stored*>(const_cast<void*>(holder)));
    }
};

/// Makes a class known to scene files for as long as the program runs. Use it through `REGISTER_COMPONENT`.
template <class T, class Base = Component>
struct ComponentRegistration {
    static_assert(std::is_void_v<Base> || std::derived_from<T, Base>);

    explicit ComponentRegistration(const char* name) { ClassInfo::Register(name, typeid(T), typeid(Base), &Describe); }

    static void Describe(ClassInfo& info) {
        if constexpr (std::default_initializable<T>) {
            info.create = []() -> std::unique_ptr<Component> { return std::make_unique<T>(); };
        }
        if constexpr (Described<T>) {
            Fields<T> fields(info.fields, &info.actions);
            T::Describe(fields);
        }
    }
};

}  // namespace engine

#define REGISTER_COMPONENT(Class, ...) \
    static const ::engine::ComponentRegistration<Class __VA_OPT__(, ) __VA_ARGS__> registrationOf##Class(#Class)
