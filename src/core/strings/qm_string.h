/// The ids of the string table, and their names.
#pragma once

#include <span>
#include <string_view>

#include "engine/base/Names.h"

namespace game {

/// Names one row of qm_strings.csv. The ids are listed in StringIds.inc.
enum class qm_string : int {
#define QM_STRING(name, number) name = (number),
#include "core/strings/StringIds.inc"
#undef QM_STRING
};

/// An id with the name by which scenes and dialogs refer to it.
struct NamedStringId {
    std::string_view name;
    qm_string id;
};

/// Every id, in the order of the list.
std::span<const NamedStringId> AllStringIds();

/// The id's name, or an empty text for a number that is no id.
std::string_view NameOf(qm_string id);

/// The id with exactly this name, or NullString.
qm_string StringIdNamed(std::string_view name);

}  // namespace game

/// Lets scenes and the generic enumeration tools know every id by name.
template <>
const std::vector<engine::EnumMember>& engine::EnumMembers<game::qm_string>();
