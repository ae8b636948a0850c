/*
 * Expands StringIds.inc into a table of names and ids, the same list that makes the enumeration,
 * so the two cannot drift apart. Both look-ups scan the table from the start and return the first
 * match.
 */
#include "core/strings/qm_string.h"

#include <algorithm>

namespace game {
namespace {

constexpr NamedStringId kStringIds[] = {
#define QM_STRING(name, number) {#name, qm_string::name},
#include "core/strings/StringIds.inc"
#undef QM_STRING
};

}  // namespace

std::span<const NamedStringId> AllStringIds() {
    return kStringIds;
}

std::string_view NameOf(qm_string id) {
    const auto* found = std::ranges::find(kStringIds, id, &NamedStringId::id);
    return found == std::end(kStringIds) ? std::string_view() : found->name;
}

qm_string StringIdNamed(std::string_view name) {
    const auto* found = std::ranges::find(kStringIds, name, &NamedStringId::name);
    return found == std::end(kStringIds) ? qm_string::NullString : found->id;
}

}  // namespace game

template <>
const std::vector<engine::EnumMember>& engine::EnumMembers<game::qm_string>() {
    // Built on the first call and kept for the whole run, so the returned reference stays valid.
    static const auto members = [] {
        std::vector<EnumMember> list;
        for (const auto& [name, id] : game::AllStringIds()) list.push_back({std::string(name), static_cast<int>(id)});
        return list;
    }();
    return members;
}
