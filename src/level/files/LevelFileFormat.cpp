/*
 * Checks the raw text of a level file, gives access to its members, and translates between type
 * names and the engine's types. Parse comes first and bounds the size, the nesting and the entries
 * of each container. The Required functions then turn a missing or wrongly typed member into a
 * LevelFileError that names the key. NameOfType and GetType work in opposite directions, and
 * GetType finds its matches by comparing the names that NameOfType gives.
 */
#include "level/files/LevelFileFormat.h"

#include <nlohmann/json.hpp>

#include "core/tools/LogMan.h"
#include "engine/render/Sprite.h"
#include "engine/scene/FieldCodec.h"

namespace game::LevelFileFormat {
namespace {

using Kind = TypeInfo::Kind;

constexpr int kDeepestNesting = 64;
constexpr int kMostMembers = 1 << 14;
// In bytes: 8 MiB.
constexpr size_t kLargestFile = 8 << 20;

template <class... Types>
const TypeInfo* FindAmong(std::string_view name) {
    // Tries each type and the list of it, so "float" and "float[]" are both found from the one
    // argument.
    for (const TypeInfo* type : {&TypeOf<Types>()..., &TypeOf<std::vector<Types>>()...}) {
        if (NameOfType(*type) == name) return type;
    }
    return nullptr;
}

}  // namespace

Json Parse(std::string_view text) {
    if (text.size() > kLargestFile) throw LevelFileError("[LevelCreator] The level file is too large");
    // members[d] counts the entries at depth d of the container now open. The extra place is for a
    // container opened at depth 63, which resets members[64].
    std::array<int, kDeepestNesting + 1> members{};
    const auto check = [&](int depth, Json::parse_event_t event, const Json&) {
        if (depth >= kDeepestNesting) throw LevelFileError("[LevelCreator] The level file is nested too deeply");
        const bool opens = event == Json::parse_event_t::object_start || event == Json::parse_event_t::array_start;
        if (opens) members[depth + 1] = 0;
        // A container counts as one entry of its parent, and its own count starts at 0, so the
        // limit of 16384 holds for each container and not for the whole file.
        if ((opens || event == Json::parse_event_t::value) && ++members[depth] > kMostMembers) {
            throw LevelFileError("[LevelCreator] The level file holds too many entries");
        }
        return true;
    };
    // With exceptions off, malformed text gives a discarded value, which is not an object and so
    // is refused below.
    Json document = Json::parse(text, check, false);
    if (!document.is_object()) throw LevelFileError("[LevelCreator] The level file is not a JSON object");
    return document;
}

const Json& Required(const Json& holder, const char* key) {
    // Also false when the holder is not an object. The check has to come first, since reading an
    // absent key from a constant JSON value is undefined.
    if (!holder.contains(key)) throw LevelFileError(fmt::format("[LevelCreator] \"{}\" is missing", key));
    return holder[key];
}

std::string RequiredText(const Json& holder, const char* key) {
    const Json& member = Required(holder, key);
    if (!member.is_string()) throw LevelFileError(fmt::format("[LevelCreator] \"{}\" is not a text", key));
    return member;
}

int RequiredInt(const Json& holder, const char* key) {
    const Json& member = Required(holder, key);
    // Compared as a double, so that 3000000000 is refused instead of being cut down to an int.
    if (!member.is_number_integer() || std::abs(member.get<double>()) > std::numeric_limits<int>::max()) {
        throw LevelFileError(fmt::format("[LevelCreator] \"{}\" is not an integer", key));
    }
    return member;
}

const Json& RequiredObject(const Json& holder, const char* key) {
    const Json& member = Required(holder, key);
    if (!member.is_object()) throw LevelFileError(fmt::format("[LevelCreator] \"{}\" is not an object", key));
    return member;
}

std::string NameOfType(const TypeInfo& type) {
    switch (type.kind) {
        case Kind::Bool: return "bool";
        case Kind::Int: return "int";
        case Kind::Float: return "float";
        case Kind::String: return "string";
        case Kind::Vec2: return "Vector2";
        case Kind::Vec3: return "Vector3";
        case Kind::Template: return "Object";
        case Kind::List: return NameOfType(*type.element) + "[]";
        default: break;
    }
    // Nested C++ names are written with "+" between the scopes, as level files spell them.
    const std::string_view scoped = type.name.empty() ? EnumName(type.kind) : std::string_view(type.name);
    std::string name;
    for (size_t from = 0;;) {
        const size_t at = scoped.find("::", from);
        // For "BeeScript::Direction" the first round appends "BeeScript" and a "+" and goes on
        // from 11; the second finds no separator and appends the rest.
        name.append(scoped.substr(from, at - from));
        if (at == scoped.npos) return name;
        name += '+';
        from = at + 2;
    }
}

const TypeInfo* GetType(std::string_view name, const FieldInfo* field) {
    // Comes first, because an enumeration's name is found neither among the classes nor in the
    // fixed list below.
    if (field && NameOfType(*field->type) == name) return field->type;
    // Each component class gives the same general link type; whether the field accepts the linked
    // component is settled when the link is resolved.
    if (ClassInfo::Find(name)) return &TypeOf<Ref<Component>>();
    if (name.ends_with("[]") && ClassInfo::Find(name.substr(0, name.size() - 2))) {
        return &TypeOf<std::vector<Ref<Component>>>();
    }
    return FindAmong<bool, int, float, std::string, Vec2, Vec3, Color, SpritePtr, Ref<Object>>(name);
}

void LogDetail(std::string_view message) {
    LogMan::Log(LogMan::Category::LevelLoad, message);
}

}  // namespace game::LevelFileFormat
