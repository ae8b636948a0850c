#include "level/files/LevelCreator.h"

#include "engine/scene/Fields.h"
#include "level/objects/Markers.h"

namespace game {

REGISTER_COMPONENT(LevelCreator);

std::vector<Object*> LevelCreator::LoadLevel(const std::string&, int, bool, int) {
    // PENDING(LevelFileReader): runtime fills this in
    return {};
}

void LevelCreator::ClearLevel() {
    for (const SpawnedDeletable* marker : World::FindAll<SpawnedDeletable>()) marker->GetObject()->DestroyNow();
}

}  // namespace game
