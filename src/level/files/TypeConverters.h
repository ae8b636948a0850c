/// Turns the texts of a level file into values. A text that must be a number and is not throws `LevelFileError`.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Sprite.h"
#include "level/files/LevelFileFormat.h"

namespace game {

class LevelSerializable;

/// A link that has been read, and waits until every object of the file exists.
struct ObjectReferenceInfo {
    Ref<LevelSerializable> ScriptToUpdate;
    std::string FieldName;
    const ClassInfo* FieldType = nullptr;  ///< The class that `FieldName` is looked up in; null until it is known.
    int ReferenceId = -1;
    int ReferenceIndex = -1;  ///< The place in an array field; -1 for a plain field.
};

namespace TypeConverters {

using PendingLinks = std::vector<ObjectReferenceInfo>;

/// An empty value means that nothing is to be assigned, as for a link, which joins `pending` instead.
Value ConvertFromJsonObject(const TypeInfo* type, const Json& value, PendingLinks& pending, int index, int idOffset);

/// From "(1.5, -2)". Missing numbers are 0, and so is all of a text without its parentheses.
Vec2 GetVector2(std::string_view text);
Vec3 GetVector3(std::string_view text);
/// From "RGBA(1, 0.5, 0, 1)" or "1,0.5,0,1".
Color GetColor(std::string_view text);
/// The first `count` numbers of a text such as "1,2,3".
std::vector<float> GetNumbers(std::string_view text, size_t count);
/// Null when there is no such sprite.
SpritePtr GetSprite(std::string_view text);

/// An id is a link; any other text is the path of a template, which is then the value.
Value GetGameObject(std::string_view text, PendingLinks& pending, int index, int idOffset);
/// Queues a link, unless the id is -1.
void GetComponent(std::string_view text, PendingLinks& pending, int index, int idOffset);
Value GetEnumerable(const TypeInfo& type, const Json& value, PendingLinks& pending, int idOffset);

/// A stored id plus the load's offset.
int OffsetId(int id, int idOffset);
bool IsSameOrSubclass(const ClassInfo* potentialBase, const ClassInfo* potentialDescendant);

}  // namespace TypeConverters
}  // namespace game
