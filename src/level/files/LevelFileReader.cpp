/*
 * Reads the parts of a level file's entries into objects and components. Fields are converted by
 * the type that the file names and set at once, while links are only noted in ObjectsToUpdate, as
 * their targets may not exist yet. A load therefore calls ResetObjectsToUpdate, reads its entries,
 * and calls UpdateObjectReferences last. Malformed JSON throws, whereas a value that a field
 * refuses is logged and leaves the other fields to be read.
 */
#include "level/files/LevelFileReader.h"

#include <nlohmann/json.hpp>

#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/ValueReader.h"
#include "level/files/TypeConverters.h"
#include "level/objects/LevelSerializable.h"

namespace game::LevelFileReader {
namespace {

using namespace LevelFileFormat;
using Kind = TypeInfo::Kind;

// Shared by all reads: ReadField adds to it, and resetting or resolving empties it.
TypeConverters::PendingLinks ObjectsToUpdate;

Vec3 ReadTriple(const Json& transform, const char* key) {
    // The indexing below counts on getting the three numbers that are asked for.
    const std::vector<float> xyz = TypeConverters::GetNumbers(RequiredText(transform, key), 3);
    return {xyz[0], xyz[1], xyz[2]};
}

Value Convert(const Json& entry, const FieldInfo* field, TypeConverters::PendingLinks& pending, int idOffset) {
    const TypeInfo* type = GetType(RequiredText(entry, "type"), field);
    // The -1 stands for the field as a whole; Resolve takes an index of 0 or more as a place in a
    // list.
    return TypeConverters::ConvertFromJsonObject(type, Required(entry, "value"), pending, -1, idOffset);
}

void Assign(Component& component, const FieldInfo& field, const Value& value) {
    try {
        // A value of the wrong type shows up as bad_variant_access, whose own message would not
        // say which type the field takes.
        field.set(&component, value);
    } catch (const std::exception& refusal) {
        const bool isMismatch = dynamic_cast<const std::bad_variant_access*>(&refusal);
        Log::Info("<color='red'>Could not deserialize field {}</color> because of this: {}", field.name,
                  isMismatch ? "it takes a value of the type " + NameOfType(*field.type) : refusal.what());
    }
}

void ReadField(LevelSerializable& script, const std::string& name, const Json& entry, int idOffset) {
    const FieldInfo* field = script.GetClass()->FindField(name);
    TypeConverters::PendingLinks links;
    // Converted before the field is looked at, so an entry without "type" or "value" throws even
    // when the class has no such field.
    const Value value = Convert(entry, field, links, idOffset);
    if (!field) return Log::Info("<color='red'>Could not deserialize field {}</color>", name);

    if (const int* id = std::get_if<int>(&value.data); id && name == "_uniqueId") {
        // The id is shifted by the same offset that the conversion of links receives. A negative
        // id is not assigned, so the field keeps what it had.
        if (*id >= 0) Assign(script, *field, {TypeConverters::OffsetId(*id, idOffset)});
    } else if (!value.IsEmpty()) {
        LogDetail("fv:" + entry["value"].dump());
        Assign(script, *field, value);
    }
    // The conversion knows only the id and the index; the component, the field's name and its
    // class are added here, so that Resolve can find the place again. This follows the assignment,
    // since a link in a list needs the list to be there.
    for (ObjectReferenceInfo& link : links) {
        ObjectsToUpdate.push_back({&script, name, script.GetClass(), link.ReferenceId, link.ReferenceIndex});
    }
}

[[noreturn]] void RefuseLink(const ObjectReferenceInfo& link) {
    throw LevelFileError(fmt::format("[LevelCreator] The field {} has no place for a link", link.FieldName));
}

void Resolve(const ObjectReferenceInfo& link) {
    Component* holder = link.ScriptToUpdate;
    // The component may have been destroyed since its fields were read, and then there is nothing
    // left to link.
    if (!holder) return;
    LogDetail(fmt::format("Updating reference of {} - Field {}", holder->GetObject()->Name(), link.FieldName));
    // Not null: ReadField notes links only for fields that it found in this same class.
    const FieldInfo& field = *link.FieldType->FindField(link.FieldName);
    // A link with an index needs the type of the list's elements; a field that is no list has none
    // and is refused.
    const TypeInfo* type = link.ReferenceIndex < 0 ? field.type : field.type->element;
    if (!type || (type->kind != Kind::ObjectLink && type->kind != Kind::ComponentLink)) RefuseLink(link);

    const Value target{Value::Link(FindUniqueIdReference(*type, link.ReferenceId))};
    // Set directly and not through Assign, so a refusal here ends the load instead of being
    // logged.
    if (link.ReferenceIndex < 0) return field.set(holder, target);
    Value::List items = field.get(holder).As<Value::List>();
    // In a list of three, index 2 replaces the last item and index 3 is refused. The items are a
    // copy, so the whole list has to be set again afterwards.
    if (link.ReferenceIndex >= std::ssize(items)) RefuseLink(link);
    items[link.ReferenceIndex] = target;
    field.set(holder, {std::move(items)});
}

}  // namespace

StoredTransform DeserializeTransform(const Json& data) {
    // The transform itself must be there, but each of its parts may be missing and then stays
    // unset, which lets the caller choose between a default and leaving things alone.
    const Json& transform = RequiredObject(data, "transform");
    StoredTransform stored;
    if (transform.contains("position")) stored.position = ReadTriple(transform, "position");
    if (transform.contains("scale")) stored.scale = ReadTriple(transform, "scale");
    if (transform.contains("rotation")) {
        const std::vector<float> wxyz = TypeConverters::GetNumbers(RequiredText(transform, "rotation"), 4);
        // The file gives w first, as the constructor takes it. Normalizing makes 2, 0, 0, 0 into
        // 1, 0, 0, 0, so that the rotation does not scale.
        stored.rotation = glm::normalize(Quat(wxyz[0], wxyz[1], wxyz[2], wxyz[3]));
    }
    return stored;
}

void DeserializeTransformSelf(const Json& data, Object& object) {
    const StoredTransform stored = DeserializeTransform(data);
    if (stored.position) object.GetTransform()->SetPosition(*stored.position);
    if (stored.rotation) object.GetTransform()->SetRotation(*stored.rotation);
    if (stored.scale) object.GetTransform()->SetLocalScale(*stored.scale);
}

void DeserializeSpriteRenderer(const Json& data, Object& object) {
    SpriteRenderer* renderer = object.Get<SpriteRenderer>();
    // Comes before the entry is looked at: only an object with a renderer needs a "spriteRenderer"
    // member.
    if (!renderer) return;
    LogDetail("--Deserializing sprite renderer of " + object.Name());
    const Json& json = RequiredObject(data, "spriteRenderer");
    if (json.contains("sprite")) renderer->SetSprite(TypeConverters::GetSprite(RequiredText(json, "sprite")));
    if (json.contains("colour")) renderer->SetColor(TypeConverters::GetColor(RequiredText(json, "colour")));
    if (json.contains("sortingLayer")) renderer->SetSortingLayerId(RequiredInt(json, "sortingLayer"));
    if (json.contains("sortingOrder")) renderer->SetSortingOrder(RequiredInt(json, "sortingOrder"));
}

void DeserializeUnserializable(const Json& data, Object& object) {
    DeserializeTransformSelf(data, object);
    DeserializeSpriteRenderer(data, object);
}

Component& GetOrAddComponent(Object& object, const std::string& className) {
    const ClassInfo* info = ClassInfo::Find(className);
    // A component that came with the template is used again, so the file's fields go to it and not
    // to a second one.
    if (Component* existing = info ? FindComponent(object, className) : nullptr) return *existing;
    // Reached also by a class that is known but cannot be created by name, unless the object
    // already has one.
    if (!info || !info->create) throw LevelFileError(fmt::format("[LevelCreator] Unknown class {}", className));
    Log::Info("Adding - {}", className);
    // Through a Ref, because a component may destroy its object as it is created.
    return *Ref(object.Add(info->create()));
}

void DeserializePublicFields(Object& object, const Json& publicJson, int idOffset) {
    for (const auto& [className, unchecked] : publicJson.items()) {
        LogDetail("-Deserializing " + className);
        const ClassInfo* info = ClassInfo::Find(className);
        // Lets only LevelSerializable classes through to the cast below. An unknown class passes
        // this test too, but GetOrAddComponent then throws.
        if (info && !TypeConverters::IsSameOrSubclass(ClassInfo::Find(typeid(LevelSerializable)), info)) {
            Log::Info("-Skipping {} since it is not a LevelSerializable.", className);
            continue;
        }
        auto& script = static_cast<LevelSerializable&>(GetOrAddComponent(object, className));
        // Fetched again by its key, so that a member that is not an object throws.
        for (const auto& [name, entry] : RequiredObject(publicJson, className.c_str()).items()) {
            LogDetail(fmt::format("-Deserializing {} - {}", className, name));
            ReadField(script, name, entry, idOffset);
        }
    }
}

void DeserializePublicBehaviour(Component& component, const Json& publicJson, int idOffset) {
    const std::string& holder = component.GetObject()->Name();
    LogDetail("-Deserializing " + holder);
    LogDetail("-Type:" + component.GetClass()->name);
    Log::Info("DSPF:{}", holder);
    Log::Info("{}", publicJson.dump());
    if (publicJson.empty()) Log::Info("NOPE");
    for (const auto& [name, entry] : publicJson.items()) {
        LogDetail(fmt::format("-Deserializing {} - {} - {}", holder, name, RequiredText(entry, "type")));
        const FieldInfo* field = component.GetClass()->FindField(name);
        // Links found here are dropped, so this way of reading suits plain values only.
        TypeConverters::PendingLinks ignored;
        const Value value = Convert(entry, field, ignored, idOffset);
        if (field && !value.IsEmpty()) Assign(component, *field, value);
    }
}

void DeserializeSpecials(const Json& levelObjects) {
    LogDetail("Deserializing Specials");
    Camera* camera = Camera::Main();
    // A level without camera settings, or a scene without a main camera, is no error. If the
    // settings are there, both "Camera" and "transform" are required.
    if (!camera || !levelObjects.contains("MainCamera")) return;
    DeserializePublicBehaviour(*camera, RequiredObject(levelObjects["MainCamera"], "Camera"), 0);
    DeserializeTransformSelf(levelObjects["MainCamera"], *camera->GetObject());
}

void DeserializePolygonCollider2D(const Json& json, PolygonCollider& collider) {
    const int count = RequiredInt(json, "pathCount");
    const Json& stored = RequiredObject(json, "paths");
    // Checked before the vector is made, because a negative count would turn into a huge size. A
    // count of 2 with three stored paths takes the first two; 3 with two stored is refused.
    if (count < 0 || count > std::ssize(stored)) throw LevelFileError("[LevelCreator] The collider lacks a path");

    std::vector<PolygonCollider::Path> paths(count);
    auto points = stored.begin();
    for (PolygonCollider::Path& path : paths) {
        if (!points->is_array()) throw LevelFileError("[LevelCreator] A collider's path is not an array");
        for (const Json& point : *points++) {
            path.push_back(TypeConverters::GetVector2(point.is_string() ? point.get<std::string>() : ""));
        }
    }
    // Set only once every path has been read, so a malformed one leaves the collider as it was.
    collider.SetPaths(std::move(paths));
}

void ResetObjectsToUpdate() {
    ObjectsToUpdate.clear();
}

void UpdateObjectReferences() {
    // The list is taken out before the loop, so it is empty even if a link throws, and links noted
    // while resolving do not disturb the iteration.
    for (const ObjectReferenceInfo& link : std::exchange(ObjectsToUpdate, {})) Resolve(link);
}

Referable* FindUniqueIdReference(const TypeInfo& type, int id) {
    for (LevelSerializable* script : World::FindAll<LevelSerializable>()) {
        Object* object = script->GetObject();
        // An object with "TrailRenderer" in its name is passed over even when the id fits, and the
        // search goes on.
        if (!script->HasUniqueId(id) || object->Name().find("TrailRenderer") != std::string::npos) continue;
        if (type.kind == Kind::ObjectLink) return object;
        if (type.accepts(*script)) return script;
        // The id belongs to the object's script, but the field may want another component of that
        // object. If none fits, the link becomes null; only an id that is not found at all throws.
        const std::vector<Component*> components = object->Components();
        const auto match = std::ranges::find_if(components, [&](Component* c) { return type.accepts(*c); });
        return match == components.end() ? nullptr : *match;
    }
    throw LevelFileError(fmt::format("[LevelCreator] Unique ID reference not found! - {}", id));
}

}  // namespace game::LevelFileReader
