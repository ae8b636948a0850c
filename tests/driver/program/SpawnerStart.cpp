#include "actors/spawners/SpawnScript.h"
#include "engine/scene/Fields.h"
#include "level/objects/LevelSerializable.h"

namespace game {
namespace {

/// Fills its level's spawner as it begins, as the stage that the spawner counts would: nothing in a level's own flow
/// calls it.
class SpawnerStart : public LevelSerializable {
public:
    static void Describe(Fields<SpawnerStart>& fields) { fields.Add("level", &SpawnerStart::level); }

private:
    void BeginPlay() override {
        if (SpawnScript* spawner = SpawnScript::Instance()) spawner->Respawn(level);
    }

    int level = 5;  ///< The stage to spawn for: more pickups every fifth, more obstacles every tenth.
};

}  // namespace

REGISTER_COMPONENT(SpawnerStart, LevelSerializable);

}  // namespace game
