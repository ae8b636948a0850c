/// What the reader and the writer of level files share: their error, their type names, and safe ways into the JSON.
/// docs/level-files.md describes the format.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include "core/Prelude.h"
#include "engine/base/Json.h"
#include "engine/scene/ClassInfo.h"

namespace game {

/// A level file is missing or malformed. Nothing that the failed read built stays in the scene.
struct LevelFileError : std::runtime_error {
    using runtime_error::runtime_error;
};

namespace LevelFileFormat {

/// Refuses nesting and counts far beyond any real level's, so that nothing later can be made to overflow or crawl.
Json Parse(std::string_view text);

/// Throws unless `holder` is an object with that key.
const Json& Required(const Json& holder, const char* key);
std::string RequiredText(const Json& holder, const char* key);
int RequiredInt(const Json& holder, const char* key);
/// Throws unless the member is an object.
const Json& RequiredObject(const Json& holder, const char* key);

/// What a field entry's "type" says for such a field: "float", "Vector3", "BeeScript+Direction", "Object[]".
std::string NameOfType(const TypeInfo& type);
/// The type that such a name stands for, or null. An enumeration is known only as the type of `field`.
const TypeInfo* GetType(std::string_view name, const FieldInfo* field = nullptr);

/// To the log, when detailed level loading is switched on.
void LogDetail(std::string_view message);

}  // namespace LevelFileFormat
}  // namespace game
