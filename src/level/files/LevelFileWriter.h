/// Writes live objects' fields in the form that level files hold them in.
/// Links are written as ids, so every level object must have been given one first.
#pragma once

#include "level/files/LevelFileFormat.h"

namespace engine {
class PolygonCollider;
class Transform;
}  // namespace engine

namespace game::LevelFileWriter {

/// One field entry for each stored field of the class and its bases. What every component has, such as "enabled",
/// counts as a property, and is left out unless `parseProperty`.
Json ParseFieldsBehaviour(const ClassInfo& type, const Component& component, bool parseProperty = false);

/// One field entry: {"value": ..., "type": ...}. The two differ only in where they log an empty link.
Json ParseSingleFieldBehaviour(const FieldInfo& field, const Component& component);
Json ParseSinglePropertyBehaviour(const FieldInfo& property, const Component& component);

/// An entry's "transform"; null for none.
Json SimpleSerializeJsonTransform(const Transform* transform);
Json SerializePolygonCollider2D(const PolygonCollider& collider);

/// "RGBA(1.000, 0.500, 0.000, 1.000)".
std::string ColourText(Color colour);

}  // namespace game::LevelFileWriter
