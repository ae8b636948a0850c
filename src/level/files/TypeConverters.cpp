/*
 * Parses the texts of a level file into typed values, with ConvertFromJsonObject choosing the
 * parser by the field's kind. Scalars come back at once, lists call it again for each element, and
 * links join the pending list and leave an empty value. A malformed number, truth value or enum
 * stops the load through OrThrow, while an unknown sprite or template just leaves nothing to
 * assign.
 */
#include "level/files/TypeConverters.h"

#include <nlohmann/json.hpp>

#include "core/tools/Paths.h"
#include "core/tools/TextTools.h"
#include "engine/scene/FieldCodec.h"

namespace game::TypeConverters {
namespace {

using Kind = TypeInfo::Kind;

// The message quotes at most 80 characters of the text.
template <class T>
T OrThrow(std::optional<T> parsed, std::string_view text, std::string_view expected) {
    if (!parsed) throw LevelFileError(fmt::format("[LevelCreator] \"{:.80}\" is not {}", text, expected));
    return *parsed;
}

int GetInt(std::string_view text) {
    return OrThrow(TextTools::ParseInt(text), text, "an integer");
}

float GetFloat(std::string_view text) {
    const std::optional<float> number = TextTools::ParseFloat(text);
    // Refuses infinity and NaN as well as text that is no number.
    return OrThrow(number && std::isfinite(*number) ? number : std::nullopt, text, "a number");
}

bool GetBool(std::string_view text) {
    const bool isTrue = EqualsIgnoringCase(TextTools::Trim(text), "true");
    const bool isFalse = EqualsIgnoringCase(TextTools::Trim(text), "false");
    return OrThrow(isTrue || isFalse ? std::optional(isTrue) : std::nullopt, text, "true or false");
}

int GetEnum(const TypeInfo& type, std::string_view text) {
    std::optional<int> value = TextTools::ParseInt(text);
    if (!value) value = EnumValue(*type.members, TextTools::Trim(text));
    // A number must be a member's too, since the game indexes tables by some of them.
    return OrThrow(value && !EnumName(*type.members, *value).empty() ? value : std::nullopt, text, "a " + type.name);
}

/// Without the " (Sprite)" that a sprite's own text form ends in.
std::string AssetPath(std::string_view text) {
    // Cuts "icons/star (Sprite)" to "icons/star". With no " (" in the text, rfind gives npos and
    // the whole text stays.
    if (text.ends_with(')')) text = text.substr(0, text.rfind(" ("));
    return Paths::ConvertAssetPath(text);
}

}  // namespace

Value ConvertFromJsonObject(const TypeInfo* type, const Json& value, PendingLinks& pending, int index, int idOffset) {
    if (!type) {
        Log::Info("<color='red'>Could not deserialize field</color>");
        return {};
    }
    // Null, JSON numbers and other non-strings count as empty text here; lists and component links
    // look at the value itself.
    const std::string text = value.is_string() ? value.get<std::string>() : "";
    switch (type->kind) {
        case Kind::Int: return {GetInt(text)};
        case Kind::Float: return {GetFloat(text)};
        case Kind::Bool: return {GetBool(text)};
        case Kind::String: return {text};
        case Kind::Enum: return {GetEnum(*type, text)};
        case Kind::Vec3: return {GetVector3(text)};
        case Kind::Vec2: return {GetVector2(text)};
        case Kind::Color: return {GetColor(text)};
        case Kind::List: return GetEnumerable(*type, value, pending, idOffset);
        case Kind::Template:
        case Kind::ObjectLink: return GetGameObject(text, pending, index, idOffset);
        case Kind::ComponentLink:
            // A polygon collider is made from its own text, not linked.
            if (!value.is_null() && type->name != "PolygonCollider") GetComponent(text, pending, index, idOffset);
            return {};
        case Kind::Asset:
            // Of the assets only sprites are read. For others, or an unknown sprite, the empty
            // value means that nothing is assigned.
            if (SpritePtr sprite = type == &TypeOf<SpritePtr>() ? GetSprite(text) : nullptr) {
                return FieldCodec<SpritePtr>::Pack(sprite);
            }
            return {};
        default: return {};
    }
}

Vec2 GetVector2(std::string_view text) {
    // Parses up to three numbers and drops z, so a malformed third one still throws.
    return GetVector3(text);
}

Vec3 GetVector3(std::string_view text) {
    Vec3 vector(0.f);
    if (!text.starts_with('(') || !text.ends_with(')')) return vector;
    const std::vector<std::string> parts = TextTools::Split(text.substr(1, text.size() - 2), ",");
    for (int axis = 0; axis < 3 && axis < std::ssize(parts); ++axis) vector[axis] = GetFloat(parts[axis]);
    return vector;
}

Color GetColor(std::string_view text) {
    constexpr std::string_view kOpening = "RGBA(";
    if (text.starts_with(kOpening) && text.ends_with(')')) {
        text.remove_prefix(kOpening.size());
        text.remove_suffix(1);
    }
    const std::vector<float> channels = GetNumbers(text, 4);
    return {channels[0], channels[1], channels[2], channels[3]};
}

std::vector<float> GetNumbers(std::string_view text, size_t count) {
    std::vector<std::string> parts = TextTools::Split(text, ",");
    // Pads with empty texts or cuts, so that exactly `count` parts reach GetFloat: "1,2,3,4" with
    // a count of 3 gives 1, 2 and 3.
    parts.resize(count);
    std::vector<float> numbers;
    std::ranges::transform(parts, std::back_inserter(numbers), GetFloat);
    return numbers;
}

SpritePtr GetSprite(std::string_view text) {
    return Sprite::Find(AssetPath(text));
}

Value GetGameObject(std::string_view text, PendingLinks& pending, int index, int idOffset) {
    // Tested before the path, so the "-1" written for an empty template or object field counts as
    // an id and assigns nothing.
    if (TextTools::ParseInt(text)) {
        GetComponent(text, pending, index, idOffset);
        return {};
    }
    const Template source{Paths::ConvertAssetPath(text)};
    return source && source.Exists() ? Value{source.path} : Value();
}

void GetComponent(std::string_view text, PendingLinks& pending, int index, int idOffset) {
    const int id = GetInt(text);
    // The -1 is tested before the offset is added: with an offset of 1000 it would become 999,
    // which could be a real id. The link's component and field are left unset here, for the caller
    // to fill in.
    if (id != -1) pending.push_back({.ReferenceId = OffsetId(id, idOffset), .ReferenceIndex = index});
}

Value GetEnumerable(const TypeInfo& type, const Json& value, PendingLinks& pending, int idOffset) {
    if (value.is_null()) return {};
    if (!value.is_array()) {
        Log::Info("t:{},{}", LevelFileFormat::NameOfType(type), value.dump());
        throw LevelFileError("[LevelCreator] Enumerable does not contain array!");
    }
    Value::List items;
    for (const Json& item : value) {
        // A link leaves an empty item that holds its place: ["7", "-1", "9"] gives three empty
        // items and queues links for places 0 and 2.
        items.push_back(ConvertFromJsonObject(type.element, item, pending, static_cast<int>(items.size()), idOffset));
    }
    return {std::move(items)};
}

int OffsetId(int id, int idOffset) {
    // Adds in 64 bits, since 2147483647 + 1 would overflow an int before it could be checked.
    const std::int64_t sum = std::int64_t{id} + idOffset;
    if (!std::in_range<int>(sum)) throw LevelFileError(fmt::format("[LevelCreator] The id {} is too large", id));
    return static_cast<int>(sum);
}

bool IsSameOrSubclass(const ClassInfo* potentialBase, const ClassInfo* potentialDescendant) {
    return potentialDescendant && potentialDescendant->IsA(potentialBase);
}

}  // namespace game::TypeConverters
