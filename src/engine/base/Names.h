/// The names of types and of enumeration members, as the source spells them.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>
#include <utility>
#include <vector>

namespace engine {

/// Without its namespace: "BeeScript", or "BeeScript::Direction" for a nested type.
std::string TypeName(const std::type_info& type);

/// An enumeration is written in files under `TypeName` of it, unless an overload `WrittenName(ThatEnum)` declared
/// beside it gives another: one that has moved out of the class it belongs to keeps the class in its name
/// ("Outer::Inner").
constexpr std::string_view WrittenName(...) {
    return {};
}

template <class Enum>
std::string WrittenTypeName() {
    constexpr std::string_view written = WrittenName(Enum{});
    return written.empty() ? TypeName(typeid(Enum)) : std::string(written);
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b);

struct EnumMember {
    std::string name;
    int value = 0;
};

/// Members from -1 up to this value are found. Beside a larger enumeration, declare an overload for its type.
constexpr int EnumLimit(...) {
    return 63;
}

namespace detail {

/// The compiler writes the template's arguments into this text: by name where the value is a member.
template <auto... Values>
const char* SpellValues() {
    return __PRETTY_FUNCTION__;
}

template <class Enum, int... Offsets>
const char* SpellRange(std::integer_sequence<int, Offsets...>) {
    return SpellValues<static_cast<Enum>(Offsets - 1)...>();
}

std::vector<EnumMember> ParseEnumMembers(std::string_view spelled, int firstValue);

}  // namespace detail

template <class Enum>
const std::vector<EnumMember>& EnumMembers() {
    static const auto members = detail::ParseEnumMembers(
        detail::SpellRange<Enum>(std::make_integer_sequence<int, EnumLimit(Enum{}) + 2>()), -1);
    return members;
}

/// Empty for a value that is no member.
std::string_view EnumName(const std::vector<EnumMember>& members, int value);
/// An exact match if there is one, else one in any letter case.
std::optional<int> EnumValue(const std::vector<EnumMember>& members, std::string_view name);

template <class Enum>
std::string_view EnumName(Enum value) {
    return EnumName(EnumMembers<Enum>(), static_cast<int>(value));
}

template <class Enum>
std::optional<Enum> EnumValue(std::string_view name) {
    const std::optional<int> value = EnumValue(EnumMembers<Enum>(), name);
    return value ? std::optional(static_cast<Enum>(*value)) : std::nullopt;
}

}  // namespace engine
