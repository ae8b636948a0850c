/*
 * Turns what the compiler knows about types and enumerations into text, and finds enumeration
 * members by value or by name. The member list is parsed from a spelled-out run of consecutive
 * values, and the two lookups then search that list.
 */
#include "engine/base/Names.h"

#include <cxxabi.h>

#include <algorithm>
#include <cctype>
#include <memory>
#include <ranges>

namespace engine {

std::string TypeName(const std::type_info& type) {
    // The demangler allocates its result with malloc, hence the free. The view below points into
    // that buffer, so the name is copied out before returning.
    const std::unique_ptr<char, decltype(&std::free)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
    std::string_view name = demangled ? demangled.get() : type.name();
    // Namespaces are in lower case, classes are not.
    for (size_t end; (end = name.find("::")) != name.npos && !std::isupper(name.front());) name.remove_prefix(end + 2);
    return std::string(name);
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    const auto lower = [](unsigned char c) { return std::tolower(c); };
    return std::ranges::equal(a, b, {}, lower, lower);
}

std::vector<EnumMember> detail::ParseEnumMembers(std::string_view spelled, int firstValue) {
    // "... Values = {(Side)-1, Side::Left, Side::Right, (Side)2}]"
    spelled.remove_prefix(spelled.find("= {") + 3);
    spelled.remove_suffix(spelled.size() - spelled.rfind('}'));
    std::vector<EnumMember> members;
    int value = firstValue;
    for (const auto part : std::views::split(spelled, std::string_view(", "))) {
        const std::string_view text(part.begin(), part.end());
        // A value without a member is spelled as a cast and skipped, yet it still counts. From -1,
        // "(Side)-1" is dropped, "Side::Left" becomes Left with 0 and "Side::Right" becomes Right
        // with 1.
        if (!text.starts_with('(')) members.push_back({std::string(text.substr(text.rfind(':') + 1)), value});
        ++value;
    }
    return members;
}

std::string_view EnumName(const std::vector<EnumMember>& members, int value) {
    const auto found = std::ranges::find(members, value, &EnumMember::value);
    return found == members.end() ? std::string_view() : found->name;
}

std::optional<int> EnumValue(const std::vector<EnumMember>& members, std::string_view name) {
    auto found = std::ranges::find(members, name, &EnumMember::name);
    if (found == members.end()) {
        found = std::ranges::find_if(members, [&](const EnumMember& m) { return EqualsIgnoringCase(m.name, name); });
    }
    return found == members.end() ? std::nullopt : std::optional(found->value);
}

}  // namespace engine
