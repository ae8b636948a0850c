/*
 * Starts level objects in order and gives them the ids by which a level file links them. Starting
 * collects the active objects, sorts them by CompareTo and calls BeginPlay on those still alive.
 * Ids come from one shared counter, and ResetUniqueIds has to run before SetUniqueId can renumber
 * objects that already have one.
 */
#include "level/objects/LevelSerializable.h"

#include <nlohmann/json.hpp>
#include <stdexcept>

#include "engine/render/Camera.h"
#include "engine/scene/Fields.h"
#include "level/files/LevelFileReader.h"

namespace game {

REGISTER_COMPONENT(LevelSerializable);

void LevelSerializable::Describe(Fields<LevelSerializable>& fields) {
    fields.Add("SerializeChildren", &LevelSerializable::SerializeChildren)
        .Add("_uniqueId", &LevelSerializable::_uniqueId);
}

bool LevelSerializable::BeginPlayAllSerializables(int minCountToBegin) {
    if (!HasEnoughSerializablesToBegin(minCountToBegin)) return false;
    BeginPlayInOrder(World::FindAll<LevelSerializable>());
    return true;
}

bool LevelSerializable::HasEnoughSerializablesToBegin(int minCountToBegin) {
    return std::ssize(World::FindAll<LevelSerializable>()) >= minCountToBegin;
}

void LevelSerializable::BeginPlayInOrder(std::vector<LevelSerializable*> objects) {
    std::ranges::stable_sort(objects, [](const auto* a, const auto* b) { return a->CompareTo(b) < 0; });
    for (LevelSerializable* object : objects) {
        // An earlier object's BeginPlay may destroy a later one that is still in this list.
        if (object->IsAlive()) Guarded("a level object's start of play", [&] { object->BeginPlay(); });
    }
}

void LevelSerializable::ResetUniqueIds() {
    _nextGlobalUniqueId = 0;
    for (LevelSerializable* object : World::FindAll<LevelSerializable>()) object->_uniqueId = kNoId;
}

LevelSerializable* LevelSerializable::FindSerializableById(int id) {
    for (LevelSerializable* object : World::FindAll<LevelSerializable>()) {
        if (object->HasUniqueId(id)) return object;
    }
    return nullptr;
}

int LevelSerializable::CompareTo(const LevelSerializable* other) const {
    // An end point's order of 800 against the default 0 gives 800, so it begins later.
    return other ? SerializableOrder() - other->SerializableOrder() : 1;
}

void LevelSerializable::Deserialize(const Json& data, int idOffset) {
    // The name serves the log alone; an entry without one is read all the same.
    LevelFileFormat::LogDetail("Deserializing " + (data.contains("name") ? data["name"].dump() : "UNKNOWN"));
    LevelFileReader::DeserializePublicFields(*GetObject(), LevelFileFormat::RequiredObject(data, "serializables"),
                                             idOffset);
    LevelFileReader::DeserializeUnserializable(data, *GetObject());
}

int LevelSerializable::GetUniqueId() const {
    if (_uniqueId >= 0) return _uniqueId;
    // An inactive object without an id just reports kNoId.
    if (!GetObject()->IsActiveInScene()) return kNoId;
    throw std::invalid_argument(fmt::format(
        "[LevelCreator] {} Unique ID has not been assigned but something is trying to access it", GetObject()->Name()));
}

void LevelSerializable::SetUniqueId(int newUniqueId) {
    if (_uniqueId != kNoId) {
        throw std::logic_error("[LevelCreator] SetUniqueId call attempted before global unique ids have been reset!");
    }
    // After a reset, three calls with kNoId hand out 0, 1 and 2. An explicit id is taken as given
    // and leaves the counter alone.
    _uniqueId = newUniqueId == kNoId ? _nextGlobalUniqueId++ : newUniqueId;
}

Camera* LevelSerializable::MainCamera() const {
    return _mainCamera ? _mainCamera.Get() : Camera::Main();
}

}  // namespace game
