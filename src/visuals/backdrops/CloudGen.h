/// Keeps clouds drifting in from the left, across the upper part of the view.
#pragma once

#include "engine/render/Sprite.h"
#include "engine/scene/Template.h"
#include "level/objects/LevelSerializable.h"

namespace game {

class CloudGen : public LevelSerializable {
public:
    static void Describe(Fields<CloudGen>& fields);

    bool ShouldSpawnCloud() const { return _shouldSpawnCloud; }
    void SetShouldSpawnCloud(bool shouldSpawn);
    void BeginPlay() override;

    std::vector<SpritePtr> cloudSprites;
    std::vector<Template> cloudPrefabs;  ///< Used when there are no sprites. Each carries a rigid body.
    float cloudYRange = 0.5f;            ///< The share of the screen's height, from the top, that clouds appear in.
    float offsetX = -50.f;               ///< Pixels from the left edge at which they start.
    float cloudPerSec = 0.33f;
    float minSpeed = 0.5f, maxSpeed = 0.8f;  ///< World units a second.
    int initNumClouds = 3;

private:
    void OnStart() override;
    Routine KeepSpawning();
    void SpawnCloud(float screenX);
    Object* MakeSpriteCloud() const;

    bool _shouldSpawnCloud = true;
    RoutineHandle _loop;
};

}  // namespace game
