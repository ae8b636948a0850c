/*
 * Turns the fields of live components into the entries that a level file stores, with numbers,
 * vectors, colours and ids held as text. ParseFieldsBehaviour walks a class's fields and makes
 * each entry through a ValueWriter, which picks the text form by the field's kind and calls itself
 * for list elements. Transforms and polygon colliders have forms of their own. The texts must stay
 * in step with TypeConverters, which parses them.
 */
#include "level/files/LevelFileWriter.h"

#include <nlohmann/json.hpp>

#include "engine/physics/Collider.h"
#include "level/objects/LevelSerializable.h"

namespace game::LevelFileWriter {
namespace {

using Kind = TypeInfo::Kind;

// Rounds to hundredths, so (1.234, -2) becomes "(1.23, -2.00)". The parentheses matter: GetVector3
// reads a text without them as zero.
std::string VectorText(Vec2 v) {
    return fmt::format("({:.2f}, {:.2f})", v.x, v.y);
}

std::string VectorText(Vec3 v) {
    return fmt::format("({:.2f}, {:.2f}, {:.2f})", v.x, v.y, v.z);
}

/// The id of the level object that a link leads to, or of the first one on the linked object.
Json IdOf(Referable& target) {
    // The static_cast is reached only when the target is no component and so must be an Object. A
    // link to a collider, say, is stored as the id of a level object beside it, or as null when
    // there is none.
    const auto* script = dynamic_cast<const LevelSerializable*>(&target);
    const auto* component = dynamic_cast<const Component*>(&target);
    const Object* object = component ? component->GetObject() : static_cast<const Object*>(&target);
    if (!script) script = object->Get<LevelSerializable>();
    return script ? Json(std::to_string(script->GetUniqueId())) : Json();
}

struct ValueWriter {
    const Component& holder;
    bool isProperty;

    // Scalars go out as text, 5 as "5", because ConvertFromJsonObject takes a scalar that is not a
    // JSON string for empty text.
    Json Write(const TypeInfo& type, const Value& value) const {
        switch (type.kind) {
            case Kind::Bool: return value.As<bool>() ? "True" : "False";
            case Kind::Int: return std::to_string(value.As<int>());
            case Kind::Float: return fmt::to_string(value.As<float>());
            case Kind::String: return value.As<std::string>();
            case Kind::Enum: return EnumName(*type.members, value.As<int>());
            case Kind::Vec2: return VectorText(value.As<Vec2>());
            case Kind::Vec3: return VectorText(value.As<Vec3>());
            case Kind::Color: return ColourText(value.As<Color>());
            case Kind::Asset: return nullptr;
            case Kind::Template: return value.As<std::string>().empty() ? NoLink(type) : Json(value.As<std::string>());
            case Kind::ObjectLink:
            case Kind::ComponentLink: return value.As<Value::Link>() ? IdOf(*value.As<Value::Link>()) : NoLink(type);
            case Kind::List: return WriteList(*type.element, value.As<Value::List>());
            // The reader assigns nothing for these kinds, so the name only fills the place.
            default: return LevelFileFormat::NameOfType(type);
        }
    }

    /// Null when it is empty.
    Json WriteList(const TypeInfo& element, const Value::List& items) const {
        // Starts as null and becomes an array at the first push_back. GetEnumerable assigns
        // nothing for a null.
        Json array;
        for (const Value& item : items) array.push_back(Write(element, item));
        return array;
    }

    Json NoLink(const TypeInfo& type) const {
        if (type.kind != Kind::ComponentLink) {
            Log::Info("[LevelCreator] <color='yellow'>Warning</color>: Referenced GameObject in {} null",
                      holder.GetObject()->Name());
        } else if (const auto message = fmt::format("[LevelCreator] Referenced {} is null", type.name); isProperty) {
            Log::Info("{}", message);
        } else {
            LevelFileFormat::LogDetail(message);
        }
        // GetComponent queues no link for this id when the file is read.
        return "-1";
    }

    Json Entry(const FieldInfo& field) const {
        return {{"value", Write(*field.type, field.get(&holder))}, {"type", LevelFileFormat::NameOfType(*field.type)}};
    }
};

// Looks through lists too, so a list of bindings is left out like a single one.
bool IsCallback(const TypeInfo& type) {
    return type.kind == Kind::Binding || (type.element && IsCallback(*type.element));
}

}  // namespace

Json ParseFieldsBehaviour(const ClassInfo& type, const Component& component, bool parseProperty) {
    const ClassInfo* everyComponent = ClassInfo::Find(typeid(Component));
    Json entries = Json::object();
    for (const FieldInfo* field : type.AllFields()) {
        if (IsCallback(*field->type)) continue;
        // Compares descriptors, not just names: a field that a class declares itself is kept even
        // if Component has one of the same name.
        if (everyComponent->FindField(field->name) != field) {
            entries[field->name] = ParseSingleFieldBehaviour(*field, component);
        } else if (parseProperty) {
            entries[field->name] = ParseSinglePropertyBehaviour(*field, component);
        }
    }
    return entries;
}

Json ParseSingleFieldBehaviour(const FieldInfo& field, const Component& component) {
    return ValueWriter{component, false}.Entry(field);
}

Json ParseSinglePropertyBehaviour(const FieldInfo& property, const Component& component) {
    return ValueWriter{component, true}.Entry(property);
}

// Rotation is written w first, so no rotation is "1,0,0,0". Unlike VectorText, this adds no
// parentheses and does not round to hundredths.
Json SimpleSerializeJsonTransform(const Transform* transform) {
    if (!transform) return nullptr;
    const Vec3 position = transform->Position(), scale = transform->LocalScale();
    const Quat rotation = transform->Rotation();
    return {{"position", fmt::format("{},{},{}", position.x, position.y, position.z)},
            {"rotation", fmt::format("{},{},{},{}", rotation.w, rotation.x, rotation.y, rotation.z)},
            {"scale", fmt::format("{},{},{}", scale.x, scale.y, scale.z)}};
}

// Each path is keyed by its number as text: a single triangle gives a pathCount of 1 and a key "0"
// with three points.
Json SerializePolygonCollider2D(const PolygonCollider& collider) {
    Json paths = Json::object();
    for (const PolygonCollider::Path& path : collider.Paths()) {
        Json points = Json::array();
        for (const Vec2 point : path) points.push_back(VectorText(point));
        paths.emplace(std::to_string(paths.size()), std::move(points));
    }
    return {{"pathCount", paths.size()}, {"paths", paths}};
}

// Three decimals are finer than one step of an 8-bit channel, 1/255 or about 0.004.
std::string ColourText(Color colour) {
    return fmt::format("RGBA({:.3f}, {:.3f}, {:.3f}, {:.3f})", colour.r, colour.g, colour.b, colour.a);
}

}  // namespace game::LevelFileWriter
