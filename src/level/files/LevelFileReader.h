/// Reads the parts of a level file's entry into live objects, and resolves the links between them.
/// A fault that must stop the load throws `LevelFileError`; a field that merely does not fit is logged and skipped.
#pragma once

#include <optional>

#include "level/files/LevelFileFormat.h"

namespace engine {
class Object;
class PolygonCollider;
}  // namespace engine

namespace game::LevelFileReader {

/// Position and rotation are in the world, and the scale is local.
struct StoredTransform {
    std::optional<Vec3> position;
    std::optional<Quat> rotation;
    std::optional<Vec3> scale;
};

// Each of these takes a whole entry.
StoredTransform DeserializeTransform(const Json& data);
void DeserializeTransformSelf(const Json& data, Object& object);
void DeserializeSpriteRenderer(const Json& data, Object& object);
/// Both of the last two.
void DeserializeUnserializable(const Json& data, Object& object);

/// Reads an entry's "serializables" into the object's level-object components, adding those that it lacks.
void DeserializePublicFields(Object& object, const Json& publicJson, int idOffset);
/// Reads field entries into any other kind of component. Names that it does not have are ignored.
void DeserializePublicBehaviour(Component& component, const Json& publicJson, int idOffset);
/// Applies the file's "MainCamera".
void DeserializeSpecials(const Json& levelObjects);
void DeserializePolygonCollider2D(const Json& json, PolygonCollider& collider);

/// The object's component of the class that a key of "serializables" names, added if need be.
Component& GetOrAddComponent(Object& object, const std::string& className);

/// Forgets the links read so far.
void ResetObjectsToUpdate();
/// Points each link read so far at its target, and forgets them.
void UpdateObjectReferences();
/// What a link of that type to that id leads to; null when the object with the id has no such component.
Referable* FindUniqueIdReference(const TypeInfo& type, int id);

}  // namespace game::LevelFileReader
