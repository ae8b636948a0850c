/*
 * Fills an area with copies of templates at random places, and raises the number of copies at
 * certain levels. Spawn adds to what is there, while Respawn clears the area first. The copies are
 * parented to this object, and both the clearing and the check for remaining pickups go by its
 * list of children.
 */
#include "actors/spawners/SpawnScript.h"

#include "actors/spawners/ObstacleScript.h"
#include "engine/base/Random.h"
#include "engine/scene/Fields.h"

namespace game {
namespace {

constexpr int kLevelsPerObstacle = 10;
constexpr int kLevelsPerPickup = 5;

}  // namespace

REGISTER_COMPONENT(SpawnScript);

void SpawnScript::Describe(Fields<SpawnScript>& fields) {
    fields.Add("objs", &SpawnScript::objs)
        .Add("obstacle", &SpawnScript::obstacle)
        .Add("amt", &SpawnScript::amt)
        .Add("obsAmt", &SpawnScript::obsAmt)
        .Add("minX", &SpawnScript::minX)
        .Add("maxX", &SpawnScript::maxX)
        .Add("minY", &SpawnScript::minY)
        .Add("maxY", &SpawnScript::maxY)
        .Add("seed", &SpawnScript::seed)
        .Action("Spawn", &SpawnScript::Spawn)
        .Action("Respawn", &SpawnScript::Respawn)
        .Action("DestroyAll", &SpawnScript::DestroyAll);
}

void SpawnScript::OnStart() {
    // Without a seed, the random generator is left in whatever state it has.
    if (!seed.empty()) Random::Seed(static_cast<std::uint32_t>(std::hash<std::string>()(seed)));
    cactus = Sprite::Load(TEXTUREPATH + "cactus");
    tornado = Sprite::Load(TEXTUREPATH + "tornado");
}

void SpawnScript::Spawn(int level) {
    // The counts carry over between calls. From the defaults, level 5 gives 4 of each pickup and 1
    // obstacle, and level 10 then gives 5 and 2.
    if (level % kLevelsPerObstacle == 0) ++obsAmt;
    if (level % kLevelsPerPickup == 0) {
        ++amt;
        obsAmt = std::max(obsAmt, 1);
    }
    for (int i = 0; i < obsAmt; ++i) {
        auto* made = Scatter(obstacle)->Get<ObstacleScript>();
        made->SetRandomBehaviour(level);
        // The sprite depends on the movement just drawn, so SetRandomBehaviour must come before
        // InitSprite.
        made->InitSprite(made->moveType == ObstacleScript::Movement::STATIONARY ? cactus : tornado);
    }
    for (const Template& source : objs) {
        for (int i = 0; i < amt; ++i) Scatter(source);
    }
}

Object* SpawnScript::Scatter(const Template& source) {
    const Vec3 place{Random::Range(minX, maxX), Random::Range(minY, maxY), 0.f};
    // AllPointsObtained compares the child count with obsAmt, so anything else parented here would
    // keep it from being true.
    return Instantiate(source, {.parent = GetObject(), .position = place});
}

void SpawnScript::Respawn(int level) {
    DestroyAll();
    Spawn(level);
}

void SpawnScript::DestroyAll() {
    for (Object* child : GetObject()->Children()) child->Destroy();
}

}  // namespace game
